// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// The demo bank's HTTP layer on raw sockets: keep-alive, pipelining, malformed and oversized requests, and
// the fault switches that tests use to spoil answers.
#include "demoserver.h"
#include "serverfetch.h"

#include <QNetworkReply>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Sends raw bytes and collects whatever comes back until the server closes or falls silent.
QByteArray exchange(quint16 port, const QByteArray &bytes, int quietMs = 1500)
{
    // If the connection fails within 5 s, the text "no connection" is returned, so any check for
    // an HTTP status line fails instead of hanging.
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000)) {
        return "no connection";
    }
    socket.write(bytes);
    socket.waitForBytesWritten(5000);
    QByteArray answer;
    // Reading stops when the server disconnects or when no data arrives within quietMs. The final
    // readAll collects bytes still buffered after the loop ends.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(quietMs)) {
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}

// There is no "Connection: close", so the server may keep the connection open, and exchange then
// ends only after quietMs of silence.
const QByteArray quoteRequest =
    "GET /mobile/zivod/Quote.action?listType=Quotes&s=$smi HTTP/1.1\r\nHost: x\r\n\r\n";

} // namespace

class TestHttpConnection : public QObject
{
    Q_OBJECT

private:
    DemoServer m_server;
    // Built without the demo CA, so TLS connections to the demo server fail the certificate check.
    ServerFetch m_fetch;

