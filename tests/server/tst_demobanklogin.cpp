// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every path of the login against the demo bank over HTTPS: keys, refusals, level-3 challenges, password
// confirmation and logout.
#include "demoserver.h"
#include "serverfetch.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Compiles the pattern with DotMatchesEverythingOption so a capture can span line breaks, and
// returns group 1 of the first match, or an empty string when nothing matches. The bytes go
// through fromLatin1, so each byte becomes exactly one character.
QString firstCapture(const QByteArray &text, const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
        .match(QString::fromLatin1(text))
        .captured(1);
}

// Treats a body as a key only if its length is 45 to 111 bytes inclusive and it is purely ASCII
// letters and digits. The "msg" test is needed because an alphanumeric body such as "msgABC…"
// would otherwise pass the pattern.
bool isKey(const QByteArray &body)
{
    return body.size() >= 45 && body.size() <= 111 && !body.startsWith("msg") &&
           QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$")).match(QString::fromLatin1(body)).hasMatch();
}

// Holds the four values of one level-3 challenge. code is what level3Code turns into the expected
// answer, and submitCode sends rec, rqu and rse back unchanged.
struct Challenge
{
    QString code;
    QString rec;
    QString rqu;
    QString rse;
};

// Reads a level-3 challenge the way the client does (HTML form or pipe table).
Challenge readChallenge(const QByteArray &body)
{
    Challenge c;
    // In the pipe table the first line is the header and only the last line is read. If that line
    // does not split into exactly four fields, every member stays empty.
    if (body.startsWith("code|rec|rqu|rse\n")) {
        const QList<QByteArray> lines = body.trimmed().split('\n');
        const QList<QByteArray> f = lines.last().split('|');
        if (f.size() == 4) {
            c = {QString::fromLatin1(f[0]), QString::fromLatin1(f[1]), QString::fromLatin1(f[2]),
                 QString::fromLatin1(f[3])};
        }
    } else {
        // code must be a letter from a to j followed by one or two digits and then whitespace. The
        // hidden inputs are taken only when their value contains no whitespace.
        c.code = firstCapture(body, QStringLiteral("<!-- code -->([abcdefghij]\\d{1,2})\\s"));
        c.rec = firstCapture(body, QStringLiteral("<input type=\"hidden\" name=\"rec\" value=\"(\\S+)\"/>"));
        c.rqu = firstCapture(body, QStringLiteral("<input type=\"hidden\" name=\"rqu\" value=\"(\\S+)\"/>"));
        c.rse = firstCapture(body, QStringLiteral("<input type=\"hidden\" name=\"rse\" value=\"(\\S+)\"/>"));
    }
    // Keeps the text before the first '&', so "abc&tpw=1" becomes "abc". submitCode then starts
    // its body with a single bare rqu value. A value without '&' is kept whole.
    c.rqu = c.rqu.section(QLatin1Char('&'), 0, 0);
    return c;
}

} // namespace

// All slots share one DemoServer, so state the server keeps, such as spent challenges, the
// one-time confirmation and revoked keys, carries over from one slot to the next in declaration
// order.
class TestDemoBankLogin : public QObject
{
    Q_OBJECT

private:
    DemoServer m_server;
    // m_fetch is declared after m_server, so it is built after it and can take the server's CA
    // certificates. Swapping the two declarations would read from a server that is not yet
    // constructed.
    ServerFetch m_fetch{m_server.caCertificates()};

