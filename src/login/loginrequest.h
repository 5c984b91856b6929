// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"

class CVServer;
class CVServerDelegate;

// A step of the login (key endpoint, getSLO endpoint or password confirmation). Carries the holder's
// credentials as basic authentication through the inherited getCredentials.
class LoginRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginRequest)

public:
    LoginRequest(const QString &url, int method, const QString &data, CVServer *server,
                 CVServerDelegate *delegate, QObject *parent = nullptr);

    void requestSuccess(const QByteArray &body) override;
    void requestFail(int error, const QString &errorString, int statusCode) override;

private:
    CVServer *m_server;
    CVServerDelegate *m_delegate;
};
