// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "httprequest.h"
#include "httprequesthandler.h"
#include "level3controller.h"
#include "loginvc.h"
#include "netclientsettings.h"
#include "netscriptedserver.h"
#include "networkconfiguration.h"
#include "requestsender.h"
#include "settings.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

// Records how the transport ended the request.
class ProbeRequest final : public HTTPRequest
{
public:
    using HTTPRequest::HTTPRequest;

    // Counting calls instead of setting a flag makes a second ending of the same request show up
    // as 2.
    void requestSuccess(const QByteArray &body) override
    {
        ++successes;
        this->body = body;
    }
    // The arguments are stored as passed. The -1 defaults show that a field was never set by a
    // failure.
    void requestFail(int error, const QString &errorString, int statusCode) override
    {
        ++failures;
        this->error = error;
        this->errorString = errorString;
        this->statusCode = statusCode;
    }

    int successes = 0;
    int failures = 0;
    int error = -1;
    QString errorString;
    int statusCode = -1;
    QByteArray body;
};

// Builds an answer with no body whose only header is Location. The status is 302 unless another is
// given.
QByteArray redirectTo(const QString &location, int status = 302)
{
    return NetScriptedServer::response(status, {}, {{"Location", location.toLatin1()}});
}

// Writes the answer to every request, then closes the connection when asked to.
NetScriptedServer::Responder answerAndMaybeClose(const QByteArray &answer, bool closeAfter)
{
    // Answer and flag are captured by value because the responder outlives this call. Closing
    // after the write is what ends a body framed by the connection close.
    return [answer, closeAfter](QTcpSocket *socket, const NetRecordedRequest &) {
        socket->write(answer);
        if (closeAfter) {
            socket->flush();
            socket->disconnectFromHost();
        }
    };
}

// Writes answer after delayMs, unless the client has gone by then.
void answerLater(QTcpSocket *socket, int delayMs, const QByteArray &answer)
{
    // With the socket as context object, Qt drops the timer if the socket is destroyed first,
    // which is what makes "unless the client has gone" hold.
    QTimer::singleShot(delayMs, socket, [socket, answer] { socket->write(answer); });
}

} // namespace

class TestRequestSender : public QObject
{
    Q_OBJECT

private:
    // Sends and waits for the end; the request stays alive (autoDelete off) for inspection.
    std::unique_ptr<ProbeRequest> run(const QString &url, int method = HTTPRequest::Get,
                                      const QString &data = {});

    // One handler serves every test function.
    HTTPRequestHandler m_handler;
    NetScriptedServer m_public;
    NetScriptedServer m_quote;
    // m_secure's CA path is written to the settings as the trusted certificates.
    NetScriptedServer m_secure{NetScriptedServer::Tls};
    // m_otherTls is never written to the settings, so it is a TLS host outside the configured
    // ones.
    NetScriptedServer m_otherTls{NetScriptedServer::Tls};
    // Written as the quote TLS host, yet its certificate is expected to be refused.
    NetScriptedServer m_untrusted{NetScriptedServer::UntrustedTls};

private Q_SLOTS:
    void initTestCase();
    void init();

    void requestLine_data();
    void requestLine();
    void postHeaders_data();
    void postHeaders();
    void headerOrderAndUserAgent();

    void secretsGoOnlyWhereTheRulesSay_data();
    void secretsGoOnlyWhereTheRulesSay();
    void untrustedCertificateIsRefusedBeforeAnySecretLeaves();
    void serverValuesGoBackByteForByte();

    void redirectIsFollowedAsGet();
    void redirectToAnotherHostDropsCookieAndCredentials_data();
    void redirectToAnotherHostDropsCookieAndCredentials();
    void redirectWithoutLocationFails();
    void redirectLoopFails();
    void redirectedRequestIsDeletedOnce();

    void bodiesArriveWhole_data();
    void bodiesArriveWhole();
    void cutOffBodyIsNeverASuccess();
    void failures_data();
    void failures();
    void overdueTransferTimesOut_data();
    void overdueTransferTimesOut();
    void oversizedAnswerIsAborted();
    void endingReleasesATransferUnderWay();
    void noNetworkSparesOnlyThisMachine_data();
    void noNetworkSparesOnlyThisMachine();
};