    QUrl keyEndpoint() const
    {
        return QUrl(QStringLiteral("https://%1/mobile/Big5.action?&mid=1&mobile=zivod&version=21.3")
                        .arg(m_server.quoteHostTls()));
    }
    QUrl premiumEndpoint() const
    {
        return QUrl(
            QStringLiteral("https://%1/cvb_core/PremiumCtrl?commandName=getSLO&l=fr&mid=1&mobile=zivod"
                           "&version=21.3")
                .arg(m_server.secureHost()));
    }
    QUrl secure(const QString &path) const
    {
        return QUrl(QStringLiteral("https://") + m_server.secureHost() + path);
    }
    // Sends a GET with an empty second argument and the user's name and password as UTF-8
    // credentials.
    ServerFetch::Reply loginAt(const QUrl &endpoint, const DemoServer::User &user)
    {
        return m_fetch.get(endpoint, {}, user.name.toUtf8(), user.password.toUtf8());
    }
    // Checks that a key is usable by sending "big5=" plus the key to the plain-HTTP key path. Only
    // status 200 counts, so a refusal and a transport error both give false.
    bool keyWorks(const QByteArray &key)
    {
        return m_fetch
                   .get(QUrl(QStringLiteral("http://%1/mobile/Big5.action").arg(m_server.quoteHost())),
                        "big5=" + key)
                   .status == 200;
    }
    // The body starts with the bare rqu value and then adds tpw, rec and rse. arg() inserts the
    // values without percent-encoding, and toLatin1 turns the result into bytes.
    ServerFetch::Reply submitCode(const Challenge &c, const QString &code)
    {
        return m_fetch.post(
            secure(QStringLiteral("/cgi-bin/CVB/cvt_thirdsecurity/thirdsecurity")),
            QStringLiteral("%1&tpw=%2&rec=%3&rse=%4").arg(c.rqu, code, c.rec, c.rse).toLatin1());
    }

private Q_SLOTS:
    // Fails the whole run at the start, with the server's own error text, instead of letting every
    // slot fail on its own.
    void initTestCase() { QVERIFY2(m_server.isRunning(), qPrintable(m_server.errorString())); }

