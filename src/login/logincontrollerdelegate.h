// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class CVServerLogin;

// The outcome of one login attempt, as the login screen's controller sees it.
class LoginControllerDelegate
{
public:
    virtual ~LoginControllerDelegate() = default;

    virtual void loginControllerDidLoginWithSuccess(CVServerLogin *login) = 0;
    virtual void loginControllerDidAskForLevel3(CVServerLogin *login, const QString &message) = 0;
    virtual void loginControllerDidMissLoginOrPassword(CVServerLogin *login) = 0;
    virtual void loginControllerDidReceiveHTTP401Unauthorized(CVServerLogin *login) = 0;
    virtual void loginControllerDidFailWithMessage(CVServerLogin *login, const QString &message) = 0;
};
