// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "httpconnection.h"

#include <QDateTime>
#include <QLocale>
#include <QTcpSocket>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#endif

// setParent makes the connection own the socket, which is then deleted with it; m_socket is a
// QPointer and reads null if the socket goes first.
HttpConnection::HttpConnection(QTcpSocket *socket, HostRole role, Handler handler, QObject *parent)
    : QObject(parent), m_socket(socket), m_role(role), m_handler(std::move(handler))
{
    socket->setParent(this);
    // Answers go out whole, so nothing is gained by holding back small segments; with TLS the records of
    // one answer would otherwise wait for the peer's acknowledgement as well.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Single shot and restarted on every read; IdleTimeoutMs (30000 ms) without data ends the
    // connection through finishConnection.
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(IdleTimeoutMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &HttpConnection::finishConnection);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::readData);
    connect(socket, &QTcpSocket::disconnected, this, &HttpConnection::finishConnection);
    connect(socket, &QAbstractSocket::errorOccurred, this, &HttpConnection::finishConnection);
    m_idleTimer.start();
    // Bytes that arrived before readyRead was connected raise no further signal, so a queued call
    // reads them once the constructor has returned.
    if (socket->bytesAvailable() > 0) {
        QMetaObject::invokeMethod(this, &HttpConnection::readData, Qt::QueuedConnection);
    }
}

HttpConnection::~HttpConnection() = default;

// Once m_closing is set, after a refusal, a dropped connection or an answer with Connection:
// close, no further data is read or parsed.
void HttpConnection::readData()
{
    if (!m_socket || m_closing) {
        return;
    }
    m_buffer += m_socket->readAll();
    m_idleTimer.start();
    processBuffer();
}

void HttpConnection::processBuffer()
{
    // Answers every complete buffered request in arrival order. m_waiting holds the loop while a
    // delayed answer is pending, so a later pipelined answer can never overtake it.
    while (!m_waiting && !m_closing && !m_buffer.isEmpty()) {
        HttpRequest request;
        bool keepAlive = true;
        const ParseResult result = parseRequest(&request, &keepAlive);
        if (result == ParseResult::Incomplete) {
            return;
        }
        if (result == ParseResult::Failed) {
            return; // refuse() has answered and is closing
        }
        HttpResponse response = m_handler(request);
        if (response.delayMs > 0) {
            m_waiting = true;
            // The lambda keeps its own copies of response and keepAlive; with this as the context
            // object, Qt drops the timer if the connection is deleted first. After writing,
            // parsing resumes with the requests that queued up in the meantime.
            QTimer::singleShot(response.delayMs, this, [this, response, keepAlive]() {
                m_waiting = false;
                if (!m_socket || m_closing) {
                    return;
                }
                writeResponse(response, keepAlive);
                processBuffer();
            });
            return;
        }
        writeResponse(response, keepAlive);
    }
}

// On Complete the request and its body are removed from m_buffer. On Incomplete only leading blank
// lines are consumed, so the next read retries the whole parse.
HttpConnection::ParseResult HttpConnection::parseRequest(HttpRequest *request, bool *keepAlive)
{
    // Tolerate stray line ends between pipelined requests.
    while (m_buffer.startsWith("\r\n") || m_buffer.startsWith('\n')) {
        m_buffer.remove(0, m_buffer.startsWith('\n') ? 1 : 2);
    }
    // Bare LF line ends are accepted as well, and whichever separator comes first wins. Example:
    // "GET / HTTP/1.0\n\n" has no CRLF pair, so headerEnd is 14 and the body starts at 16.
    qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
    qsizetype separatorLength = 4;
    const qsizetype lfEnd = m_buffer.indexOf("\n\n");
    if (lfEnd >= 0 && (headerEnd < 0 || lfEnd < headerEnd)) {
        headerEnd = lfEnd;
        separatorLength = 2;
    }
    // With no separator yet, more than MaxHeaderBytes (16 KiB) buffered means the head can never
    // fit, so the client gets 431 instead of an endless wait.
    if (headerEnd < 0) {
        if (m_buffer.size() > MaxHeaderBytes) {
            refuse(431);
            return ParseResult::Failed;
        }
        return ParseResult::Incomplete;
    }
    if (headerEnd > MaxHeaderBytes) {
        refuse(431);
        return ParseResult::Failed;
    }

    // Splitting on LF leaves a CR at the end of CRLF lines, which trimmed() removes.
    const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // Anything other than three parts separated by single spaces is refused; a doubled space, for
    // example, gives an empty part and four parts.
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || requestLine[1].isEmpty()) {
        refuse(400);
        return ParseResult::Failed;
    }
    const QByteArray version = requestLine[2];
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        // Example: "HTTP/2.0" gets 505, while a version not starting with "HTTP/" gets 400.
        refuse(version.startsWith("HTTP/") ? 505 : 400);
        return ParseResult::Failed;
    }
    request->role = m_role;
    request->method = requestLine[0];
    request->target = requestLine[1];
    if (!request->target.startsWith('/')) {
        // An absolute-form target ("http://host/path") is allowed by HTTP/1.1.
        const qsizetype scheme = request->target.indexOf("://");
        const qsizetype slash = scheme < 0 ? -1 : request->target.indexOf('/', scheme + 3);
        if (slash < 0) {
            refuse(400);
            return ParseResult::Failed;
        }
        request->target = request->target.mid(slash);
    }
    // Only the first '?' splits, so any later one stays in the query.
    const qsizetype question = request->target.indexOf('?');
    request->path = question < 0 ? request->target : request->target.left(question);
    request->rawQuery = question < 0 ? QByteArray() : request->target.mid(question + 1);

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // A colon at 0 means an empty name and -1 means no colon; both are refused.
        if (colon <= 0) {
            refuse(400);
            return ParseResult::Failed;
        }
        // Names are stored lower-cased, which is why header() must be given a lower-case name;
        // repeated headers are all kept, in order.
        request->headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }

    // Chunked bodies are not decoded, so any Transfer-Encoding is refused; otherwise the body
    // bytes would be parsed as the next request.
    if (!request->header("transfer-encoding").isEmpty()) {
        refuse(501);
        return ParseResult::Failed;
    }
    qsizetype contentLength = 0;
    const QByteArray lengthText = request->header("content-length");
    // Without a Content-Length the body is empty.
    if (!lengthText.isEmpty()) {
        bool ok = false;
        contentLength = lengthText.toLongLong(&ok);
        if (!ok || contentLength < 0) {
            refuse(400);
            return ParseResult::Failed;
        }
        if (contentLength > MaxBodyBytes) {
            refuse(413);
            return ParseResult::Failed;
        }
    }
    const qsizetype bodyStart = headerEnd + separatorLength;
    // Example: a CRLF head ending at 100 with Content-Length 10 gives bodyStart 104, so 114 bytes
    // must be buffered before the request is complete.
    if (m_buffer.size() - bodyStart < contentLength) {
        return ParseResult::Incomplete;
    }
    request->body = m_buffer.mid(bodyStart, contentLength);
    m_buffer.remove(0, bodyStart + contentLength);

    const QByteArray connection = request->header("connection").toLower();
    *keepAlive = version == "HTTP/1.1" ? !connection.contains("close") : connection.contains("keep-alive");
    // QUrlQuery leaves '+' as it is, so in a query string it stays a plus; only parseFormBody
    // turns it into a space.
    request->query = QUrlQuery(QString::fromUtf8(request->rawQuery));
    return ParseResult::Complete;
}

