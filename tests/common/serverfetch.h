// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QUrl>

// A blocking HTTP(S) exchange for tests of the demo bank: no redirects followed, TLS checked against the
// given CA only.
class ServerFetch final
{
public:
    struct Reply
    {
        int status = 0;
        int error = 0; // QNetworkReply::NetworkError
        QByteArray body;
        QList<QNetworkReply::RawHeaderPair> headers;
        QByteArray header(const QByteArray &name) const;
    };

    explicit ServerFetch(const QList<QSslCertificate> &caCertificates = {});

    Reply get(const QUrl &url, const QByteArray &cookie = {}, const QByteArray &user = {},
              const QByteArray &password = {});
    Reply post(const QUrl &url, const QByteArray &body, const QByteArray &user = {},
               const QByteArray &password = {});

private:
    Reply run(QNetworkReply *reply);
    QNetworkRequest request(const QUrl &url, const QByteArray &cookie, const QByteArray &user,
                            const QByteArray &password) const;

    QNetworkAccessManager m_manager;
    QList<QSslCertificate> m_ca;
};
