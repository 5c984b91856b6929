// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "cvserverlogin.h"
#include "demoserver.h"
#include "endpointcatalogue.h"
#include "httprequest.h"
#include "httprequesthandler.h"
#include "level3controller.h"
#include "loginvc.h"
#include "networkcontroller.h"
#include "serverfetch.h"
#include "settings.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// A request of our own transport that keeps what came back.
class ProbeRequest final : public HTTPRequest
{
public:
    // Auto-delete is switched off because probe() owns the request as a local object and reads
    // answer only after finished has been emitted.
    explicit ProbeRequest(const QString &url) : HTTPRequest(url, Get, QString()) { setAutoDelete(false); }
    void requestSuccess(const QByteArray &body) override { answer = body; }
    // A failure is recorded as text, e.g. error 5 with status 503 gives "fail 5 503". It can never
    // equal the "OK\n" body that a successful probe is compared against.
    void requestFail(int error, const QString &, int status) override
    {
        answer = "fail " + QByteArray::number(error) + ' ' + QByteArray::number(status);
    }

    // Empty until the request ends. After that it holds either the response body or the failure
    // text.
    QByteArray answer;
};

} // namespace

// Drives the LoginVC singleton through outcome() and checks what the CredentialHolder singleton
// keeps afterwards. init() clears the stored key, so each test starts with no key and sees only
// the effects of its own login.
class TestLoginFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void paths_data();
    void paths();
    void level3WrongThenRight_data();
    void level3WrongThenRight();
    void transportFailuresEndTheAttempt();
    void secondConfirmationPageFails();
    void confirmationThenKey();
    void keyServesQuotesAndSurvivesARestart();
    void logoutRemovesTheKey();

private:
    // Starts an attempt and waits for the first of LoginVC's three signals: "success", "fail:<message>"
    // or "level3:<cell>".
    QString outcome(const std::function<void()> &start);
    // Sends a GET through the application's own network handler and returns what ProbeRequest
    // recorded. It returns "no answer" when nothing finishes within 20 s.
    QByteArray probe(const QString &url);

    // One demo server for the whole run, created in initTestCase. Every test logs in against it.
    std::unique_ptr<DemoServer> m_server;
};

void TestLoginFlow::initTestCase()
{
    // Created first, so that configure() has running hosts to write into the settings.
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    {
        // The inner scope destroys this QSettings before Settings is asked for secureHost, so its
        // writes have reached storage by the time of the compare.
        QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvento"),
                       QStringLiteral("Calvento"));
        m_server->configure(file);
    }
    // Proves the application reads the host the demo server wrote. Without this, logins could
    // reach another server.
    QCOMPARE(Settings::instance()->secureHost(), m_server->secureHost());
}

void TestLoginFlow::init()
{
    // Clearing the key here keeps a key from an earlier row or test from making status or big5
    // look like this test's result.
    Settings::instance()->clearLoginKey();
}

void TestLoginFlow::cleanupTestCase()
{
    // Leaves no key from the last test in the user's settings.
    Settings::instance()->clearLoginKey();
}

QString TestLoginFlow::outcome(const std::function<void()> &start)
{
    LoginVC *controller = LoginVC::instance();
    // The spies are attached before start() runs, so a signal emitted synchronously inside start()
    // is still counted.
    QSignalSpy success(controller, &LoginVC::signalLoginControllerDidLoginWithSuccess);
    QSignalSpy failure(controller, &LoginVC::signalLoginControllerDidLoginFail);
    QSignalSpy level3(controller, &LoginVC::signalLoginControllerDidAskForLevel3);
    start();
    const auto count = [&] { return success.size() + failure.size() + level3.size(); };
    // "nothing" tells a hang apart from a wrong outcome. After 20 s without any of the three
    // signals, the attempt is taken as stuck.
    if (!QTest::qWaitFor([&] { return count() > 0; }, 20000))
        return QStringLiteral("nothing");
    // A second signal for the same step would be a fault; give queued work a moment to show one.
    QTest::qWait(50);
    // A count above one means two signals for one step, e.g. a fail followed by a success. That
    // case is reported as "several" rather than choosing one of them.
    if (count() != 1)
        return QStringLiteral("several");
    if (!success.isEmpty())
        return QStringLiteral("success");
    if (!failure.isEmpty())
        return "fail:" + failure.first().first().toString();
    return "level3:" + level3.first().first().toString();
}

