// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "httprequest.h"

#include "credentialholder.h"

#include <QDebug>
#include <QMutexLocker>

// Leaves the URL and body empty and the method Get, so a subclass must supply them through its
// overrides.
HTTPRequest::HTTPRequest(QObject *parent) : QObject(parent)
{
}

HTTPRequest::HTTPRequest(const QString &url, int method, const QString &data, QObject *parent)
    : QObject(parent), m_url(url), m_data(data), m_method(method)
{
}

HTTPRequest::~HTTPRequest() = default;

QString HTTPRequest::getUrl() const
{
    return m_url;
}

int HTTPRequest::getMethod() const
{
    return m_method;
}

QByteArray HTTPRequest::getData() const
{
    // QString::toLatin1 turns any character outside Latin-1 into '?', so such text must already be
    // percent-encoded when it is stored.
    return m_data.toLatin1();
}

QStringList HTTPRequest::getCredentials() const
{
    auto *holder = CredentialHolder::instance();
    QString user;
    QString password;
    {
        // Both values are read under the holder's mutex; the emptiness check then runs on these
        // local copies.
        QMutexLocker locker(&holder->mutex());
        user = holder->user();
        password = holder->password();
    }
    // Returning empty when either part is missing means buildRequest, which needs exactly two
    // entries, sends no Authorization header.
    if (user.isEmpty() || password.isEmpty())
        return {};
    return {user, password};
}

void HTTPRequest::requestSuccess(const QByteArray &body)
{
    // Only the size: a login answer may reach this line and must not be logged.
    qDebug().noquote() << "HTTPRequest::requestSuccess:" << body.size() << "bytes";
}

void HTTPRequest::requestFail(int error, const QString &errorString, int statusCode)
{
    qDebug().noquote() << "HTTPRequest::requestFail:" << error << errorString << statusCode;
}

void HTTPRequest::setUrl(const QString &url)
{
    // Clearing the body and resetting the method keeps the base getters in line with the effective
    // ones. The effective ones still check m_redirected, because a subclass may override the
    // getters.
    m_url = url;
    m_data.clear();
    m_method = Get;
    m_redirected = true;
    // Counts hops. After three redirects this is 3, and RequestSender checks it against
    // MaxRedirects before following another.
    ++m_redirectCount;
}

void HTTPRequest::handleResponse(int error, const QString &errorString, int statusCode,
                                 const QByteArray &body)
{
    // Any other combination goes to requestFail, for example error 0 with status 204 or 404.
    if (error == 0 && statusCode == 200)
        requestSuccess(body);
    else
        requestFail(error, errorString, statusCode);
    // Emitted after the callback, so anyone waiting on finished() sees what requestSuccess or
    // requestFail already did.
    Q_EMIT finished();
}

QString HTTPRequest::effectiveUrl() const
{
    // Returns m_url directly once redirected, bypassing any getUrl override that would rebuild the
    // subclass's own URL.
    return m_redirected ? m_url : getUrl();
}

int HTTPRequest::effectiveMethod() const
{
    return m_redirected ? int(Get) : getMethod();
}

QByteArray HTTPRequest::effectiveData() const
{
    return m_redirected ? QByteArray() : getData();
}
