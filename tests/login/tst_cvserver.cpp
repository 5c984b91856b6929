// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "cvserver.h"
#include "cvserverdelegate.h"
#include "cvserverlogin.h"
#include "loginrequest.h"
#include "settings.h"

#include <QtTest>

namespace {

// Marker whose presence, in any case, marks a password-confirmation page.
const QString ConfirmMarker = QStringLiteral("<!-- confirm_password -->");
// Start of the form that identifies a level-3 challenge page.
const QString Level3Form = QStringLiteral(
    "<form name=\"thirdlevel\" action=\"/cgi-bin/CVB/cvt_thirdsecurity/thirdsecurity\" method=\"post\">");
const QString AccountHoldersOnly = QStringLiteral(
    "<b>You have selected a service accessible only to holders of a Calvento Bank trading account.</b>");

// Builds a level-3 page with code c7 and three hidden fields, and appends extra just before the
// form closes so a row can add retry or error markers.
QString level3Page(const QString &extra = QString())
{
    // The rqu value carries an ampersand so that the rows can check that only the part before it
    // is kept.
    return QStringLiteral("<html><body>") + Level3Form +
           QStringLiteral("<!-- code -->c7 \n"
                          "<input type=\"hidden\" name=\"rec\" value=\"R-1\"/>\n"
                          "<input type=\"hidden\" name=\"rqu\" value=\"Q1&more=2\"/>\n"
                          "<input type=\"hidden\" name=\"rse\" value=\"S-1\"/>\n") +
           extra + QStringLiteral("</form></body></html>");
}

// Records every callback as one line, so that a case compares the whole conversation at once.
class RecordingDelegate final : public CVServerDelegate
{
public:
    // One entry per callback, prefixed with its kind, so each row compares a single list.
    QStringList calls;

    void serverDidReceiveAnswer(CVServer *, const QString &text) override { calls << "answer:" + text; }
    void serverDidFailWithMessage(CVServer *, const QString &message) override { calls << "fail:" + message; }
    void serverDidAskForLevel3(CVServer *, const QString &message) override { calls << "level3:" + message; }
    void serverDidReceive401(CVServer *) override { calls << QStringLiteral("401"); }
    void serverDidAskForPasswordConfirmationAgain(CVServer *) override { calls << QStringLiteral("again"); }
};

} // namespace

// Covers how server answers are classified and dispatched to the delegate, and what each answer
// does to the held credentials.
class TestCVServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void responseTypeFor_data();
    void responseTypeFor();
    void isAccessKey_data();
    void isAccessKey();
    void dispatch_data();
    void dispatch();
    void wrongLevel3MessageStaysForTheAttempt();
    void failedAnswerKeepsAHeldKey();
    void requestCompletion_data();
    void requestCompletion();
};

void TestCVServer::initTestCase()
{
    // Creates the settings singleton before any server code runs.
    Settings::instance();
}

void TestCVServer::init()
{
    CredentialHolder *holder = CredentialHolder::instance();
    // Cleared before each case, so credentials never leak between rows.
    holder->clearCredentials(true);
    // Left from an earlier challenge: an answer without a new one must not touch them.
    holder->setCode(QStringLiteral("z9"));
    // The "old" values show which answers rewrite rec, rqu and rse and which leave them alone.
    holder->setRec(QStringLiteral("old"));
    holder->setRqu(QStringLiteral("old"));
    holder->setRse(QStringLiteral("old"));
}

