// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logoutrequest.h"

#include "credentialholder.h"

LogoutRequest::LogoutRequest(const QString &url, const CredentialHolder *holder, QObject *parent)
    : HTTPRequest(url, Get, QString(), parent)
{
    // Holds the holder's mutex while reading, so user and password are read as one consistent
    // pair.
    QMutexLocker locker(&holder->mutex());
    const QString user = holder->user();
    const QString password = holder->password();
    // Credentials are kept only when both are non-empty; otherwise getCredentials() returns an
    // empty list.
    if (!user.isEmpty() && !password.isEmpty())
        m_credentials = {user, password};
}

QStringList LogoutRequest::getCredentials() const
{
    return m_credentials;
}

void LogoutRequest::requestSuccess(const QByteArray &)
{
}