    // Each row chooses a demo user by path, whether to log in at getSLO or at the key endpoint,
    // and the kind of first answer expected. The "key-endpoint" user is refused at getSLO yet
    // receives a key at the key endpoint.
    void firstAnswer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("premium");
        QTest::addColumn<QString>("expected");
        QTest::newRow("getSLO gives the key") << "premium" << true << "key";
        QTest::newRow("getSLO refuses") << "key-endpoint" << true << "401";
        QTest::newRow("key endpoint after refusal") << "key-endpoint" << false << "key";
        QTest::newRow("key endpoint") << "direct" << false << "key";
        QTest::newRow("locked") << "locked" << false << "msg";
        QTest::newRow("holders only") << "holders-only" << false << "holders";
        QTest::newRow("red error") << "red-error" << false << "red";
        QTest::newRow("level-3 form") << "level3-html" << false << "form";
        QTest::newRow("level-3 table") << "level3-table" << false << "table";
        QTest::newRow("confirmation") << "confirm-once" << false << "confirm";
    }
    void firstAnswer()
    {
        QFETCH(QString, path);
        QFETCH(bool, premium);
        QFETCH(QString, expected);
        const DemoServer::User user = DemoServer::user(path);
        // An empty name means DemoServer::user does not know the path, which would make the row
        // test nothing.
        QVERIFY(!user.name.isEmpty());
        const auto reply = loginAt(premium ? premiumEndpoint() : keyEndpoint(), user);
        // A refusal carries no body to classify, so the slot ends here.
        if (expected == QLatin1String("401")) {
            QCOMPARE(reply.status, 401);
            QVERIFY(reply.body.contains("401 Authorization Required"));
            return;
        }
        QCOMPARE(reply.status, 200);
        const QByteArray &b = reply.body;
        if (expected == QLatin1String("key")) {
            QVERIFY2(isKey(b), b.constData());
            QVERIFY(keyWorks(b));
        } else if (expected == QLatin1String("msg")) {
            // "msg\nA\nB" splits into three parts, so a message needs the marker line plus at
            // least two more lines.
            QVERIFY(b.startsWith("msg\n") && b.split('\n').size() >= 3);
        } else if (expected == QLatin1String("holders")) {
            QVERIFY(b.contains(
                "<b>You have selected a service accessible only to holders of a Calvento Bank trading "
                "account.</b>"));
        } else if (expected == QLatin1String("red")) {
            QVERIFY(!firstCapture(b, QStringLiteral("<b style=\"color:red\">(.*)</b>")).isEmpty());
        } else if (expected == QLatin1String("form")) {
            QVERIFY(b.contains(
                "<form name=\"thirdlevel\" action=\"/cgi-bin/CVB/cvt_thirdsecurity/thirdsecurity\" "
                "method=\"post\">"));
            // "&tpw=" only appears in the form sent after a wrong code, so the first form must not
            // contain it.
            QVERIFY(!b.contains("&tpw="));
            const Challenge c = readChallenge(b);
            // submitCode needs all four values, so a form missing any one of them could not be
            // answered.
            QVERIFY(!c.code.isEmpty() && !c.rec.isEmpty() && !c.rqu.isEmpty() && !c.rse.isEmpty());
        } else if (expected == QLatin1String("table")) {
            QVERIFY(b.startsWith("code|rec|rqu|rse\n"));
            QVERIFY(!readChallenge(b).code.isEmpty());
        } else if (expected == QLatin1String("confirm")) {
            QVERIFY(b.contains("<!-- confirm_password -->"));
            QVERIFY(!firstCapture(b, QStringLiteral("name=\"returnUrlId\" value=\"(\\S+)\"")).isEmpty());
        }
    }

    void wrongCredentials_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("wrong password") << QByteArray("demo") << QByteArray("nope");
        QTest::newRow("unknown user") << QByteArray("nobody12") << QByteArray("demo");
        QTest::newRow("no credentials") << QByteArray() << QByteArray();
    }
    void wrongCredentials()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        // Both endpoints must refuse the same bad credentials in the same way.
        for (const QUrl &endpoint : {keyEndpoint(), premiumEndpoint()}) {
            const auto reply = m_fetch.get(endpoint, {}, user, password);
            QCOMPARE(reply.status, 401);
            QVERIFY(reply.body.contains("401 Authorization Required"));
        }
    }

    void level3_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("form") << "level3-html";
        QTest::newRow("table") << "level3-table";
    }
    void level3()
    {
        QFETCH(QString, path);
        const DemoServer::User user = DemoServer::user(path);
        const Challenge first = readChallenge(loginAt(keyEndpoint(), user).body);
        // The server computes the right answer for this user and challenge code, and it is always
        // three characters long.
        const QString right = m_server.level3Code(user.name, first.code);
        QCOMPARE(right.size(), 3);

        // A wrong code brings a new challenge; the HTML one says so with "&tpw=".
        const QString wrong = right == QLatin1String("000") ? QStringLiteral("001") : QStringLiteral("000");
        // A wrong answer still returns 200; it is the body that carries the new challenge.
        const auto retry = submitCode(first, wrong);
        QCOMPARE(retry.status, 200);
        if (path == QLatin1String("level3-html")) {
            QVERIFY(retry.body.contains("&tpw=") && retry.body.contains("<!-- code -->"));
        } else {
            QVERIFY(retry.body.startsWith("code|rec|rqu|rse\n"));
        }
        const Challenge second = readChallenge(retry.body);
        // A new challenge is recognised by a different rqu value.
        QVERIFY(second.rqu != first.rqu);
        // The spent challenge is not accepted again, even with the right code.
        QVERIFY(submitCode(first, right).body.contains("Sorry, your request was not processed"));

        // Answering the second challenge correctly ends the login with a key, which must also be
        // usable.
        const auto done = submitCode(second, m_server.level3Code(user.name, second.code));
        QVERIFY2(isKey(done.body), done.body.constData());
        QVERIFY(keyWorks(done.body));
    }

    void level3GivesUpAfterThreeWrongCodes_data()
    {
        QTest::addColumn<bool>("newLogins");
        QTest::newRow("one challenge after another") << false;
        // A client that gives up after a wrong code and logs in again reaches the end as well.
        QTest::newRow("a new login each time") << true;
    }
    void level3GivesUpAfterThreeWrongCodes()
    {
        QFETCH(bool, newLogins);
        const DemoServer::User user = DemoServer::user(QStringLiteral("level3-table"));
        // The code chosen is "999" unless the right answer happens to be "999", in which case
        // "998" is sent, so every attempt is wrong.
        QByteArray body = loginAt(keyEndpoint(), user).body;
        for (int i = 0; i < 3; ++i) {
            // With newLogins, the second and third attempts start from a fresh login. Reaching
            // "msg" at the end then shows the server counts wrong codes per user across logins,
            // not per challenge.
            if (newLogins && i > 0)
                body = loginAt(keyEndpoint(), user).body;
            const Challenge c = readChallenge(body);
            QVERIFY(!c.rqu.isEmpty());
            const QString right = m_server.level3Code(user.name, c.code);
            body =
                submitCode(c, right == QLatin1String("999") ? QStringLiteral("998") : QStringLiteral("999"))
                    .body;
        }
        // After three wrong codes the server answers with a message instead of another challenge.
        QVERIFY(body.startsWith("msg\n"));
    }

    void confirmation()
    {
        const DemoServer::User user = DemoServer::user(QStringLiteral("confirm-once"));
        const QString confirmPath = QStringLiteral(
            "/cvb_retail/SecurityCtrl?commandName=confirmPasswd&mid=1&mobile=zivod&version=21.3");
        // Pulls the returnUrlId that the confirmation form must post back; it is empty when the
        // page has none.
        const auto returnId = [](const QByteArray &page) {
            return firstCapture(page, QStringLiteral("name=\"returnUrlId\" value=\"(\\S+)\""));
        };
        QString id = returnId(loginAt(keyEndpoint(), user).body);
        QVERIFY(!id.isEmpty());

        // A wrong password brings the confirmation page again, with a new id.
        const auto again =
            m_fetch.post(secure(confirmPath), ("returnUrlId=" + id + "&phase=send&password=x").toLatin1(),
                         user.name.toUtf8(), user.password.toUtf8());
        QVERIFY(again.body.contains("<!-- confirm_password -->"));
        const QString next = returnId(again.body);
        // The id must change after each attempt, so an old id cannot be reused.
        QVERIFY(!next.isEmpty() && next != id);

        // The real password is percent-encoded so characters such as '&' or '+' reach the server
        // intact inside the form body.
        const auto confirmed =
            m_fetch.post(secure(confirmPath),
                         QByteArray("returnUrlId=" + next.toLatin1() +
                                    "&phase=send&password=" + QUrl::toPercentEncoding(user.password)),
                         user.name.toUtf8(), user.password.toUtf8());
        QVERIFY2(isKey(confirmed.body), confirmed.body.constData());
        // Once is enough in a run.
        QVERIFY(isKey(loginAt(keyEndpoint(), user).body));
    }

    void logoutRevokesKeys()
    {
        const DemoServer::User user = DemoServer::user(QStringLiteral("premium"));
        // The key comes from the premium user's getSLO login and must work before logout.
        const QByteArray key = loginAt(premiumEndpoint(), user).body;
        QVERIFY(keyWorks(key));
        const auto bye = m_fetch.get(secure(QStringLiteral("/cgi-bin/cvb_logout/cvb_logout")), {},
                                     user.name.toUtf8(), user.password.toUtf8());
        QCOMPARE(bye.status, 200);
        // The same key must fail once the logout answered 200.
        QVERIFY(!keyWorks(key));
    }
};

// Runs the slots under a non-GUI application, which is enough for the sockets and network access
// used here.
QTEST_GUILESS_MAIN(TestDemoBankLogin)
#include "tst_demobanklogin.moc"