std::unique_ptr<ProbeRequest> TestRequestSender::run(const QString &url, int method, const QString &data)
{
    // With autoDelete off, the handler does not delete the request when it ends, and the
    // unique_ptr keeps it for inspection.
    auto request = std::make_unique<ProbeRequest>(url, method, data);
    request->setAutoDelete(false);
    // The spy exists before sending because a request can finish inside sendRequest itself; in
    // that case no wait is needed.
    QSignalSpy finished(request.get(), &HTTPRequest::finished);
    m_handler.sendRequest(request.get());
    if (finished.isEmpty())
        finished.wait(20000);
    // QCOMPARE returns from the enclosing function on failure, and this function returns a value,
    // so the check runs inside a void lambda.
    [&] { QCOMPARE(finished.size(), 1); }();
    return request;
}

void TestRequestSender::initTestCase()
{
    // Each server must be listening before its authority goes into the settings.
    QVERIFY(m_public.isListening());
    QVERIFY(m_secure.isListening());
    QVERIFY(m_untrusted.isListening());
    QVERIFY(!m_secure.caPath().isEmpty());
    // Written once for the whole test case. Every configured host points at a local scripted
    // server, and the TLS quote host points at the untrusted one.
    NetClientSettings::write({
        {QStringLiteral("Servers/publicWebHost"), m_public.authority()},
        {QStringLiteral("Servers/quoteHost"), m_quote.authority()},
        {QStringLiteral("Servers/quoteHostTls"), m_untrusted.authority()},
        {QStringLiteral("Servers/secureHost"), m_secure.authority()},
        {QStringLiteral("Servers/caCertificates"), m_secure.caPath()},
        // Room for a first TLS handshake under the sanitizers; the overdue cases wait this long.
        {QStringLiteral("Servers/timeoutSeconds"), 3},
    });
    // Reading back through the Settings singleton proves the written values reach it.
    QCOMPARE(Settings::instance()->quoteHost(), m_quote.authority());
}

void TestRequestSender::init()
{
    // Reset before every test because the login test replaces the cookie key with the one its
    // server hands out.
    CredentialHolder::instance()->setBig5(QStringLiteral("KEY123"));
    CredentialHolder::instance()->setCredentials(QStringLiteral("user1"), QStringLiteral("s3cret"));
    // An empty responder gives the default answer, whose body requestLine checks as "ok". Recorded
    // requests are cleared so each test counts from zero.
    for (auto *server : {&m_public, &m_quote, &m_secure, &m_otherTls, &m_untrusted}) {
        server->setResponder({});
        server->clearRequests();
    }
}

void TestRequestSender::requestLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("expectedLine");

    // As shown here, method code 2 is sent as GET, while 4, 7 and any other code seen here go out
    // as POST.
    QTest::newRow("no path becomes /") << QString() << 2 << QByteArray("GET /");
    QTest::newRow("encoded query kept byte for byte")
        << QStringLiteral("/q?s=a%2Bb%20c&t=%26%2F%3D&u=$smi") << 2
        << QByteArray("GET /q?s=a%2Bb%20c&t=%26%2F%3D&u=$smi");
    QTest::newRow("post") << QStringLiteral("/form") << 4 << QByteArray("POST /form");
    QTest::newRow("other method code is a post") << QStringLiteral("/x") << 7 << QByteArray("POST /x");
}

void TestRequestSender::requestLine()
{
    QFETCH(QString, path);
    QFETCH(int, method);
    QFETCH(QByteArray, expectedLine);

    const auto request = run(m_public.url(path), method);
    QCOMPARE(request->successes, 1);
    QCOMPARE(request->body, QByteArray("ok"));
    QCOMPARE(m_public.requests().size(), 1);
    const auto received = m_public.requests().constLast();
    // Method and target are joined to form the request line without its HTTP version.
    QCOMPARE(received.method + ' ' + received.target, expectedLine);
}

void TestRequestSender::postHeaders_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("hasFormHeaders");
    QTest::addColumn<QByteArray>("expectedBody");

    // Content-Length must equal the body size; "a=1&b=%20" gives 9.
    QTest::newRow("form body") << 4 << QStringLiteral("a=1&b=%20") << true << QByteArray("a=1&b=%20");
    // An empty form still carries both form headers, with a length of 0.
    QTest::newRow("empty form body") << 4 << QString() << true << QByteArray();
    // Code 3 is still sent as POST (checked below), but without the form headers, and its data is
    // dropped.
    QTest::newRow("other code: no form headers, no body")
        << 3 << QStringLiteral("a=1") << false << QByteArray();
}

