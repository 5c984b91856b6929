// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "level3controllerdelegate.h"
#include "logincontrollerdelegate.h"

#include <QObject>

// Turns the login protocol's callbacks into signals for the login screen.
class LoginVC final : public QObject, public LoginControllerDelegate, public Level3ControllerDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginVC)

public:
    // The constructor is public, so callers can make their own object; instance() returns one
    // static object built on first use.
    explicit LoginVC(QObject *parent = nullptr);
    static LoginVC *instance();

    // Returns nothing. The outcome arrives through the delegate methods below, which emit the
    // signals.
    void login(const QString &user, const QString &password);

    void loginControllerDidLoginWithSuccess(CVServerLogin *login) override;
    void loginControllerDidAskForLevel3(CVServerLogin *login, const QString &message) override;
    void loginControllerDidMissLoginOrPassword(CVServerLogin *login) override;
    void loginControllerDidReceiveHTTP401Unauthorized(CVServerLogin *login) override;
    void loginControllerDidFailWithMessage(CVServerLogin *login, const QString &message) override;

    // Ignores the text and reports a translated failure.
    void level3ControllerDidReceiveWrongCode(const QString &text) override;
    void level3ControllerDidReceiveAnswer(const QString &text) override;

Q_SIGNALS:
    void signalLoginControllerDidLoginWithSuccess();
    // One signal for every kind of failure. The message is either a translated text or the
    // server's own message, passed on unchanged.
    void signalLoginControllerDidLoginFail(QString message);
    // Carries CredentialHolder's code, not the protocol's message.
    void signalLoginControllerDidAskForLevel3(QString l3Location);
};