QByteArray TestLoginFlow::probe(const QString &url)
{
    ProbeRequest request(url);
    QSignalSpy finished(&request, &HTTPRequest::finished);
    NetworkController::instance()->handler()->sendRequest(&request);
    // finished may already have been emitted inside sendRequest. Checking isEmpty first avoids a
    // 20 s wait for a signal that has already come.
    if (finished.isEmpty() && !finished.wait(20000))
        return "no answer";
    return request.answer;
}

void TestLoginFlow::paths_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("status");

    // Names and passwords come from DemoServer::user by account path, so the rows always match the
    // accounts the server knows.
    const auto user = [](const char *path) { return DemoServer::user(QString::fromLatin1(path)); };
    // "premium" is expected to get its key from getSLO. The status column distinguishes this row
    // from the key-endpoint rows that follow.
    QTest::newRow("8 characters, getSLO")
        << user("premium").name << user("premium").password << "success" << int(CredentialHolder::KeyFromSlo);
    QTest::newRow("8 characters, refused at getSLO, key endpoint")
        << user("key-endpoint").name << user("key-endpoint").password << "success"
        << int(CredentialHolder::KeyFromKeyEndpoint);
    QTest::newRow("key endpoint") << user("direct").name << user("direct").password << "success"
                                  << int(CredentialHolder::KeyFromKeyEndpoint);
    QTest::newRow("locked")
        << user("locked").name << user("locked").password
        << "fail:Your access has been locked. Please call our help desk on +41 44 000 00 00."
        << int(CredentialHolder::NoKey);
    QTest::newRow("account holders only")
        << user("holders-only").name << user("holders-only").password
        << "fail:This service is only available to holders of a Calvento Bank trading account."
        << int(CredentialHolder::NoKey);
    QTest::newRow("red error page") << user("red-error").name << user("red-error").password
                                    << "fail:wrong_login" << int(CredentialHolder::NoKey);
    // A wrong password on an ordinary account fails with the server's wrong_login text.
    QTest::newRow("wrong password") << user("direct").name << "not-it"
                                    << "fail:wrong_login" << int(CredentialHolder::NoKey);
    // For the 8-character account both endpoints are tried before the failure. The loginType check
    // in paths() then applies, because NoKey is not KeyFromSlo.
    QTest::newRow("8 characters, wrong password, both endpoints")
        << user("premium").name << "not-it"
        << "fail:wrong_login" << int(CredentialHolder::NoKey);
    // An empty password is expected to end as loginpassword_missing.
    QTest::newRow("no password") << user("direct").name << ""
                                 << "fail:loginpassword_missing" << int(CredentialHolder::NoKey);
}

void TestLoginFlow::paths()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    QFETCH(int, status);

    QCOMPARE(outcome([&] { LoginVC::instance()->login(user, password); }), expected);
    CredentialHolder *holder = CredentialHolder::instance();
    QCOMPARE(holder->status(), status);
    // Any 8-character user that did not get its key from SLO must have been switched to the key
    // login type. For the "premium" success row the check is skipped; for the wrong-password row
    // it applies.
    if (user.size() == 8 && status != CredentialHolder::KeyFromSlo)
        QCOMPARE(CVServerLogin::instance()->loginType(), int(CVServerLogin::LoginTypeKey));
    // A failed attempt must leave no key behind.
    if (status == CredentialHolder::NoKey) {
        QVERIFY(holder->big5().isEmpty());
        return;
    }
    // A success must leave a key in access-key form, a valid date, and the user who logged in.
    QVERIFY(CVServerLogin::isAccessKey(holder->big5()));
    QVERIFY(holder->date().isValid());
    QCOMPARE(holder->user(), user);
}

void TestLoginFlow::level3WrongThenRight_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("form") << "level3-html";
    QTest::newRow("table") << "level3-table";
}

