// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>

// One server call. Subclasses build their URL at the moment of sending and decide what the answer means;
// the handler starts it through a RequestSender and releases it after finished().
class HTTPRequest : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HTTPRequest)

public:
    enum Method {
        Get = 2,
        Post = 4, // form-encoded body
    };

    explicit HTTPRequest(QObject *parent = nullptr);
    HTTPRequest(const QString &url, int method, const QString &data, QObject *parent = nullptr);
    ~HTTPRequest() override;

    virtual QString getUrl() const;
    virtual int getMethod() const;
    // Latin-1: values the server sent go back byte for byte; typed text is percent-encoded before.
    virtual QByteArray getData() const;
    // [user, password] of the login when both are set, else empty.
    virtual QStringList getCredentials() const;
    virtual void requestSuccess(const QByteArray &body);
    virtual void requestFail(int error, const QString &errorString, int statusCode);

    // Points the request at a redirect target: from now on it is a plain GET of that URL.
    void setUrl(const QString &url);
    // Success only for error 0 and status 200; finished() follows either way.
    void handleResponse(int error, const QString &errorString, int statusCode, const QByteArray &body);

    bool autoDelete() const { return m_autoDelete; }
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }
    bool fromRefresh() const { return m_fromRefresh; }
    void setFromRefresh(bool fromRefresh) { m_fromRefresh = fromRefresh; }

    // What actually goes on the wire: after a redirect the target URL as a GET without body, whatever
    // the subclass would build.
    QString effectiveUrl() const;
    int effectiveMethod() const;
    QByteArray effectiveData() const;
    bool isRedirected() const { return m_redirected; }
    int redirectCount() const { return m_redirectCount; }
    // When the whole transfer must have ended, redirects included; set when the request first goes out.
    QDeadlineTimer deadline() const { return m_deadline; }
    void setDeadline(QDeadlineTimer deadline) { m_deadline = deadline; }

Q_SIGNALS:
    void finished();

protected:
    QString m_url;
    QString m_data;
    int m_method = Get;
    bool m_autoDelete = true;
    bool m_fromRefresh = false;

private:
    bool m_redirected = false;
    int m_redirectCount = 0;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
};
