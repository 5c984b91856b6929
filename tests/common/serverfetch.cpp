// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverfetch.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

// Performs blocking HTTP requests for tests through one QNetworkAccessManager. get() and post()
// build their request with request(), which turns off redirect following and caching and adds
// optional Cookie and Basic authorization headers; for https URLs it checks the server against the
// given CA certificates only. run() then spins a local event loop until the reply finishes or 30
// seconds pass, and copies the status, error, body and raw headers into a Reply. Reply::header()
// matches names case-insensitively and returns the first match, or an empty array.
QByteArray ServerFetch::Reply::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
            return h.second;
        }
    }
    return {};
}

ServerFetch::ServerFetch(const QList<QSslCertificate> &caCertificates) : m_ca(caCertificates)
{
    m_manager.setAutoDeleteReplies(true);
}

QNetworkRequest ServerFetch::request(const QUrl &url, const QByteArray &cookie, const QByteArray &user,
                                     const QByteArray &password) const
{
    QNetworkRequest r(url);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // A null cookie sends no header, while an empty non-null one sends an empty Cookie header.
    if (!cookie.isNull()) {
        r.setRawHeader("Cookie", cookie);
    }
    if (!user.isEmpty()) {
        // With user "a" and password "b" the value is "Basic " followed by the base64 of "a:b"; an
        // empty password still adds the header.
        r.setRawHeader("Authorization", "Basic " + QByteArray(user + ':' + password).toBase64());
    }
    if (url.scheme() == QLatin1String("https")) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(m_ca);
        r.setSslConfiguration(tls);
    }
    return r;
}

ServerFetch::Reply ServerFetch::get(const QUrl &url, const QByteArray &cookie, const QByteArray &user,
                                    const QByteArray &password)
{
    return run(m_manager.get(request(url, cookie, user, password)));
}

ServerFetch::Reply ServerFetch::post(const QUrl &url, const QByteArray &body, const QByteArray &user,
                                     const QByteArray &password)
{
    QNetworkRequest r = request(url, {}, user, password);
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return run(m_manager.post(r, body));
}

ServerFetch::Reply ServerFetch::run(QNetworkReply *reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The 401 answers carry a challenge; nobody answers it here, so the reply ends with that status.
    QObject::connect(&m_manager, &QNetworkAccessManager::authenticationRequired, &loop,
                     [](auto *, auto *) {});
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit finished again, so the loop only runs while
    // the reply is pending.
    if (!reply->isFinished()) {
        loop.exec();
    }
    Reply out;
    // Stays 0 when no HTTP answer arrived, as on a timeout or a refused connection.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.error = reply->error();
    out.body = reply->readAll();
    out.headers = reply->rawHeaderPairs();
    return out;
}