void TestLoginFlow::level3WrongThenRight()
{
    QFETCH(QString, path);
    const DemoServer::User user = DemoServer::user(path);
    CredentialHolder *holder = CredentialHolder::instance();
    // Accepts "level3:" followed by a letter from a to j and one or two digits, e.g. "level3:c7"
    // or "level3:j10".
    const QRegularExpression cell(QStringLiteral("^level3:[a-j]\\d{1,2}$"));

    const QString challenge = outcome([&] { LoginVC::instance()->login(user.name, user.password); });
    QVERIFY2(cell.match(challenge).hasMatch(), qPrintable(challenge));
    // While the challenge is open, the holder keeps the password for the second step, and rqu
    // contains no '&'.
    QCOMPARE(holder->password(), user.password);
    QVERIFY(!holder->rqu().contains(QLatin1Char('&')));

    // A code containing '&' and '=' must end like any wrong code, with exactly one fail signal
    // carrying wrong_level_3.
    QCOMPARE(outcome([] {
                 Level3Controller::instance()->submitCode(QStringLiteral("x&y=z"), LoginVC::instance());
             }),
             QStringLiteral("fail:wrong_level_3"));
    // After the wrong code a new challenge code is held, and still no key exists.
    QVERIFY(!holder->code().isEmpty());
    QCOMPARE(holder->status(), int(CredentialHolder::NoKey));

    // The server supplies the right answer for the challenge currently held, so the code fits the
    // retry rather than the first cell.
    const QString code = m_server->level3Code(user.name, holder->code());
    QVERIFY(!code.isEmpty());
    QCOMPARE(outcome([&] { Level3Controller::instance()->submitCode(code, LoginVC::instance()); }),
             QStringLiteral("success"));
    // A level-3 login ends with its key taken from the key endpoint.
    QCOMPARE(holder->status(), int(CredentialHolder::KeyFromKeyEndpoint));
    QVERIFY(CVServerLogin::isAccessKey(holder->big5()));
}

// Neither step may leave the login screen waiting when the transfer fails.
void TestLoginFlow::transportFailuresEndTheAttempt()
{
    const DemoServer::User direct = DemoServer::user(QStringLiteral("direct"));
    // Every request whose URL matches "Big5.action" now gets a 503. The login step must then end
    // with one fail signal instead of leaving the screen waiting.
    QVERIFY(m_server->setFault({.status = 503, .match = QStringLiteral("Big5.action")}));
    QCOMPARE(outcome([&] { LoginVC::instance()->login(direct.name, direct.password); }),
             QStringLiteral("fail:Generic Message"));
    // Faults are cleared before the next login so that it reaches the level-3 challenge normally.
    QVERIFY(m_server->clearFaults());

    const DemoServer::User level3 = DemoServer::user(QStringLiteral("level3-html"));
    QVERIFY(outcome([&] { LoginVC::instance()->login(level3.name, level3.password); }).startsWith("level3:"));
    // The right code is fetched before the fault is set, so only the 503 on "thirdsecurity" can
    // make the submit fail.
    const QString code = m_server->level3Code(level3.name, CredentialHolder::instance()->code());
    QVERIFY(m_server->setFault({.status = 503, .match = QStringLiteral("thirdsecurity")}));
    QCOMPARE(outcome([&] { Level3Controller::instance()->submitCode(code, LoginVC::instance()); }),
             QStringLiteral("fail:Generic Message"));
    QVERIFY(m_server->clearFaults());
    // A transport failure in the second step leaves no key.
    QCOMPARE(CredentialHolder::instance()->status(), int(CredentialHolder::NoKey));
}

// The confirmation carries the held password; one the bank does not accept brings the page back, and the
// attempt ends instead of posting again.
void TestLoginFlow::secondConfirmationPageFails()
{
    const DemoServer::User user = DemoServer::user(QStringLiteral("confirm-once"));
    // setCredentials runs inside start(), after login() has sent its request but before outcome()
    // lets the event loop deliver any reply. The confirmation therefore carries "changed
    // meanwhile".
    const QString result = outcome([&] {
        LoginVC::instance()->login(user.name, user.password);
        // The login request has gone out with the right password; the confirmation will carry this one.
        CredentialHolder::instance()->setCredentials(user.name, QStringLiteral("changed meanwhile"));
    });
    // The server shows the confirmation page again, and the attempt ends with that page's text as
    // the failure message.
    QCOMPARE(result, QStringLiteral("fail:Please confirm your password on 127.0.0.1."));
    QCOMPARE(CredentialHolder::instance()->status(), int(CredentialHolder::NoKey));
}