void HttpConnection::writeResponse(const HttpResponse &response, bool keepAlive)
{
    if (!m_socket) {
        return;
    }
    // Dropping or resetting sends nothing at all, not even the status line.
    if (response.dropConnection || response.resetConnection) {
        dropConnection(response.resetConnection);
        return;
    }
    // A cut answer always closes: Content-Length still names the full body, so only the close lets
    // the client see that the body ends early.
    const bool close = !keepAlive || response.cutMidway;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      HttpResponse::reasonPhrase(response.status) + "\r\n";
    head += "Server: calvento-demo-server\r\n";
    // The C locale keeps English day and month names whatever the machine's locale.
    head += "Date: " +
            QLocale::c()
                .toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
                .toLatin1() +
            "\r\n";
    if (!response.contentType.isEmpty()) {
        head += "Content-Type: " + response.contentType + "\r\n";
    }
    for (const auto &h : response.headers) {
        head += h.first + ": " + h.second + "\r\n";
    }
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    // One write per answer: a head sent apart from its body leaves the body's last segment waiting for the
    // peer's delayed acknowledgement (about 40 ms on every kept-alive answer).
    const QByteArrayView body =
        response.cutMidway ? QByteArrayView(response.body).first(response.body.size() / 2) : response.body;
    head.reserve(head.size() + body.size());
    head += body;
    m_socket->write(head);
    if (close) {
        m_closing = true;
        m_socket->disconnectFromHost();
    }
}

// Both paths set m_closing and clear the buffer, so no queued request is answered afterwards.
void HttpConnection::dropConnection(bool reset)
{
    m_closing = true;
    m_buffer.clear();
    if (!reset) {
        m_socket->disconnectFromHost();
        return;
    }
#ifdef Q_OS_UNIX
    // With a zero linger time the close sends RST instead of FIN.
    const linger hard = {1, 0};
    ::setsockopt(int(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
#endif
    // abort() discards unsent data. finishConnection is called directly here, and its m_finished
    // guard makes any later signal harmless.
    m_socket->abort();
    finishConnection();
}

// Refusals always close: after a parse failure the request boundaries are unknown, so the rest of
// the buffer is thrown away.
void HttpConnection::refuse(int status)
{
    HttpResponse response = HttpResponse::error(status);
    m_buffer.clear();
    writeResponse(response, false);
}

// Reached from the idle timer, from disconnected or errorOccurred, and from dropConnection;
// m_finished makes sure closed() is emitted and deleteLater queued only once.
void HttpConnection::finishConnection()
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    // Aborts only when no orderly close was started, so a pending disconnectFromHost can still
    // flush the last answer.
    if (m_socket && m_socket->state() != QAbstractSocket::UnconnectedState && !m_closing) {
        m_closing = true;
        m_socket->abort();
    }
    m_closing = true;
    m_idleTimer.stop();
    Q_EMIT closed();
    deleteLater();
}