void TestRequestSender::postHeaders()
{
    QFETCH(int, method);
    QFETCH(QString, data);
    QFETCH(bool, hasFormHeaders);
    QFETCH(QByteArray, expectedBody);

    run(m_public.url(QStringLiteral("/post")), method, data);
    const auto received = m_public.requests().constLast();
    QCOMPARE(received.method, QByteArray("POST"));
    QCOMPARE(received.hasHeader("Content-Type"), hasFormHeaders);
    QCOMPARE(received.hasHeader("Content-Length"), hasFormHeaders);
    if (hasFormHeaders) {
        QCOMPARE(received.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(received.header("Content-Length"), QByteArray::number(expectedBody.size()));
    }
    QCOMPARE(received.body, expectedBody);
}

void TestRequestSender::headerOrderAndUserAgent()
{
    run(m_quote.url(QStringLiteral("/o")), HTTPRequest::Post, QStringLiteral("x=1"));
    const auto received = m_quote.requests().constLast();
    // Only the first five header names are compared in order; others may follow them.
    const QList<QByteArray> names = received.headerNames().mid(0, 5);
    QCOMPARE(names, (QList<QByteArray>{"Host", "User-Agent", "Cookie", "Content-Type", "Content-Length"}));
    // The Host value compared here holds only the address.
    QCOMPARE(received.header("Host"), QByteArray("127.0.0.1"));
    const QByteArray agent = received.header("User-Agent");
    QVERIFY2(agent.startsWith("Zivod/"), agent.constData());
    // The tail is built from the running Qt version. Only the prefix and this tail are checked, so
    // whatever lies between them is free.
    const QByteArray tail = " Qt/" + QByteArray(qVersion()) + " Calvento/21.3";
    QVERIFY2(agent.endsWith(tail), agent.constData());
}

void TestRequestSender::secretsGoOnlyWhereTheRulesSay_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("expectCookie");
    QTest::addColumn<bool>("expectCredentials");

    // The cookie only over plain HTTP to the quote host; credentials only over HTTPS to a configured host.
    QTest::newRow("quote host, http") << QStringLiteral("quote") << true << false;
    QTest::newRow("public host, http") << QStringLiteral("public") << false << false;
    QTest::newRow("secure host, https") << QStringLiteral("secure") << false << true;
    QTest::newRow("trusted but unconfigured host, https") << QStringLiteral("otherTls") << false << false;
}

void TestRequestSender::secretsGoOnlyWhereTheRulesSay()
{
    QFETCH(QString, server);
    QFETCH(bool, expectCookie);
    QFETCH(bool, expectCredentials);

    // Maps the server name in the data row to its server.
    const QHash<QString, NetScriptedServer *> servers = {{QStringLiteral("quote"), &m_quote},
                                                         {QStringLiteral("public"), &m_public},
                                                         {QStringLiteral("secure"), &m_secure},
                                                         {QStringLiteral("otherTls"), &m_otherTls}};
    NetScriptedServer *target = servers.value(server);
    const auto request = run(target->url(QStringLiteral("/login")));
    QCOMPARE(request->successes, 1);
    const auto received = target->requests().constLast();
    QCOMPARE(received.hasHeader("Cookie"), expectCookie);
    if (expectCookie)
        QCOMPARE(received.header("Cookie"), QByteArray("big5=KEY123"));
    QCOMPARE(received.hasHeader("Authorization"), expectCredentials);
    if (expectCredentials)
        QCOMPARE(received.header("Authorization"), "Basic " + QByteArray("user1:s3cret").toBase64());
}

void TestRequestSender::untrustedCertificateIsRefusedBeforeAnySecretLeaves()
{
    // The quote TLS authority is configured, so credentials would go there, but its certificate is unknown.
    const auto request = run(m_untrusted.url(QStringLiteral("/mobile/Big5.action")));
    // The failure is UnknownError, and the server recorded no request, so neither the cookie nor
    // the credentials reached it.
    QCOMPARE(request->successes, 0);
    QCOMPARE(request->failures, 1);
    QCOMPARE(request->error, int(RequestSender::UnknownError));
    QVERIFY(m_untrusted.requests().isEmpty());
}

