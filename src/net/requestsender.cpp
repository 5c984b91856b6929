// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "requestsender.h"

#include "credentialholder.h"
#include "httprequest.h"
#include "httprequesthandler.h"
#include "networkconfiguration.h"
#include "settings.h"

#include <QDebug>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSysInfo>
#include <QThreadStorage>

namespace {

// True when url is on the configured authority ("host" or "host:port"); a missing port is the scheme's.
bool isAuthority(const QUrl &url, const QString &authority)
{
    if (authority.isEmpty())
        return false;
    QUrl configured;
    configured.setAuthority(authority);
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    return url.host().compare(configured.host(), Qt::CaseInsensitive) == 0 &&
           url.port(defaultPort) == configured.port(defaultPort);
}

// A bank on this machine, such as the demo bank, is reached without any network.
bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

// System authorities plus the configured PEM file, read once per file name.
QList<QSslCertificate> trustedAuthorities(const QString &pemFile)
{
    static QMutex lock;
    static QString loadedFile;
    static QList<QSslCertificate> authorities;
    static bool loaded = false;
    QMutexLocker locker(&lock);
    if (!loaded || loadedFile != pemFile) {
        authorities = QSslConfiguration::systemCaCertificates();
        if (!pemFile.isEmpty()) {
            const auto extra = QSslCertificate::fromPath(pemFile, QSsl::Pem);
            if (extra.isEmpty())
                qWarning().noquote() << "RequestSender: no certificate authority read from" << pemFile;
            authorities += extra;
        }
        loadedFile = pemFile;
        loaded = true;
    }
    return authorities;
}

int legacyError(QNetworkReply::NetworkError error, int statusCode)
{
    switch (error) {
    case QNetworkReply::NoError:
        return RequestSender::NoError;
    case QNetworkReply::HostNotFoundError:
        return RequestSender::HostNotFound;
    case QNetworkReply::ConnectionRefusedError:
        return RequestSender::ConnectionRefused;
    case QNetworkReply::RemoteHostClosedError:
        return RequestSender::UnexpectedClose;
    case QNetworkReply::ProtocolFailure:
        return RequestSender::InvalidResponseHeader;
    case QNetworkReply::TimeoutError:
        return RequestSender::TimedOut;
    case QNetworkReply::OperationCanceledError:
        return RequestSender::Aborted;
    case QNetworkReply::AuthenticationRequiredError:
        return RequestSender::AuthenticationRequired;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return RequestSender::ProxyAuthenticationRequired;
    default:
        break;
    }
    // An answer with an HTTP status other than 200 is no transport error: the status tells it.
    const bool httpLevel =
        (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    return httpLevel && statusCode > 0 ? RequestSender::NoError : RequestSender::UnknownError;
}

} // namespace

RequestSender::RequestSender(HTTPRequest *request, QObject *parent) : QObject(parent), m_request(request)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &RequestSender::abortAtDeadline);
}

RequestSender::~RequestSender()
{
    // Only the end of its thread's network manager takes a sender away before its transfer ended; the
    // request would then be left to no one.
    if (!m_done && m_request && m_request->autoDelete())
        delete m_request.data();
}

bool RequestSender::send(HTTPRequestHandler *handler, HTTPRequest *request)
{
    QUrl url(request->effectiveUrl(), QUrl::TolerantMode);
    if (!NetworkConfiguration::instance()->isNetworkAvailable() && !isLoopback(url)) {
        qDebug() << "Cancel download because there is no network";
        return false;
    }
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    // A child of the thread's manager, which outlives every transfer of that thread.
    auto *sender = new RequestSender(request, networkAccessManager());
    sender->m_handler = handler;
    sender->m_url = url;
    sender->doSend();
    return true;
}

QByteArray RequestSender::userAgent()
{
    // The system's version is read from a file; it does not change while the client runs.
    static const QByteArray agent = [] {
        QString os = QSysInfo::productVersion();
        if (os.isEmpty() || os == QLatin1String("unknown"))
            os = QStringLiteral("1.0");
        return QStringLiteral("Zivod/%1 Qt/%2 Calvento/%3")
            .arg(os, QString::fromLatin1(qVersion()), QLatin1String(ApplicationVersion))
            .toUtf8();
    }();
    return agent;
}

namespace {

QThreadStorage<QNetworkAccessManager *> &managers()
{
    static QThreadStorage<QNetworkAccessManager *> perThread;
    return perThread;
}

} // namespace

QNetworkAccessManager *RequestSender::networkAccessManager()
{
    if (!managers().hasLocalData() || !managers().localData()) {
        auto *manager = new QNetworkAccessManager;
        // Redirects are ours: Qt's own handling would forward Authorization and Cookie to any host.
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        managers().setLocalData(manager);
    }
    return managers().localData();
}

void RequestSender::endTransfers()
{
    if (managers().hasLocalData())
        managers().setLocalData(nullptr);
}

