// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calventoversion.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class HTTPRequest;
class HTTPRequestHandler;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Carries one transfer of a request and hands the answer back to it. A redirect is followed by a new
// sender for the same request, so a sender never sends twice; it deletes itself when done.
class RequestSender final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestSender)

public:
    // The legacy transport error numbering that callers rely on.
    enum Error {
        NoError = 0,
        UnknownError = 1,
        HostNotFound = 2,
        ConnectionRefused = 3,
        UnexpectedClose = 4,
        InvalidResponseHeader = 5,
        WrongContentLength = 6,
        Aborted = 7,
        AuthenticationRequired = 8,
        ProxyAuthenticationRequired = 9,
        // The transfer did not end within Servers/timeoutSeconds of its first send.
        TimedOut = 10,
    };

    static constexpr qint64 MaxBodySize = 16 * 1024 * 1024;
    static constexpr int MaxRedirects = 5;
    static constexpr auto ApplicationVersion = CalventoVersion;

    explicit RequestSender(HTTPRequest *request, QObject *parent = nullptr);
    ~RequestSender() override;

    // False when there is no network; nothing is sent then.
    static bool send(HTTPRequestHandler *handler, HTTPRequest *request);

    static QByteArray userAgent();
    // The manager of the calling thread, created on first use there.
    static QNetworkAccessManager *networkAccessManager();
    // Ends this thread's transfers and its network manager while Qt's network thread can still take its
    // share down; a transfer left to the end of the process leaves Qt's side of it behind.
    static void endTransfers();

private Q_SLOTS:
    void readBody();
    void finishRequest();
    void abortAtDeadline();

private:
    void doSend();
    QNetworkRequest buildRequest(const QUrl &url) const;
    void fail(int error, const QString &errorString, int statusCode);
    void done(bool releaseRequest);

    QPointer<HTTPRequest> m_request;
    HTTPRequestHandler *m_handler = nullptr;
    QNetworkReply *m_reply = nullptr;
    QUrl m_url;
    QByteArray m_buffer;
    QTimer m_deadline;
    bool m_redirected = false;
    bool m_tooLarge = false;
    bool m_pastDeadline = false;
    bool m_done = false;
};