void TestRequestSender::serverValuesGoBackByteForByte()
{
    // Login answers are Latin-1: every byte the bank sent must go back as that byte, never as UTF-8.
    const QByteArray rec = "r\xe9z\xff_1";
    const QByteArray rqu = "q\xfc";
    const QByteArray rse = "s\xa0t";
    const QByteArray key = QByteArray(44, 'k') + "\xe9\xdf";
    m_secure.setResponder([=](QTcpSocket *socket, const NetRecordedRequest &request) {
        // The third-security request gets the key as its answer. Every other request gets a
        // two-line table whose data row holds bytes above 0x7F.
        const bool level3 = request.target.startsWith("/cgi-bin/CVB/cvt_thirdsecurity/thirdsecurity");
        socket->write(NetScriptedServer::response(
            200, level3 ? key : "code|rec|rqu|rse\na1|" + rec + '|' + rqu + '|' + rse + '\n'));
    });
    const QByteArray user = "h\xe9l\xe8ne12";
    const QByteArray password = "p\xe4ss";
    LoginVC *controller = LoginVC::instance();
    QSignalSpy level3(controller, &LoginVC::signalLoginControllerDidAskForLevel3);
    QSignalSpy success(controller, &LoginVC::signalLoginControllerDidLoginWithSuccess);
    // fromLatin1 turns each byte into one character, so the client has to encode each character
    // back into the same byte.
    controller->login(QString::fromLatin1(user), QString::fromLatin1(password));
    // Login asks for level 3 before it can succeed. The code is submitted on the login
    // controller's behalf.
    QVERIFY(level3.wait(10000));
    Level3Controller::instance()->submitCode(QStringLiteral("1234"), controller);
    QVERIFY(success.wait(10000));

    const auto secure = m_secure.requests();
    // Exactly two requests reach the secure host, the login and the level-3 step, and both carry
    // the same Latin-1 credentials.
    QCOMPARE(secure.size(), 2);
    const QByteArray basic = "Basic " + QByteArray(user + ':' + password).toBase64();
    QCOMPARE(secure.at(0).header("Authorization"), basic);
    QCOMPARE(secure.at(1).header("Authorization"), basic);
    // The level-3 body starts with the raw rqu value, then tpw, rec and rse, with the table's
    // bytes unchanged.
    QCOMPARE(secure.at(1).body, rqu + "&tpw=1234&rec=" + rec + "&rse=" + rse);
    QCOMPARE(run(m_quote.url(QStringLiteral("/q")))->successes, 1);
    // After login, the cookie sent to the quote host carries the key answered at the level-3 step.
    QCOMPARE(m_quote.requests().constLast().header("Cookie"), "big5=" + key);
}

void TestRequestSender::redirectIsFollowedAsGet()
{
    // The first request is redirected to a target with an encoded query; any other request gets
    // "final".
    m_public.setResponder([this](QTcpSocket *socket, const NetRecordedRequest &request) {
        if (request.target == "/start")
            socket->write(redirectTo(QStringLiteral("/target?x=%201")));
        else
            socket->write(NetScriptedServer::response(200, "final"));
    });
    const auto request =
        run(m_public.url(QStringLiteral("/start")), HTTPRequest::Post, QStringLiteral("a=b"));
    QCOMPARE(request->successes, 1);
    QCOMPARE(request->failures, 0);
    QCOMPARE(request->body, QByteArray("final"));
    const auto requests = m_public.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).method, QByteArray("POST"));
    QCOMPARE(requests.at(1).method, QByteArray("GET"));
    QCOMPARE(requests.at(1).target, QByteArray("/target?x=%201"));
    QVERIFY(requests.at(1).body.isEmpty());
}

void TestRequestSender::redirectToAnotherHostDropsCookieAndCredentials_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("quote host to public host") << QStringLiteral("quote") << QStringLiteral("public");
    QTest::newRow("secure host to another https host")
        << QStringLiteral("secure") << QStringLiteral("otherTls");
    QTest::newRow("secure host to plain http on the quote host")
        << QStringLiteral("secure") << QStringLiteral("quoteOther");
}