QNetworkRequest RequestSender::buildRequest(const QUrl &url) const
{
    auto *settings = Settings::instance();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // No cookie jar and no credential cache: both would carry secrets beyond the rules below.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    const bool https = url.scheme() == QLatin1String("https");
    if (https) {
        auto tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        tls.setCaCertificates(trustedAuthorities(settings->caCertificates()));
        request.setSslConfiguration(tls);
    }

    QString host = url.host(QUrl::FullyEncoded);
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    request.setRawHeader("Host", host.toUtf8());
    request.setRawHeader("User-Agent", userAgent());

    auto *holder = CredentialHolder::instance();
    if (!https && isAuthority(url, settings->quoteHost()))
        request.setRawHeader("Cookie", "big5=" + holder->big5().toLatin1());

    const QStringList credentials = m_request->getCredentials();
    if (credentials.size() == 2 && https &&
        (isAuthority(url, settings->secureHost()) || isAuthority(url, settings->quoteHostTls()))) {
        const QByteArray pair = credentials.at(0).toLatin1() + ':' + credentials.at(1).toLatin1();
        request.setRawHeader("Authorization", "Basic " + pair.toBase64());
    }
    return request;
}

void RequestSender::doSend()
{
    qDebug() << "RequestSender::doSend";
    const int method = m_request->effectiveMethod();
    QNetworkRequest request = buildRequest(m_url);
    // One deadline for the whole transfer: a server that trickles keeps an idle time-out from ever firing,
    // and a chain of redirects gets no fresh time with each hop.
    if (!m_request->isRedirected())
        m_request->setDeadline(QDeadlineTimer(qint64(Settings::instance()->timeoutSeconds()) * 1000));
    auto *manager = networkAccessManager();
    if (method == HTTPRequest::Get) {
        m_reply = manager->get(request);
    } else if (method == HTTPRequest::Post) {
        const QByteArray body = m_request->effectiveData();
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
        request.setRawHeader("Content-Length", QByteArray::number(body.size()));
        m_reply = manager->post(request, body);
    } else {
        m_reply = manager->sendCustomRequest(request, "POST");
    }
    connect(m_reply, &QNetworkReply::readyRead, this, &RequestSender::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &RequestSender::finishRequest);
    connect(m_reply, &QNetworkReply::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const auto &error : errors)
            qWarning().noquote() << "RequestSender::sslErrors:" << error.errorString();
    });
    const QDeadlineTimer deadline = m_request->deadline();
    if (!deadline.isForever())
        m_deadline.start(int(qMax<qint64>(0, deadline.remainingTime())));
}

void RequestSender::readBody()
{
    // A reply aborted at the deadline is closed and has nothing more to read.
    if (m_tooLarge || !m_reply->isOpen())
        return;
    m_buffer += m_reply->readAll();
    if (m_buffer.size() > MaxBodySize) {
        m_tooLarge = true;
        m_buffer.clear();
        qWarning() << "RequestSender: answer larger than" << MaxBodySize << "bytes, aborted";
        m_reply->abort();
    }
}

void RequestSender::finishRequest()
{
    readBody();
    const auto networkError = m_reply->error();
    const int statusCode = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qDebug() << "RequestSender::finishRequest:" << (networkError != QNetworkReply::NoError);

    if (!m_request) {
        done(false);
        return;
    }
    if (m_pastDeadline || legacyError(networkError, statusCode) == TimedOut) {
        fail(TimedOut, QStringLiteral("Timed out"), statusCode);
        return;
    }
    if (m_tooLarge) {
        fail(Aborted, QStringLiteral("Answer larger than 16 MiB"), statusCode);
        return;
    }
    if (statusCode >= 300 && statusCode <= 399 && legacyError(networkError, statusCode) == NoError) {
        const QByteArray location = m_reply->rawHeader("Location");
        if (location.isEmpty()) {
            fail(InvalidResponseHeader, QStringLiteral("Redirect without Location"), statusCode);
            return;
        }
        const QUrl target = m_url.resolved(QUrl::fromEncoded(location));
        if (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https")) {
            fail(UnknownError, QStringLiteral("Redirect to an unsupported scheme"), statusCode);
            return;
        }
        if (m_request->redirectCount() >= MaxRedirects) {
            fail(UnknownError, QStringLiteral("Too many redirects"), statusCode);
            return;
        }
        if (m_request->deadline().hasExpired()) {
            fail(TimedOut, QStringLiteral("Timed out"), statusCode);
            return;
        }
        m_redirected = true;
        m_request->setUrl(QString::fromUtf8(target.toEncoded()));
        m_handler->sendRequest(m_request);
        done(false);
        return;
    }

    int error = legacyError(networkError, statusCode);
    // Qt may end a reply without error when the close is noticed after the last bytes were read, however
    // few of them came. (A decompressed reply has no Content-Length left to compare; a chunked one frames
    // itself, whatever length it also names.)
    if ((error == UnexpectedClose || error == NoError) && !m_reply->hasRawHeader("Transfer-Encoding")) {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_buffer.size())
            error = WrongContentLength;
    }
    const QString errorString = networkError == QNetworkReply::NoError ? QString() : m_reply->errorString();
    m_request->handleResponse(error, errorString, statusCode, m_buffer);
    done(true);
}

void RequestSender::abortAtDeadline()
{
    m_pastDeadline = true;
    m_reply->abort();
}

void RequestSender::fail(int error, const QString &errorString, int statusCode)
{
    qWarning().noquote() << "RequestSender:" << errorString;
    m_request->handleResponse(error, errorString, statusCode, QByteArray());
    done(true);
}

void RequestSender::done(bool releaseRequest)
{
    m_done = true;
    m_deadline.stop();
    if (m_request && m_handler)
        m_handler->requestFinished(m_request, releaseRequest && !m_redirected);
    m_reply->deleteLater();
    deleteLater();
}
