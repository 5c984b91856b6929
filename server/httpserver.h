// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httpconnection.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSslConfiguration>

class QTcpServer;

// The four listeners of the demo bank, each standing in for one host role.
class HttpServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HttpServer)

public:
    static constexpr int MaxConnections = 1024;

    explicit HttpServer(HttpConnection::Handler handler, QObject *parent = nullptr);
    ~HttpServer() override;

    void setSslConfiguration(const QSslConfiguration &configuration);
    // Port 0 picks a free one; port() tells which.
    bool listen(HostRole role, bool tls, const QHostAddress &address, quint16 port);
    quint16 port(HostRole role) const;
    QString errorString() const { return m_errorString; }

private:
    void acceptConnections(QTcpServer *server, HostRole role);

    HttpConnection::Handler m_handler;
    QSslConfiguration m_sslConfiguration;
    QHash<int, QTcpServer *> m_servers;
    int m_connections = 0;
    QString m_errorString;
};