void TestRequestSender::redirectToAnotherHostDropsCookieAndCredentials()
{
    QFETCH(QString, from);
    QFETCH(QString, to);

    // The origin is the quote host or the secure host. Both "quoteOther" and any other name that
    // is not listed map the target to m_quote.
    NetScriptedServer *origin = from == QLatin1String("quote") ? &m_quote : &m_secure;
    NetScriptedServer *target = to == QLatin1String("public")     ? &m_public
                                : to == QLatin1String("otherTls") ? &m_otherTls
                                                                  : &m_quote;
    // Plain http to the quote host legitimately carries the cookie; only the credentials must be gone there.
    const bool cookieAllowed = target == &m_quote;
    const QString location = target->url(QStringLiteral("/landed"));
    // The origin redirects every request except /landed. In every row the target is a server other
    // than the origin.
    origin->setResponder([location](QTcpSocket *socket, const NetRecordedRequest &request) {
        socket->write(request.target == "/landed" ? NetScriptedServer::response(200, "ok")
                                                  : redirectTo(location));
    });
    // Exactly one new request must land on the target.
    const int before = target->requests().size();
    const auto request = run(origin->url(QStringLiteral("/go")));
    QCOMPARE(request->successes, 1);
    QCOMPARE(target->requests().size(), before + 1);
    const auto landed = target->requests().constLast();
    QCOMPARE(landed.target, QByteArray("/landed"));
    QVERIFY(!landed.hasHeader("Authorization"));
    // The cookie may appear only where the plain-http quote host rule allows it, even after a
    // redirect.
    QCOMPARE(landed.hasHeader("Cookie"), cookieAllowed);
}

void TestRequestSender::redirectWithoutLocationFails()
{
    // A 302 with no Location fails as InvalidResponseHeader and keeps the 302 status code.
    m_public.respondWith(NetScriptedServer::response(302));
    const auto request = run(m_public.url(QStringLiteral("/nowhere")));
    QCOMPARE(request->successes, 0);
    QCOMPARE(request->failures, 1);
    QCOMPARE(request->error, int(RequestSender::InvalidResponseHeader));
    QCOMPARE(request->statusCode, 302);
}

void TestRequestSender::redirectLoopFails()
{
    // Every answer redirects to the same path. The server sees the first request plus MaxRedirects
    // follow-ups, so a MaxRedirects of N means N + 1 requests.
    m_public.respondWith(redirectTo(QStringLiteral("/loop")));
    const auto request = run(m_public.url(QStringLiteral("/loop")));
    QCOMPARE(request->failures, 1);
    QCOMPARE(request->successes, 0);
    QCOMPARE(m_public.requests().size(), 1 + RequestSender::MaxRedirects);
}

void TestRequestSender::redirectedRequestIsDeletedOnce()
{
    m_public.setResponder([](QTcpSocket *socket, const NetRecordedRequest &request) {
        socket->write(request.target == "/a" ? redirectTo(QStringLiteral("/b"))
                                             : NetScriptedServer::response(200, "b"));
    });
    // autoDelete keeps its default here, so the handler deletes the request itself. The redirect
    // hop must neither delete it a second time nor delete it before it finishes.
    auto *request = new ProbeRequest(m_public.url(QStringLiteral("/a")), HTTPRequest::Get, QString());
    QPointer<ProbeRequest> alive(request);
    QSignalSpy finished(request, &HTTPRequest::finished);
    QSignalSpy destroyed(request, &QObject::destroyed);
    m_handler.sendRequest(request);
    QVERIFY(finished.wait(10000));
    // QTRY_VERIFY waits for the deletion to happen. One destroyed and one finished signal show the
    // request ended and was freed once.
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(destroyed.size(), 1);
    QCOMPARE(finished.size(), 1);
}

// Every framing a server may use reaches the request whole, and none is mistaken for a cut-off body.
void TestRequestSender::bodiesArriveWhole_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("closeAfter");

    // With the connection kept alive, only Content-Length tells where the body ends.
    QTest::newRow("length, kept alive") << NetScriptedServer::response(200, "0123456789") << false;
    QTest::newRow("chunked") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                           "4\r\n0123\r\n6\r\n456789\r\n0\r\n\r\n")
                             << false;
    // A length beside chunked framing is to be ignored.
    QTest::newRow("chunked with a stray length")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 500\r\n\r\n"
                      "a\r\n0123456789\r\n0\r\n\r\n")
        << false;
    // With no length and no chunking, the body ends when the connection closes, so closeAfter is
    // set.
    QTest::newRow("ended by the close")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n0123456789") << true;
}

