// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loginvc.h"

#include "credentialholder.h"
#include "cvserver.h"
#include "cvserverlogin.h"

#include <QDebug>

// Bridges the login protocol to the login screen. login() hands the user's name and password to
// the CVServerLogin singleton, with this object as its delegate, and each delegate callback is
// turned into one of three signals. Missing fields, an HTTP 401, a server message and a wrong
// level-3 code all end in the same failure signal. That signal carries either a translated text or
// the server's message. A level-3 request emits CredentialHolder's code, and the answer to it goes
// back through CVServer.
LoginVC::LoginVC(QObject *parent) : QObject(parent)
{
}

LoginVC *LoginVC::instance()
{
    // Built on the first call and kept until program exit; every call returns the same object.
    static LoginVC controller;
    return &controller;
}

void LoginVC::login(const QString &user, const QString &password)
{
    CVServerLogin::instance()->login(user, password, this, false);
}

void LoginVC::loginControllerDidLoginWithSuccess(CVServerLogin *)
{
    qDebug("LOGIN SUCCESSS !!!");
    Q_EMIT signalLoginControllerDidLoginWithSuccess();
}

// The screen names the card cell itself; the protocol's message is not shown.
void LoginVC::loginControllerDidAskForLevel3(CVServerLogin *, const QString &)
{
    Q_EMIT signalLoginControllerDidAskForLevel3(CredentialHolder::instance()->code());
}

void LoginVC::loginControllerDidMissLoginOrPassword(CVServerLogin *)
{
    Q_EMIT signalLoginControllerDidLoginFail(tr("loginpassword_missing"));
}

void LoginVC::loginControllerDidReceiveHTTP401Unauthorized(CVServerLogin *)
{
    Q_EMIT signalLoginControllerDidLoginFail(tr("wrong_login"));
}

void LoginVC::loginControllerDidFailWithMessage(CVServerLogin *, const QString &message)
{
    Q_EMIT signalLoginControllerDidLoginFail(message);
}

void LoginVC::level3ControllerDidReceiveWrongCode(const QString &)
{
    Q_EMIT signalLoginControllerDidLoginFail(tr("wrong_level_3"));
}

void LoginVC::level3ControllerDidReceiveAnswer(const QString &text)
{
    // Hands the answer to CVServer together with the CVServerLogin singleton, the same object that
    // login() used.
    CVServer::instance()->handleAnswer(text, CVServerLogin::instance());
}
