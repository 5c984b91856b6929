// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loginlevel3request.h"

#include "level3controller.h"
#include "loginanswer.h"

#include <QDebug>

// Always a POST; the controller is only pointed to, not owned.
LoginLevel3Request::LoginLevel3Request(const QString &url, const QString &data, Level3Controller *controller,
                                       QObject *parent)
    : HTTPRequest(url, Post, data, parent), m_controller(controller)
{
}

void LoginLevel3Request::requestSuccess(const QByteArray &body)
{
    // The body is cut at its first NUL and read as Latin-1 before the controller sorts it.
    m_controller->handleAnswer(LoginAnswer::text(body));
}

void LoginLevel3Request::requestFail(int error, const QString &errorString, int statusCode)
{
    qDebug() << "LoginLevel3Request::requestFail:" << error << errorString << statusCode;
    // A 401 is turned into the unauthorized marker text and handled as an answer; any other error
    // ends the attempt through the dispatcher's failure path.
    if (error == LoginAnswer::AuthenticationRequiredError)
        m_controller->handleAnswer(LoginAnswer::Unauthorized);
    else
        m_controller->handleFailure();
}