    QUrl quotes() const
    {
        return QUrl(QStringLiteral("http://%1/mobile/zivod/Quote.action?listType=Quotes&s=$smi")
                        .arg(m_server.publicWebHost()));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_server.isRunning(), qPrintable(m_server.errorString())); }
    // Clears faults after every test function so a fault set in one slot cannot spoil the next;
    // the clearing itself is verified.
    void cleanup() { QVERIFY(m_server.clearFaults()); }

    void keepAliveAndPipelining()
    {
        // Two requests in one write: both answered, in order, on the same connection.
        const QByteArray answer =
            exchange(m_server.publicWebPort(),
                     quoteRequest + "GET /nothing HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        // Exactly two status lines: one for the quote and one for the unknown path.
        QCOMPARE(answer.count("HTTP/1.1 "), 2);
        QVERIFY(answer.startsWith("HTTP/1.1 200 OK"));
        // The 404 must come after the quote body, which contains "SMI", showing the answers arrive
        // in request order.
        QVERIFY(answer.indexOf("HTTP/1.1 404") > answer.indexOf("SMI"));
    }

    void badRequests_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("garbage") << QByteArray("\x01\x02 hello\r\n\r\n") << QByteArray("400");
        QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << QByteArray("400");
        QTest::newRow("unknown version") << QByteArray("GET / HTTP/2.5\r\n\r\n") << QByteArray("505");
        QTest::newRow("header without colon")
            << QByteArray("GET / HTTP/1.1\r\nbroken\r\n\r\n") << QByteArray("400");
        QTest::newRow("negative length")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: -5\r\n\r\n") << QByteArray("400");
        QTest::newRow("chunked body")
            << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
            << QByteArray("501");
        QTest::newRow("unsupported method") << QByteArray("DELETE / HTTP/1.1\r\n\r\n") << QByteArray("405");
        QTest::newRow("body too large")
            << QByteArray("POST / HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n") << QByteArray("413");
        QTest::newRow("headers too large")
            << "GET / HTTP/1.1\r\nX-Filler: " + QByteArray(70000, 'a') + "\r\n\r\n"
            << QByteArray("431");
        // 70000 bytes with no line end at all, so the request line itself exceeds the limit.
        QTest::newRow("endless header line") << "GET /" + QByteArray(70000, 'a') << QByteArray("431");
    }
    void badRequests()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, status);
        const QByteArray answer = exchange(m_server.publicWebPort(), bytes);
        QVERIFY2(answer.startsWith(QByteArray("HTTP/1.1 " + status)), answer.left(60).constData());
        // The server is still there for the next client.
        QVERIFY(exchange(m_server.publicWebPort(), quoteRequest, 300).startsWith("HTTP/1.1 200"));
    }

    void plainHttpOnTlsPortIsDropped()
    {
        // The plain-text answer is ignored. What matters is that a proper TLS request afterwards
        // still gets 200.
        exchange(m_server.securePort(), quoteRequest, 300);
        ServerFetch tls(m_server.caCertificates());
        QCOMPARE(tls.get(QUrl(QStringLiteral("https://%1/").arg(m_server.secureHost()))).status, 200);
    }

    void tlsIsVerifiable()
    {
        // Without the demo CA the certificate is not trusted; with it, the name 127.0.0.1 checks out.
        QCOMPARE(m_fetch.get(QUrl(QStringLiteral("https://%1/").arg(m_server.secureHost()))).error,
                 int(QNetworkReply::SslHandshakeFailedError));
        ServerFetch tls(m_server.caCertificates());
        const auto reply =
            tls.get(QUrl(QStringLiteral("https://localhost:%1/").arg(m_server.quoteTlsPort())));
        QCOMPARE(reply.error, int(QNetworkReply::NoError));
    }

    void faults_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<bool>("noLocation");
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("status") << 503 << "" << false << 503 << QByteArray();
        // The target only has to appear in the Location header. Status 302 shows the redirect is
        // reported and not followed.
        QTest::newRow("redirect") << 0 << "http://127.0.0.1:9/elsewhere?a=1" << false << 302
                                  << QByteArray("http://127.0.0.1:9/elsewhere?a=1");
        // An absent header is expected to read as an empty QByteArray.
        QTest::newRow("redirect without location") << 0 << "" << true << 302 << QByteArray();
    }
    void faults()
    {
        QFETCH(int, status);
        QFETCH(QString, redirect);
        QFETCH(bool, noLocation);
        QFETCH(int, expectedStatus);
        QFETCH(QByteArray, location);
        DemoServer::Fault fault;
        fault.status = status;
        fault.redirect = redirect;
        fault.redirectWithoutLocation = noLocation;
        // Only requests matching "Quote.action" are spoiled; the zivod_check.dat request below
        // does not match.
        fault.match = QStringLiteral("Quote.action");
        QVERIFY(m_server.setFault(fault));
        const auto spoiled = m_fetch.get(quotes());
        QCOMPARE(spoiled.status, expectedStatus);
        QCOMPARE(spoiled.header("Location"), location);
        // Requests that do not match pass untouched.
        QCOMPARE(m_fetch
                     .get(QUrl(
                         QStringLiteral("http://%1/pda/zivod/zivod_check.dat").arg(m_server.publicWebHost())))
                     .status,
                 200);
    }

    void bodyFault()
    {
        DemoServer::Fault fault;
        fault.body = QStringLiteral("msg\nR\u00e9ponse|1");
        fault.match = QStringLiteral("Quote.action");
        QVERIFY(m_server.setFault(fault));
        const auto spoiled = m_fetch.get(quotes());
        QCOMPARE(spoiled.status, 200);
        // The expected bytes show é sent as the single byte 0xE9.
        QCOMPARE(spoiled.body, QByteArray("msg\nR\xe9ponse|1"));
    }

    void cutAnswer()
    {
        DemoServer::Fault fault;
        fault.cut = true;
        QVERIFY(m_server.setFault(fault));
        const QByteArray answer = exchange(m_server.publicWebPort(), quoteRequest);
        const qsizetype split = answer.indexOf("\r\n\r\n");
        QVERIFY(split > 0);
        // Skips the 16 characters of "Content-Length: " and reads the number up to the next '\r'.
        const qsizetype announced =
            answer.mid(answer.indexOf("Content-Length: ") + 16).split('\r').first().toLongLong();
        QVERIFY(announced > 0);
        // The body after the header break must be half the announced length, using integer
        // division: 1001 announced gives 500 bytes.
        QCOMPARE(answer.size() - split - 4, announced / 2);
        // A client reading the cut answer must report an error, not a short body.
        QVERIFY(m_fetch.get(quotes()).error != int(QNetworkReply::NoError));
    }

    // A plain socket tells a closed connection (end of stream) from a reset one (ECONNRESET).
    void droppedConnections_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("closed") << false;
        QTest::newRow("reset") << true;
    }
    void droppedConnections()
    {
        QFETCH(bool, reset);
        DemoServer::Fault fault;
        fault.drop = !reset;
        fault.reset = reset;
        fault.match = QStringLiteral("Quote.action");
        QVERIFY(m_server.setFault(fault));

        // A raw POSIX socket is used because QTcpSocket does not expose the difference between
        // recv returning 0 and failing with ECONNRESET.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_server.publicWebPort());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A 5 s receive timeout keeps recv from blocking forever. A timeout returns -1 with a
        // different errno and so fails both branches.
        const timeval patience = {5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::send(fd, quoteRequest.constData(), size_t(quoteRequest.size()), 0),
                 ssize_t(quoteRequest.size()));
        char buffer[256];
        const ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
        // errno is saved before close, which could overwrite it.
        const int error = errno;
        ::close(fd);
        if (reset) {
            QCOMPARE(received, ssize_t(-1));
            QCOMPARE(error, ECONNRESET);
        } else {
            QCOMPARE(received, ssize_t(0));
        }
        QVERIFY(m_fetch.get(quotes()).error != int(QNetworkReply::NoError));
        // Requests that do not match are answered.
        QCOMPARE(m_fetch
                     .get(QUrl(
                         QStringLiteral("http://%1/pda/zivod/zivod_check.dat").arg(m_server.publicWebHost())))
                     .status,
                 200);
    }

    void delayedAndCounted()
    {
        DemoServer::Fault fault;
        fault.delayMs = 300;
        fault.status = 500;
        // times = 1 spends the fault on the first matching request, and the 300 ms delay still
        // ends with the 500 answer.
        fault.times = 1;
        QVERIFY(m_server.setFault(fault));
        QCOMPARE(m_fetch.get(quotes()).status, 500);
        // Spent after one request.
        QCOMPARE(m_fetch.get(quotes()).status, 200);
    }

    void controlNeedsTheToken()
    {
        // The request has a wrong token and no Host header. It must get 404 and must not install a
        // fault, which the following 200 confirms.
        const QByteArray answer = exchange(
            m_server.publicWebPort(), "GET /_control/faults?token=guess&status=500 HTTP/1.1\r\n\r\n", 300);
        QVERIFY(answer.startsWith("HTTP/1.1 404"));
        QCOMPARE(m_fetch.get(quotes()).status, 200);
    }
};

// Runs the slots under a non-GUI application, which is enough for sockets and network access.
QTEST_GUILESS_MAIN(TestHttpConnection)
#include "tst_httpconnection.moc"
