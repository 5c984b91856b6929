// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httpmessage.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QTcpSocket;

// One client connection: HTTP/1.1 with keep-alive and pipelined requests answered in order.
class HttpConnection final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpConnection)

public:
    using Handler = std::function<HttpResponse(const HttpRequest &)>;

    static constexpr qsizetype MaxHeaderBytes = 16 * 1024;
    static constexpr qsizetype MaxBodyBytes = 256 * 1024;
    static constexpr int IdleTimeoutMs = 30000;

    HttpConnection(QTcpSocket *socket, HostRole role, Handler handler, QObject *parent = nullptr);
    ~HttpConnection() override;

Q_SIGNALS:
    void closed();

private:
    enum class ParseResult { Incomplete, Complete, Failed };

    void readData();
    void processBuffer();
    ParseResult parseRequest(HttpRequest *request, bool *keepAlive);
    void writeResponse(const HttpResponse &response, bool keepAlive);
    void dropConnection(bool reset);
    void refuse(int status);
    void finishConnection();

    QPointer<QTcpSocket> m_socket;
    HostRole m_role;
    Handler m_handler;
    QByteArray m_buffer;
    QTimer m_idleTimer;
    bool m_waiting = false; // a delayed answer is pending; later requests wait their turn
    bool m_closing = false;
    bool m_finished = false;
};