void TestCVServer::responseTypeFor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");

    // A 60-character access key, which is classified as plain text.
    const QString key = QString(60, QLatin1Char('K'));
    // A null string is Unknown, while an empty but non-null string is Other.
    QTest::newRow("null") << QString() << int(CVServer::ResponseTypeUnknown);
    QTest::newRow("empty, not null") << QString("") << int(CVServer::ResponseTypeOther);
    // Only a lowercase msg at the very start counts as a message.
    QTest::newRow("message") << "msg\nAccount locked\n" << int(CVServer::ResponseTypeMessagePipeSeparated);
    QTest::newRow("MSG in capitals") << "MSG\nAccount locked\n" << int(CVServer::ResponseTypeOther);
    QTest::newRow("msg not at start") << " msg\nx\n" << int(CVServer::ResponseTypeOther);
    QTest::newRow("message mentioning 401") << "msg\n401 Authorization Required\n"
                                            << int(CVServer::ResponseTypeMessagePipeSeparated);
    // A table needs its header and at least one line feed after it, and it is checked ahead of the
    // 401 text.
    QTest::newRow("level-3 table") << "code|rec|rqu|rse\nb4|r|q|s"
                                   << int(CVServer::ResponseTypeLevel3PipeSeparated);
    QTest::newRow("level-3 table before 401 text")
        << "code|rec|rqu|rse\n401 Authorization Required" << int(CVServer::ResponseTypeLevel3PipeSeparated);
    QTest::newRow("table header without line feed") << "code|rec|rqu|rse" << int(CVServer::ResponseTypeOther);
    // The 401 text matches in any case and takes precedence over the not-processed text.
    QTest::newRow("401") << "<h1>401 Authorization Required</h1>" << int(CVServer::ResponseTypeUnauthorized);
    QTest::newRow("401 lower case") << "<h1>401 authorization required</h1>"
                                    << int(CVServer::ResponseTypeUnauthorized);
    QTest::newRow("401 before not processed")
        << "401 Authorization Required. Sorry, your request was not processed"
        << int(CVServer::ResponseTypeUnauthorized);
    // The not-processed text matches in any case and wins over the confirmation marker.
    QTest::newRow("not processed, any case")
        << "<p>SORRY, your request was NOT processed</p>" << int(CVServer::ResponseTypeUnknown);
    QTest::newRow("not processed before confirmation")
        << "Sorry, your request was not processed" + ConfirmMarker << int(CVServer::ResponseTypeUnknown);
    QTest::newRow("confirmation") << "<html>" + ConfirmMarker + "</html>"
                                  << int(CVServer::ResponseTypeConfirmPassword);
    QTest::newRow("confirmation, upper case")
        << "<!-- CONFIRM_PASSWORD -->" << int(CVServer::ResponseTypeConfirmPassword);
    // The confirmation marker wins over a level-3 form on the same page.
    QTest::newRow("confirmation and level-3 form")
        << ConfirmMarker + level3Page() << int(CVServer::ResponseTypeConfirmPassword);
    QTest::newRow("level-3 form") << level3Page() << int(CVServer::ResponseTypeLevel3Html);
    // The code marker alone is enough for a level-3 page, but only in lowercase.
    QTest::newRow("level-3 code marker only") << "<!-- code -->a1 " << int(CVServer::ResponseTypeLevel3Html);
    QTest::newRow("level-3 code marker upper case") << "<!-- CODE -->a1 " << int(CVServer::ResponseTypeOther);
    // A retry needs both a level-3 page and a tpw marker, which matches in any case.
    QTest::newRow("level-3 retry") << level3Page("<a href=\"x?a=1&tpw=9\">")
                                   << int(CVServer::ResponseTypeLevel3HtmlRetry);
    QTest::newRow("level-3 retry, TPW upper case")
        << level3Page("&TPW=") << int(CVServer::ResponseTypeLevel3HtmlRetry);
    QTest::newRow("tpw without level-3 page") << "x&tpw=1" << int(CVServer::ResponseTypeOther);
    // The red error may span lines but needs its closing tag, and it loses to a level-3 form while
    // winning over the account-holders text.
    QTest::newRow("red error across lines")
        << "<b style=\"color:red\">Wrong\npassword</b>" << int(CVServer::ResponseTypeErrorHtml);
    QTest::newRow("level-3 form before red error")
        << level3Page("<b style=\"color:red\">x</b>") << int(CVServer::ResponseTypeLevel3Html);
    QTest::newRow("red error before account holders")
        << "<b style=\"color:red\">x</b>" + AccountHoldersOnly << int(CVServer::ResponseTypeErrorHtml);
    QTest::newRow("red error, no closing tag")
        << "<b style=\"color:red\">x" << int(CVServer::ResponseTypeOther);
    QTest::newRow("account holders only")
        << "<html>" + AccountHoldersOnly + "</html>" << int(CVServer::ResponseTypeAccountHoldersOnly);
    QTest::newRow("account holders only, any case")
        << AccountHoldersOnly.toUpper() << int(CVServer::ResponseTypeAccountHoldersOnly);
    QTest::newRow("access key") << key << int(CVServer::ResponseTypeOther);
}

