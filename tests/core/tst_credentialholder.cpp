// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "keystore.h"
#include "settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using Rows = QList<QHash<QString, QString>>;

namespace {

// The key every test here stores and compares: fifty characters, so an empty result can never pass
// for it in the comparisons of file, keyring and holder.
const QString s_key = QString(50, QLatin1Char('k'));

// Builds a level-three page whose cell follows a "<!-- code -->" marker and whose hidden fields
// rec and rse are fixed at "R-17" and "S/9="; only the cell and rqu vary, so each data row tests
// how parseLevel3Html finds the cell and cuts rqu.
QString level3Page(const QString &code, const QString &rqu)
{
    return QStringLiteral("<html><body>\n<form name=\"thirdlevel\" "
                          "action=\"/cgi-bin/CVB/cvt_thirdsecurity/thirdsecurity\" "
                          "method=\"post\">\n<p>Cell <!-- code -->%1\n</p>\n"
                          "<input type=\"hidden\" name=\"rec\" value=\"R-17\"/>\n"
                          "<input type=\"hidden\" name=\"rqu\" value=\"%2\"/>\n"
                          "<input type=\"hidden\" name=\"rse\" value=\"S/9=\"/>\n</form></body></html>")
        .arg(code, rqu);
}

} // namespace

// Runs against the one CredentialHolder instance and a Settings file in a temporary folder; since
// the holder outlives each test function, every test sets the fields it later compares.
class TestCredentialHolder final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
    // The same object for every test, so whatever one test leaves behind is what the next one
    // starts from.
    CredentialHolder *m_holder = CredentialHolder::instance();

    // A fresh QSettings on the same file, so assertions read what reached disk rather than what
    // the Settings object holds in memory.
    QSettings file() const { return QSettings(m_settings->fileName(), QSettings::IniFormat); }