void TestRequestSender::bodiesArriveWhole()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, closeAfter);

    m_public.setResponder(answerAndMaybeClose(answer, closeAfter));
    const auto request = run(m_public.url(QStringLiteral("/whole")));
    QCOMPARE(request->failures, 0);
    QCOMPARE(request->successes, 1);
    QCOMPARE(request->body, QByteArray("0123456789"));
}

// Qt ends a reply without error when the peer's close is noticed only after the last bytes were read, even
// though fewer than Content-Length came: one answer in a few dozen, depending on when the close lands.
void TestRequestSender::cutOffBodyIsNeverASuccess()
{
    // Half of the announced 3000 bytes are sent. The close follows after 0 to 3 ms (i % 4), which
    // varies the timing over 200 runs.
    const QByteArray body(1500, 'x');
    const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\nConnection: close\r\n\r\n" + body;
    int successes = 0;
    for (int i = 0; i < 200; ++i) {
        m_public.setResponder([answer, i](QTcpSocket *socket, const NetRecordedRequest &) {
            socket->write(answer);
            socket->flush();
            QTimer::singleShot(i % 4, socket, [socket] { socket->disconnectFromHost(); });
        });
        const auto request = run(m_public.url(QStringLiteral("/cut")));
        successes += request->successes;
        // Each run ends exactly once, and any failure must be WrongContentLength.
        QCOMPARE(request->failures + request->successes, 1);
        if (request->failures == 1)
            QCOMPARE(request->error, int(RequestSender::WrongContentLength));
    }
    // No run may end as a success, whatever the timing.
    QCOMPARE(successes, 0);
}

void TestRequestSender::failures_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<int>("expectedError");
    QTest::addColumn<int>("expectedStatus");

    // A 4xx or 5xx answer with a body reports error 0 and the status; a 401 reports
    // AuthenticationRequired instead.
    QTest::newRow("500 with a body") << NetScriptedServer::response(500, "server trouble") << false << 0
                                     << 500;
    QTest::newRow("404") << NetScriptedServer::response(404, "missing") << false << 0 << 404;
    QTest::newRow("401") << NetScriptedServer::response(401, "who",
                                                        {{"WWW-Authenticate", "Basic realm=\"b\""}})
                         << false << int(RequestSender::AuthenticationRequired) << 401;
    // Only 10 of the announced 1000 bytes arrive before the close, giving WrongContentLength with
    // status 200.
    QTest::newRow("body cut off") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789")
                                  << true << int(RequestSender::WrongContentLength) << 200;
    // The connection closes without an answer, giving UnexpectedClose with status 0.
    QTest::newRow("closed without answer")
        << QByteArray() << true << int(RequestSender::UnexpectedClose) << 0;
}

void TestRequestSender::failures()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, closeAfter);
    QFETCH(int, expectedError);
    QFETCH(int, expectedStatus);

    m_public.setResponder(answerAndMaybeClose(answer, closeAfter));
    const auto request = run(m_public.url(QStringLiteral("/fail")));
    QCOMPARE(request->successes, 0);
    QCOMPARE(request->failures, 1);
    QCOMPARE(request->error, expectedError);
    QCOMPARE(request->statusCode, expectedStatus);
}

void TestRequestSender::overdueTransferTimesOut_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("stalled mid-body") << QStringLiteral("stall");
    // "silent" matches no branch of the responder below, so the request is recorded and never
    // answered.
    QTest::newRow("no answer at all") << QStringLiteral("silent");
    // Never idle long enough for an idle time-out.
    QTest::newRow("body trickled a byte at a time") << QStringLiteral("trickle");
    // Each hop alone is within the time; the deadline counts from the first send.
    QTest::newRow("chain of slow redirects") << QStringLiteral("slow redirects");
}