void TestCVServer::responseTypeFor()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(int(CVServer::responseTypeFor(text)), type);
}

void TestCVServer::isAccessKey_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("key");

    // Only lengths from 45 through 111 count as a key.
    QTest::newRow("44") << QString(44, QLatin1Char('k')) << false;
    QTest::newRow("45") << QString(45, QLatin1Char('k')) << true;
    QTest::newRow("111") << QString(111, QLatin1Char('k')) << true;
    QTest::newRow("112") << QString(112, QLatin1Char('k')) << false;
    // A lowercase msg prefix rules out a key, while an uppercase one does not.
    QTest::newRow("msg of key length") << "msg" + QString(60, QLatin1Char('k')) << false;
    QTest::newRow("MSG of key length") << "MSG" + QString(60, QLatin1Char('k')) << true;
}

void TestCVServer::isAccessKey()
{
    QFETCH(QString, answer);
    QFETCH(bool, key);
    QCOMPARE(CVServerLogin::isAccessKey(answer), key);
}

void TestCVServer::dispatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rqu");

    const QString generic = QStringLiteral("fail:Generic Message");
    // A null answer fails with the generic message and leaves every credential untouched.
    QTest::newRow("unknown") << QString() << QStringList{generic} << "z9"
                             << "old";
    // Message lines after the msg header are trimmed and joined with single spaces.
    QTest::newRow("message over lines") << "msg\n  Your account\nis locked \n"
                                        << QStringList{"fail:Your account is locked"} << "z9"
                                        << "old";
    // Without a closing line feed the message is too short and falls back to the error text.
    QTest::newRow("message too short") << "msg\nlocked" << QStringList{"fail:Error : Generic Message"} << "z9"
                                       << "old";
    // A red error page is reported as a 401.
    QTest::newRow("red error") << "<b style=\"color:red\">Bad</b>" << QStringList{"401"} << "z9"
                               << "old";
    QTest::newRow("401") << "401 Authorization Required" << QStringList{"401"} << "z9"
                         << "old";
    // Each data row overwrites the last, so j10 wins, and rqu keeps only the text before its
    // ampersand: q2&x=1 becomes q2.
    QTest::newRow("level-3 table, last row wins") << "code|rec|rqu|rse\na1|r1|q1|s1\nj10|r2|q2&x=1|s2\n"
                                                  << QStringList{"level3:"} << "j10"
                                                  << "q2";
    // A header with no data row clears code and rqu to empty.
    QTest::newRow("level-3 table without data row") << "code|rec|rqu|rse\n"
                                                    << QStringList{"level3:"} << ""
                                                    << "";
    // The code is read after the marker without its trailing space, giving c7, and rqu is cut at
    // the ampersand, giving Q1.
    QTest::newRow("level-3 page") << level3Page() << QStringList{"level3:"} << "c7"
                                  << "Q1";
    QTest::newRow("level-3 retry") << level3Page("&tpw=")
                                   << QStringList{"level3:Authentication : Wrong Level 3"} << "c7"
                                   << "Q1";
    // With no returnUrlId, a confirmation page asks the delegate again.
    QTest::newRow("confirmation without returnUrlId") << ConfirmMarker << QStringList{"again"} << "z9"
                                                      << "old";
    QTest::newRow("account holders only")
        << AccountHoldersOnly
        << QStringList{"fail:This service is only available to holders of a Calvento Bank trading account."}
        << "z9"
        << "old";
    QTest::newRow("answer") << "some text" << QStringList{"answer:some text"} << "z9"
                            << "old";
}

