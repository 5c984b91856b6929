// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "requestrelay.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>

#include <algorithm>
#include <memory>

// Relays loopback TCP connections to a fixed target port and records the request targets seen on
// the way. The constructor listens on a loopback port the system picks. accept() pairs each client
// with an upstream socket and copies bytes both ways unchanged. It also splits the client's stream
// into lines, and each line shaped like an HTTP/1.x request line adds its target to m_targets,
// which targets() and count() read.
RequestRelay::RequestRelay(quint16 targetPort, QObject *parent) : QObject(parent), m_targetPort(targetPort)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RequestRelay::accept);
    m_server.listen(QHostAddress::LocalHost, 0);
}

RequestRelay::~RequestRelay() = default;

QString RequestRelay::authority() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

int RequestRelay::count(const QStringList &pieces) const
{
    // A target counts only if it contains every piece, so an empty list matches every target.
    return int(std::count_if(m_targets.cbegin(), m_targets.cend(), [&pieces](const QString &target) {
        return std::all_of(pieces.cbegin(), pieces.cend(),
                           [&target](const QString &piece) { return target.contains(piece); });
    }));
}

void RequestRelay::accept()
{
    static const QRegularExpression requestLine(QStringLiteral("^[A-Z]+ (\\S+) HTTP/1\\.[01]\\r?$"));
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        // Parented to the client, so the client's deleteLater also removes the upstream socket.
        auto *upstream = new QTcpSocket(client);
        // Bytes of the client not yet passed on, and the start of its line not yet complete.
        auto pending = std::make_shared<QByteArray>();
        auto line = std::make_shared<QByteArray>();
        connect(client, &QTcpSocket::readyRead, this, [this, client, upstream, pending, line] {
            const QByteArray data = client->readAll();
            *line += data;
            // A line cut across reads stays in line until its newline arrives, so "GET /a HT"
            // followed by "TP/1.1\r\n" records "/a" once, on the second read.
            for (qsizetype end = line->indexOf('\n'); end >= 0; end = line->indexOf('\n')) {
                const auto match = requestLine.match(QString::fromLatin1(line->left(end)));
                if (match.hasMatch())
                    m_targets << match.captured(1);
                line->remove(0, end + 1);
            }
            // Bytes that arrive before the upstream connects are queued in pending and written by
            // the connected handler.
            if (upstream->state() == QAbstractSocket::ConnectedState)
                upstream->write(data);
            else
                *pending += data;
        });
        connect(upstream, &QTcpSocket::connected, upstream, [upstream, pending] {
            upstream->write(*pending);
            pending->clear();
        });
        connect(upstream, &QTcpSocket::readyRead, client,
                [client, upstream] { client->write(upstream->readAll()); });
        connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(client, &QTcpSocket::disconnected, client, [client, upstream] {
            upstream->disconnectFromHost();
            client->deleteLater();
        });
        upstream->connectToHost(QHostAddress::LocalHost, m_targetPort);
    }
}
