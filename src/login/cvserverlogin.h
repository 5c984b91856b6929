// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cvserverdelegate.h"

#include <QString>
#include <QtGlobal>

class CredentialHolder;
class CVServer;
class LoginControllerDelegate;

// Starts and ends a login and turns the dispatcher's callbacks into the outcome of the attempt.
class CVServerLogin final : public CVServerDelegate
{
    Q_DISABLE_COPY_MOVE(CVServerLogin)

public:
    enum LoginType {
        LoginTypeSlo = 1, // getSLO endpoint, tried first for 8-character user names
        LoginTypeKey = 2, // key endpoint
    };

    // Tests pass their own collaborators; the program uses instance().
    explicit CVServerLogin(CredentialHolder *holder = nullptr, CVServer *server = nullptr);
    static CVServerLogin *instance();

    void login(const QString &user, const QString &password, LoginControllerDelegate *delegate,
               bool forceKeyEndpoint);
    void logout();

    static bool isAccessKey(const QString &answer);
    int loginType() const { return m_loginType; }

    void serverDidReceiveAnswer(CVServer *server, const QString &text) override;
    void serverDidFailWithMessage(CVServer *server, const QString &message) override;
    void serverDidAskForLevel3(CVServer *server, const QString &message) override;
    void serverDidReceive401(CVServer *server) override;
    void serverDidAskForPasswordConfirmationAgain(CVServer *server) override;

private:
    CredentialHolder *m_holder;
    CVServer *m_server;
    int m_loginType = LoginTypeKey;
    QString m_user;
    QString m_password;
    QString m_lastAnswer;
    LoginControllerDelegate *m_delegate = nullptr;
};