void TestCVServer::dispatch()
{
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    QFETCH(QString, code);
    QFETCH(QString, rqu);

    CVServer server;
    RecordingDelegate delegate;
    server.handleAnswer(text, &delegate);
    QCOMPARE(delegate.calls, calls);
    QCOMPARE(CredentialHolder::instance()->code(), code);
    QCOMPARE(CredentialHolder::instance()->rqu(), rqu);
    // No row may send a confirmation.
    QVERIFY(!server.confirmationSent());
}

// A retry page sets the message; a plain challenge later in the same attempt repeats it until a reset.
void TestCVServer::wrongLevel3MessageStaysForTheAttempt()
{
    CVServer server;
    RecordingDelegate delegate;
    server.handleAnswer(level3Page("&tpw="), &delegate);
    server.handleAnswer(level3Page(), &delegate);
    // Only reset clears the wrong-level-3 message; the third answer gets an empty message.
    server.reset();
    server.handleAnswer(level3Page(), &delegate);
    const QString wrong = QStringLiteral("level3:Authentication : Wrong Level 3");
    QCOMPARE(delegate.calls, QStringList({wrong, wrong, "level3:"}));
}

void TestCVServer::failedAnswerKeepsAHeldKey()
{
    CredentialHolder *holder = CredentialHolder::instance();
    const QString key(60, QLatin1Char('B'));
    // A held key with a status, plus user and password, set up before the failed answer.
    holder->restoreKey(key, QDateTime::currentDateTime());
    holder->setStatus(CredentialHolder::KeyFromSlo);
    holder->setCredentials("user", "secret");

    CVServer server;
    RecordingDelegate delegate;
    server.handleAnswer("<b style=\"color:red\">Wrong password</b>", &delegate);
    QCOMPARE(delegate.calls, QStringList{"401"});
    QCOMPARE(holder->big5(), key);
    // The key survives the failure, but its status changes and user and password are cleared.
    QCOMPARE(holder->status(), int(CredentialHolder::KeyFromKeyEndpoint));
    QVERIFY(holder->user().isEmpty());
    QVERIFY(holder->password().isEmpty());
}

void TestCVServer::requestCompletion_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("answer cut at NUL")
        << QByteArray("msg\nLocked\n\0garbage", 19) << 0 << QStringList{"fail:Locked"};
    // The byte is decoded as Latin-1, so it reads as ö.
    QTest::newRow("Latin-1 answer") << QByteArray("msg\nGel\xf6scht\n") << 0 << QStringList{"fail:Gelöscht"};
    // With error 8 and status 401 the body is ignored and the delegate gets 401.
    QTest::newRow("401") << QByteArray("ignored") << 8 << QStringList{"401"};
    // Error 5 with an empty body ends in the generic failure.
    QTest::newRow("transport error") << QByteArray() << 5 << QStringList{"fail:Generic Message"};
}

void TestCVServer::requestCompletion()
{
    QFETCH(QByteArray, body);
    QFETCH(int, error);
    QFETCH(QStringList, calls);

    CVServer server;
    RecordingDelegate delegate;
    LoginRequest request(QStringLiteral("https://127.0.0.1:1/"), HTTPRequest::Get, QString(), &server,
                         &delegate);
    // The response is handed in directly, with error 8 paired to HTTP status 401 and every other
    // error code to 200.
    request.handleResponse(error, QStringLiteral("error text"), error == 8 ? 401 : 200, body);
    QCOMPARE(delegate.calls, calls);
}

QTEST_GUILESS_MAIN(TestCVServer)
#include "tst_cvserver.moc"
