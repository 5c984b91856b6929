// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"

class CredentialHolder;

// Ends the session on the server. The credentials are copied at construction because the login state is
// cleared right after sending.
class LogoutRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LogoutRequest)

public:
    LogoutRequest(const QString &url, const CredentialHolder *holder, QObject *parent = nullptr);

    QStringList getCredentials() const override;
    void requestSuccess(const QByteArray &body) override;

private:
    QStringList m_credentials;
};
