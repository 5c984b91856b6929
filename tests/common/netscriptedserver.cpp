// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netscriptedserver.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// Header names are compared ignoring case, so "content-length" matches "Content-Length".
bool NetRecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The first matching header wins; none gives an empty array, so readFrom reads a missing
// Content-Length as 0.
QByteArray NetRecordedRequest::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

// Names come in the order received, in their sent case, with duplicates kept.
QList<QByteArray> NetRecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const auto &header : headers)
        names << header.first;
    return names;
}

// Tls mode uses the certificate shared by the whole process, while UntrustedTls makes a new one in
// m_folder. If making or opening the files fails, m_server stays unset and isListening() is false.
// VerifyNone asks clients for no certificate. Port 0 picks a free loopback port.
NetScriptedServer::NetScriptedServer(Mode mode, QObject *parent) : QObject(parent)
{
    if (mode != Plain) {
        m_tls = true;
        const QString folder = mode == Tls ? QFileInfo(sharedCertificatePath()).path() : m_folder.path();
        if (mode == UntrustedTls && !makeCertificate(folder))
            return;
        m_certificatePath = folder + QStringLiteral("/cert.pem");
        m_keyPath = folder + QStringLiteral("/key.pem");
        auto *server = new QSslServer;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        QFile certificate(m_certificatePath);
        QFile key(m_keyPath);
        if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
            return;
        configuration.setLocalCertificate(QSslCertificate(&certificate, QSsl::Pem));
        configuration.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(configuration);
        m_server.reset(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // Plain connections are counted when accepted; TLS ones only once encrypted.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        // One signal can stand for several connections, so all pending ones are taken.
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            handleConnection(socket);
    });
    m_server->listen(QHostAddress::LocalHost, 0);
}

NetScriptedServer::~NetScriptedServer() = default;

// The function-local statics make the first call create the folder and run openssl once; later
// calls reuse the result. The path is empty when either step failed.
QString NetScriptedServer::sharedCertificatePath()
{
    static QTemporaryDir folder;
    static const bool made = folder.isValid() && makeCertificate(folder.path());
    return made ? folder.filePath(QStringLiteral("cert.pem")) : QString();
}

bool NetScriptedServer::makeCertificate(const QString &folder)
{
    const QString certificatePath = folder + QStringLiteral("/cert.pem");
    const QString keyPath = folder + QStringLiteral("/key.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certificatePath});
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

bool NetScriptedServer::isListening() const
{
    return m_server && m_server->isListening();
}

void NetScriptedServer::pause()
{
    // The port is kept before closing, because a closed server reports port 0, and resume() reuses
    // it so that URLs handed out stay valid.
    m_pausedPort = port();
    m_server->close();
}

bool NetScriptedServer::resume()
{
    // It fails if another socket took the port while the server was paused.
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, m_pausedPort);
}

quint16 NetScriptedServer::port() const
{
    // While paused, the remembered port is reported; with no server it is 0.
    if (m_server && !m_server->isListening())
        return m_pausedPort;
    return m_server ? m_server->serverPort() : 0;
}

QString NetScriptedServer::authority() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

QString NetScriptedServer::url(const QString &path) const
{
    return (m_tls ? QStringLiteral("https://") : QStringLiteral("http://")) + authority() + path;
}

void NetScriptedServer::respondWith(const QByteArray &rawResponse)
{
    // Every later request gets the same bytes, and the connection stays open.
    m_responder = [rawResponse](QTcpSocket *socket, const NetRecordedRequest &) {
        socket->write(rawResponse);
    };
}

QByteArray NetScriptedServer::response(int status, const QByteArray &body,
                                       const QList<QPair<QByteArray, QByteArray>> &headers)
{
    // For example, response(404, "no") gives "HTTP/1.1 404 Scripted\r\nContent-Length:
    // 2\r\n\r\nno". Content-Length always follows the given headers.
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\n";
    for (const auto &header : headers)
        answer += header.first + ": " + header.second + "\r\n";
    answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    return answer;
}

// The headers go out at once, then one body byte per interval. The timer is the socket's child, so
// it ends with the connection.
void NetScriptedServer::trickle(QTcpSocket *socket, const QByteArray &body, int intervalMs)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
    auto *timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent = qsizetype(0)]() mutable {
        socket->write(body.mid(sent++, 1));
        if (sent >= body.size())
            timer->stop();
    });
    timer->start(intervalMs);
}

void NetScriptedServer::handleConnection(QTcpSocket *socket)
{
    ++m_connections;
    // Reparenting ties the socket's life to this server. The disconnected handler drops its
    // buffer, and the first readFrom handles bytes that arrived before readyRead was connected.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    readFrom(socket);
}

void NetScriptedServer::readFrom(QTcpSocket *socket)
{
    // Bytes are kept per socket until a whole request is there. The loop handles several requests
    // sent back to back.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        NetRecordedRequest request;
        // Lines are split on '\n' and trimmed, which also drops the '\r'.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
        const qsizetype length = request.header("Content-Length").toLongLong();
        // With headers ending at offset 100 and Content-Length 5, the request needs 109 bytes, and
        // those bytes are removed once it is recorded.
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        // host records this server's own authority, not the request's Host header.
        request.host = authority().toLatin1();
        buffer.remove(0, end + 4 + length);
        m_requests.append(request);
        if (m_responder)
            m_responder(socket, request);
        else
            socket->write(response(200, "ok"));
        // A responder may close the connection, whose disconnected handler removes the buffer;
        // reading stops then, because the buffer reference is no longer valid.
        if (!m_buffers.contains(socket))
            return;
    }
}