void TestLoginFlow::confirmationThenKey()
{
    // The same account with an unchanged password passes the confirmation and gets a key.
    const DemoServer::User user = DemoServer::user(QStringLiteral("confirm-once"));
    QCOMPARE(outcome([&] { LoginVC::instance()->login(user.name, user.password); }),
             QStringLiteral("success"));
    QCOMPARE(CredentialHolder::instance()->status(), int(CredentialHolder::KeyFromKeyEndpoint));
}

void TestLoginFlow::keyServesQuotesAndSurvivesARestart()
{
    const DemoServer::User user = DemoServer::user(QStringLiteral("direct"));
    QCOMPARE(outcome([&] { LoginVC::instance()->login(user.name, user.password); }),
             QStringLiteral("success"));
    CredentialHolder *holder = CredentialHolder::instance();
    const QString key = holder->big5();

    // Quote requests now go to the quote host, and our transport sends the key there as the cookie.
    const EndpointCatalogue *catalogue = EndpointCatalogue::instance();
    // After login, quote URLs must point to the demo quote host over plain http.
    QVERIFY(catalogue->customListUrl(false).startsWith("http://" + m_server->quoteHost() + "/"));
    // The probe goes through the app's transport. Only "OK\n" counts as the key being accepted;
    // the failure text or "no answer" would not match.
    QCOMPARE(probe(catalogue->big5PlainUrl()), QByteArray("OK\n"));

    // Stored at once, in the keyring only: the file holds an empty key and the date.
    QSettings file(Settings::instance()->fileName(), QSettings::IniFormat);
    // An empty Login/big5 together with a valid Login/date shows the key went to the keyring and
    // not to the file.
    QCOMPARE(file.value("Login/big5").toString(), QString());
    QVERIFY(file.value("Login/date").toDateTime().isValid());

    // The next start: a fresh store on the same file and keyring restores the key.
    holder->restoreKey(QString(), QDateTime());
    holder->setStatus(CredentialHolder::NoKey);
    {
        Settings restarted(Settings::instance()->fileName());
        // The compare sits inside the scope, while the restarted Settings still exists.
        QCOMPARE(holder->big5(), key);
    }
}

void TestLoginFlow::logoutRemovesTheKey()
{
    const DemoServer::User user = DemoServer::user(QStringLiteral("premium"));
    QCOMPARE(outcome([&] { LoginVC::instance()->login(user.name, user.password); }),
             QStringLiteral("success"));
    CredentialHolder *holder = CredentialHolder::instance();
    QCOMPARE(holder->status(), int(CredentialHolder::KeyFromSlo));
    const QString key = holder->big5();

    // logout clears status, key, user and password at once, before any answer from the server.
    CVServerLogin::instance()->logout();
    QCOMPARE(holder->status(), int(CredentialHolder::NoKey));
    QVERIFY(holder->big5().isEmpty());
    QVERIFY(holder->user().isEmpty());
    QVERIFY(holder->password().isEmpty());

    // The bank revokes the key once the logout request has arrived.
    QTRY_COMPARE_WITH_TIMEOUT(
        ServerFetch(m_server->caCertificates())
            .get(QUrl(EndpointCatalogue::instance()->big5PlainUrl()), "big5=" + key.toLatin1())
            .status,
        401, 20000);

    // A fresh Settings on the same file must not bring the key back after logout.
    Settings restarted(Settings::instance()->fileName());
    QVERIFY(holder->big5().isEmpty());
    QCOMPARE(holder->status(), int(CredentialHolder::NoKey));
}

QTEST_MAIN(TestLoginFlow)
#include "tst_loginflow.moc"
