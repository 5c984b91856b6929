// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "httpserver.h"

#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

HttpServer::HttpServer(HttpConnection::Handler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
}

HttpServer::~HttpServer() = default;

void HttpServer::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_sslConfiguration = configuration;
}

// A TLS listener takes the configuration held at this moment, so setSslConfiguration must be
// called first; handshakes are limited to 10 s.
bool HttpServer::listen(HostRole role, bool tls, const QHostAddress &address, quint16 port)
{
    QTcpServer *server = nullptr;
    if (tls) {
        auto *sslServer = new QSslServer(this);
        sslServer->setSslConfiguration(m_sslConfiguration);
        sslServer->setHandshakeTimeout(10000);
        server = sslServer;
    } else {
        server = new QTcpServer(this);
    }
    // On failure the error text is kept for errorString() and the server deleted, so nothing of a
    // failed role stays in m_servers.
    if (!server->listen(address, port)) {
        m_errorString = server->errorString();
        delete server;
        return false;
    }
    connect(server, &QTcpServer::pendingConnectionAvailable, this,
            [this, server, role]() { acceptConnections(server, role); });
    m_servers.insert(static_cast<int>(role), server);
    return true;
}

// Gives the bound port, which tells which port was chosen when listen() was given 0; a role with
// no listener gives 0.
quint16 HttpServer::port(HostRole role) const
{
    const QTcpServer *server = m_servers.value(static_cast<int>(role));
    return server ? server->serverPort() : 0;
}

// Drains every pending connection. Once MaxConnections (1024) are open, new sockets are aborted at
// once; the count falls on each closed() signal, which finishConnection emits only once per
// connection.
void HttpServer::acceptConnections(QTcpServer *server, HostRole role)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        if (m_connections >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        auto *connection = new HttpConnection(socket, role, m_handler, this);
        connect(connection, &HttpConnection::closed, this, [this]() { --m_connections; });
    }
}
