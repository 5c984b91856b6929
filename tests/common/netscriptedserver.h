// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

// One HTTP request as the scripted server received it.
struct NetRecordedRequest
{
    QByteArray method;
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers; // in the order sent
    QByteArray body;
    QByteArray host; // the authority the client connected to, "127.0.0.1:port"

    bool hasHeader(const QByteArray &name) const;
    QByteArray header(const QByteArray &name) const;
    QList<QByteArray> headerNames() const;
};

// A tiny HTTP/1.1 server on loopback whose answers a test scripts, for the faults a real bank never shows
// on demand: stalls, cut-off bodies, redirects, oversized answers, untrusted certificates.
class NetScriptedServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetScriptedServer)

public:
    enum Mode {
        Plain,
        Tls, // one self-signed certificate for 127.0.0.1 per process; trusted when the client adds caPath()
        UntrustedTls, // a certificate of its own that no client trusts
    };
    using Responder = std::function<void(QTcpSocket *socket, const NetRecordedRequest &request)>;

    explicit NetScriptedServer(Mode mode = Plain, QObject *parent = nullptr);
    ~NetScriptedServer() override;

    bool isListening() const;
    // Stops listening, so that connections to the port are refused as if nothing ran there; resume() takes
    // the same port again.
    void pause();
    bool resume();
    quint16 port() const;
    QString authority() const; // "127.0.0.1:<port>"
    QString url(const QString &path) const;
    QString caPath() const { return m_certificatePath; }
    // The certificate every Tls server of this process presents.
    static QString sharedCertificatePath();

    // Without a responder every request gets "200 OK" with the body "ok".
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    // The same answer for every request.
    void respondWith(const QByteArray &rawResponse);

    QList<NetRecordedRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    int connectionCount() const { return m_connections; }

    static QByteArray response(int status, const QByteArray &body = {},
                               const QList<QPair<QByteArray, QByteArray>> &headers = {});
    // Sends a 200 header at once and then the body one byte every intervalMs: a transfer that never
    // falls idle.
    static void trickle(QTcpSocket *socket, const QByteArray &body, int intervalMs);

private:
    void handleConnection(QTcpSocket *socket);
    void readFrom(QTcpSocket *socket);
    static bool makeCertificate(const QString &folder);

    std::unique_ptr<QTcpServer> m_server;
    QTemporaryDir m_folder;
    bool m_tls = false;
    QString m_certificatePath;
    QString m_keyPath;
    Responder m_responder;
    QList<NetRecordedRequest> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_connections = 0;
    quint16 m_pausedPort = 0;
};