void TestRequestSender::overdueTransferTimesOut()
{
    QFETCH(QString, script);
    // The aborted reply is closed: reading what is left of it would only warn.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("device not open")));
    m_public.setResponder([script](QTcpSocket *socket, const NetRecordedRequest &request) {
        if (script == QLatin1String("stall")) {
            // Sends 4 of the 100 announced bytes, then nothing, while the connection stays open.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nsome");
        } else if (script == QLatin1String("trickle")) {
            NetScriptedServer::trickle(socket, QByteArray(100, 'x'), 200);
        } else if (script == QLatin1String("slow redirects")) {
            // The hop number is the last character of the target, so /hop1 gives 1. Hops 1 and 2
            // redirect and hop 3 answers. Three delays of 1200 ms add up to 3600 ms, past the
            // 3-second time-out, although each one alone is within it.
            const int hop = request.target.right(1).toInt();
            answerLater(socket, 1200,
                        hop < 3 ? redirectTo(QStringLiteral("/hop%1").arg(hop + 1))
                                : NetScriptedServer::response(200, "late"));
        }
    });
    // Every script starts at /hop1; only the slow redirects use the path.
    const auto request = run(m_public.url(QStringLiteral("/hop1")));
    QCOMPARE(request->successes, 0);
    QCOMPARE(request->failures, 1);
    QCOMPARE(request->error, int(RequestSender::TimedOut));
    QCOMPARE(request->errorString, QStringLiteral("Timed out"));
}

void TestRequestSender::oversizedAnswerIsAborted()
{
    m_public.setResponder([](QTcpSocket *socket, const NetRecordedRequest &) {
        const QByteArray chunk(1024 * 1024, 'x');
        // Announces and sends 17 chunks of 1 MiB. The client is expected to abort the transfer
        // with Aborted instead of taking it all.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(17 * chunk.size()) +
                      "\r\n\r\n");
        for (int i = 0; i < 17; ++i)
            socket->write(chunk);
    });
    const auto request = run(m_public.url(QStringLiteral("/huge")));
    QCOMPARE(request->successes, 0);
    QCOMPARE(request->failures, 1);
    QCOMPARE(request->error, int(RequestSender::Aborted));
}

void TestRequestSender::endingReleasesATransferUnderWay()
{
    // The bank never answers: the transfer is still under way when the client ends.
    m_public.setResponder([](QTcpSocket *, const NetRecordedRequest &) {});
    QPointer<ProbeRequest> pending =
        new ProbeRequest(m_public.url(QStringLiteral("/pending")), HTTPRequest::Get, QString());
    QVERIFY(m_handler.sendRequest(pending));
    // Waiting until the server has the request makes sure the transfer is really under way.
    QTRY_COMPARE(m_public.requests().size(), 1);
    RequestSender::endTransfers();
    // Checked right after endTransfers returns, so the release happens inside that call.
    QVERIFY(pending.isNull());

    // A later transfer of the same thread gets a manager of its own.
    m_public.setResponder({});
    const auto next = run(m_public.url(QStringLiteral("/after")));
    QCOMPARE(next->successes, 1);
}

void TestRequestSender::noNetworkSparesOnlyThisMachine_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("sent");
    // A documentation address: never reached, whatever happens.
    QTest::newRow("remote host") << QStringLiteral("http://192.0.2.1:9/offline") << false;
    QTest::newRow("127.0.0.1") << m_public.url(QStringLiteral("/offline")) << true;
    QTest::newRow("localhost") << QStringLiteral("http://localhost:%1/offline").arg(m_public.port()) << true;
}

void TestRequestSender::noNetworkSparesOnlyThisMachine()
{
    QFETCH(QString, url);
    QFETCH(bool, sent);

    // Closing the shared session puts the client into its no-network state for this row.
    NetworkConfiguration::instance()->closeSession();
    auto *request = new ProbeRequest(url, HTTPRequest::Get, QString());
    QPointer<ProbeRequest> alive(request);
    QSignalSpy finished(request, &HTTPRequest::finished);
    // sendRequest returns whether the request was sent; here that is only for local addresses.
    QCOMPARE(m_handler.sendRequest(request), sent);
    if (sent) {
        QVERIFY(finished.wait(10000));
        QCOMPARE(request->successes, 1);
        QCOMPARE(m_public.requests().size(), 1);
    } else {
        // Failed and released before sendRequest returned.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(request->failures, 1);
        // The failure values as this path reports them: error 1, that message and status 200.
        QCOMPARE(request->error, 1);
        QCOMPARE(request->errorString, QStringLiteral("[CAL] Fail to send request"));
        QCOMPARE(request->statusCode, 200);
    }
    // On both paths the request is released once it has ended.
    QTRY_VERIFY(alive.isNull());

    // Reopened so the next row starts from an open session.
    NetworkConfiguration::instance()->openSession();
}

QTEST_MAIN(TestRequestSender)
#include "tst_requestsender.moc"