private Q_SLOTS:
    void initTestCase()
    {
        // The process id in the service name keeps this run's keyring entries apart from those of
        // other runs and other test programs.
        KeyStore::setServiceName(
            QStringLiteral("calvento-tst-credentialholder-%1").arg(QCoreApplication::applicationPid()));
        // Created only after the service name is set, so every key this Settings object reads or
        // writes lands under this run's service.
        m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("holder.conf")));
    }

    void cleanupTestCase()
    {
        // Clearing everything removes this run's key from the keyring and the file; it has to
        // happen while the Settings object still exists.
        m_holder->clearCredentials(true);
        m_settings.reset();
    }

    void clearCredentials_data()
    {
        // Whether a key is held before clearing; "all" is passed straight to clearCredentials,
        // while status and keyKept are what must hold afterwards.
        QTest::addColumn<bool>("keyHeld");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("keyKept");
        // A failed attempt (all false) leaves a held key in place and the status at 2; only a
        // logout (all true) drops the key.
        QTest::newRow("failed attempt keeps a held key") << true << false << 2 << true;
        QTest::newRow("failed attempt without a key") << false << false << 0 << false;
        QTest::newRow("logout with a key") << true << true << 0 << false;
        QTest::newRow("logout without a key") << false << true << 0 << false;
    }

    void clearCredentials()
    {
        QFETCH(bool, keyHeld);
        QFETCH(bool, all);
        QFETCH(int, status);
        QFETCH(bool, keyKept);
        // Two days in the past, so a kept date can be told apart from one set to the present by
        // the clearing.
        const QDateTime loginTime = QDateTime::currentDateTime().addDays(-2);
        m_holder->setCredentials(QStringLiteral("user1234"), QStringLiteral("secret"));
        m_holder->setTpw(QStringLiteral("123"));
        // Without a key the holder is emptied explicitly, so the row does not inherit the key of
        // the previous row.
        m_holder->setBig5(keyHeld ? s_key : QString());
        m_holder->setDate(keyHeld ? loginTime : QDateTime());
        m_holder->setStatus(keyHeld ? CredentialHolder::KeyFromSlo : CredentialHolder::NoKey);

        m_holder->clearCredentials(all);

        // User, password and tpw go in every row, whatever happens to the key.
        QCOMPARE(m_holder->user(), QString());
        QCOMPARE(m_holder->password(), QString());
        QCOMPARE(m_holder->tpw(), QString());
        QCOMPARE(m_holder->status(), status);
        QCOMPARE(m_holder->big5(), keyKept ? s_key : QString());
        QCOMPARE(m_holder->date(), keyKept ? loginTime : QDateTime());
        // clearCredentials writes through to the file: Login/big5 is present but empty in every
        // row, so the key never reaches the file in clear, while Login/date follows the kept key.
        const QSettings stored = file();
        QVERIFY(stored.contains(QStringLiteral("Login/big5")));
        QCOMPARE(stored.value(QStringLiteral("Login/big5")).toString(), QString());
        QCOMPARE(stored.value(QStringLiteral("Login/date")).toDateTime(), keyKept ? loginTime : QDateTime());
        // The keyring entry is reached through a KeyStore named by the settings file, and it holds
        // the key exactly when the holder kept it.
        QCOMPARE(KeyStore(m_settings->fileName()).readKey(), keyKept ? s_key : QString());
    }

    void markLoginSuccessDatesTheKey()
    {
        const QDateTime before = QDateTime::currentDateTime();
        // ignoreMessage both keeps the debug line out of the output and fails the test if
        // markLoginSuccess does not log it.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Login success on ")));
        m_holder->markLoginSuccess();
        // One second of slack allows for a stored date coarser than the clock; the upper bound
        // shows the date is the present, not one left from an earlier test.
        QVERIFY(m_holder->date() >= before.addSecs(-1) && m_holder->date() <= QDateTime::currentDateTime());
    }

    void parseLevel3Html_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("expected"); // code, rec, rqu, rse

        // The values set before each parse; rows expecting them show that a page without a valid
        // cell leaves all four fields alone.
        const QStringList previous{"j10", "old-rec", "old-rqu", "old-rse"};
        QTest::newRow("challenge") << level3Page("c7", "Q1") << QStringList{"c7", "R-17", "Q1", "S/9="};
        QTest::newRow("two-digit cell")
            << level3Page("j10", "Q1") << QStringList{"j10", "R-17", "Q1", "S/9="};
        // "&amp;" is the page's ampersand: rqu keeps only the part before it.
        QTest::newRow("rqu keeps its part before the ampersand")
            << level3Page("a1", "first&amp;tpw=") << QStringList{"a1", "R-17", "first", "S/9="};
        QTest::newRow("no code keeps the previous values")
            << QStringLiteral("<html>nothing</html>") << previous;
        // The cell must be a letter a to j with one or two digits: "k5" and "a100" are rejected,
        // while "j10" is accepted.
        QTest::newRow("cell letter beyond j") << level3Page("k5", "Q1") << previous;
        QTest::newRow("three digits") << level3Page("a100", "Q1") << previous;
        // Once a cell is found, fields missing from the page are set empty instead of keeping the
        // previous values.
        QTest::newRow("code without hidden fields")
            << QStringLiteral("<!-- code -->b2 ") << QStringList{"b2", QString(), QString(), QString()};
    }

    void parseLevel3Html()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, expected);
        // Every row starts from the same previous values, so the rows expecting "previous" can
        // prove nothing was touched.
        m_holder->setCode(QStringLiteral("j10"));
        m_holder->setRec(QStringLiteral("old-rec"));
        m_holder->setRqu(QStringLiteral("old-rqu"));
        m_holder->setRse(QStringLiteral("old-rse"));
        m_holder->parseLevel3Html(html);
        QCOMPARE((QStringList{m_holder->code(), m_holder->rec(), m_holder->rqu(), m_holder->rse()}),
                 expected);
    }

    void parseLevel3Table_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Only the last data row counts; its "q2&x=1" gives rqu "q2", cut at the ampersand as on
        // the page.
        QTest::newRow("last of two rows")
            << QStringLiteral("code|rec|rqu|rse\nb3|r1|q1|s1\nd4|r2|q2&x=1|s2\n")
            << QStringList{"d4", "r2", "q2", "s2"};
        // A ",string" suffix on a column name is ignored when the columns are matched.
        QTest::newRow("typed column names")
            << QStringLiteral("code,string|rec,string|rqu|rse\ne5|r|q|s") << QStringList{"e5", "r", "q", "s"};
        // A table without a data row empties all four fields, unlike a page without a cell, which
        // keeps them.
        QTest::newRow("no data row") << QStringLiteral("code|rec|rqu|rse\n")
                                     << QStringList{QString(), QString(), QString(), QString()};
        QTest::newRow("missing columns")
            << QStringLiteral("code|rec\nf6|r") << QStringList{"f6", "r", QString(), QString()};
    }

    void parseLevel3Table()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // Only rqu is set beforehand; the rows expecting an empty rqu show it is overwritten, not
        // kept.
        m_holder->setRqu(QStringLiteral("old"));
        m_holder->parseLevel3Table(text);
        QCOMPARE((QStringList{m_holder->code(), m_holder->rec(), m_holder->rqu(), m_holder->rse()}),
                 expected);
    }

    void dictionariesFromPipeSeparatedString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("expected");
        // The tail of the critical line logged for a skipped line; empty when nothing is logged.
        QTest::addColumn<QString>("parseError"); // what the log says of the line

        QTest::newRow("empty") << QString() << Rows() << QString();
        QTest::newRow("header only") << QStringLiteral("a|b") << Rows() << QString();
        // The text is trimmed before splitting, so the leading blank line and trailing newlines
        // vanish; ",int" drops from the header name, and a line starting with "|" gives an empty
        // first field.
        QTest::newRow("rows, surrounding white space trimmed")
            << QStringLiteral("  \na|b,int\n1|2\n|x\n\n")
            << Rows{{{"a", "1"}, {"b", "2"}}, {{"a", ""}, {"b", "x"}}} << QString();
        // A line with no separator is one field and is dropped without a log.
        QTest::newRow("single field line skipped silently")
            << QStringLiteral("a|b\n1|2\nstray\n3|4")
            << Rows{{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}} << QString();
        // A line with more fields than the header is dropped and logged; the next matching line is
        // still read.
        QTest::newRow("longer line skipped with a log")
            << QStringLiteral("a|b\n1|2|3\n4|5") << Rows{{{"a", "4"}, {"b", "5"}}}
            << QStringLiteral("2 of 5 characters");
        // A header without a separator is a single column, and each line is one field of it.
        QTest::newRow("one column") << QStringLiteral("msg\nhello") << Rows{{{"msg", "hello"}}} << QString();
    }

    void dictionariesFromPipeSeparatedString()
    {
        QFETCH(QString, text);
        QFETCH(Rows, expected);
        QFETCH(QString, parseError);
        // A row with a parse error demands that exact critical line; ignoreMessage fails the test
        // if it is not logged.
        if (!parseError.isEmpty()) {
            const QString message =
                QStringLiteral(
                    "ERROR [CredentialHolder.dictionariesFromPipeSeparatedString] Parse error for line: ") +
                parseError;
            QTest::ignoreMessage(QtCriticalMsg, message.toUtf8().constData());
        }
        QCOMPARE(CredentialHolder::dictionariesFromPipeSeparatedString(text), expected);
    }

    // Settings take their lock and then the holder's; clearing credentials must never hold the holder's
    // lock while it waits for the settings.
    void clearingAndSavingFromTwoThreadsDoNotDeadlock()
    {
        // A held key, so clearCredentials(false) must keep it through every round and the final
        // checks can show it did.
        m_holder->restoreKey(s_key, QDateTime::currentDateTime());
        // The saver writes the login key through Settings fifty times while the main thread sets
        // and clears credentials fifty times, so the two lock orders overlap many times.
        QThread *saver = QThread::create([this] {
            for (int i = 0; i < 50; ++i)
                m_settings->saveLoginKey();
        });
        saver->start();
        for (int i = 0; i < 50; ++i) {
            m_holder->setCredentials(QStringLiteral("user"), QStringLiteral("pw"));
            m_holder->clearCredentials(false);
        }
        // A deadlock shows up as a failed wait after two minutes rather than a hung test run.
        QVERIFY(saver->wait(120000));
        delete saver;
        // After all rounds the key and status 2 remain, as for a failed attempt in
        // clearCredentials_data.
        QCOMPARE(m_holder->status(), 2);
        QCOMPARE(m_holder->big5(), s_key);
    }
};

// No GUI is needed: the holder and settings are driven from a core application.
QTEST_GUILESS_MAIN(TestCredentialHolder)

#include "tst_credentialholder.moc"
