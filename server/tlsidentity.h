// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QStringList>

// The demo bank's private CA and server certificate, made with the openssl command on first start and
// reused afterwards. The CA key is thrown away after signing, so the trusted CA can mint nothing else.
class TlsIdentity final
{
public:
    explicit TlsIdentity(const QString &folder);

    bool ensure(const QStringList &extraAddresses);
    QSslConfiguration configuration() const;
    QString caCertificatePath() const;
    QString errorString() const { return m_error; }

private:
    bool load();
    bool generate(const QStringList &extraAddresses);
    bool runOpenssl(const QStringList &arguments);

    QString m_folder;
    QSslConfiguration m_configuration;
    QString m_error;
};
