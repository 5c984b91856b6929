// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "keystore.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Set in the child's environment to the path of the settings file it should use.
constexpr auto s_childMode = "CALVENTO_SETTINGS_CHILD";
// Sixty-one characters starting with "K"; tests search the raw file bytes for it to prove the key
// is never stored in clear.
const QString s_key = QStringLiteral("K") + QString(60, QLatin1Char('7'));

// Every getter read into one map by name, with enums turned into their numbers so rows can give
// plain values.
QVariantMap snapshot(const Settings &settings)
{
    return {
        {QStringLiteral("sendSmiRequest"), settings.getSendSmiRequest()},
        {QStringLiteral("localListQuoteKeys"), settings.getLocalListQuoteKeys()},
        {QStringLiteral("mobileId"), settings.getMobileId()},
        {QStringLiteral("pageFolder"), settings.getPageFolder()},
        {QStringLiteral("pageName"), settings.getPageName()},
        {QStringLiteral("moversMarket"), settings.getMoversMarket()},
        {QStringLiteral("newsMarket"), settings.getNewsMarket()},
        {QStringLiteral("newsMultilingual"), settings.getNewsMultilingual()},
        {QStringLiteral("startTab"), qToUnderlying(settings.getStartTab())},
        {QStringLiteral("lastTab"), qToUnderlying(settings.getLastTab())},
        {QStringLiteral("autoRefreshActive"), settings.getAutoRefreshActive()},
        {QStringLiteral("wifiRefreshFrequence"), settings.getWifiRefreshFrequence()},
        {QStringLiteral("g3RefreshFrequence"), settings.getG3RefreshFrequence()},
        {QStringLiteral("quotesSort"), qToUnderlying(settings.getSortAttribute(Tab::Quotes))},
        {QStringLiteral("indicesSort"), qToUnderlying(settings.getSortAttribute(Tab::Indices))},
        {QStringLiteral("currenciesSort"), qToUnderlying(settings.getSortAttribute(Tab::Currencies))},
        {QStringLiteral("searchSort"), qToUnderlying(settings.getSortAttribute(Tab::Search))},
        {QStringLiteral("publicWebHost"), settings.publicWebHost()},
        {QStringLiteral("quoteHost"), settings.quoteHost()},
        {QStringLiteral("quoteHostTls"), settings.quoteHostTls()},
        {QStringLiteral("secureHost"), settings.secureHost()},
        {QStringLiteral("caCertificates"), settings.caCertificates()},
        {QStringLiteral("timeoutSeconds"), settings.timeoutSeconds()},
    };
}

// Checks only the keys a row names and compares them as strings, so true matches "true" and 7
// matches "7"; string lists are compared as lists as well.
void compareFields(const QVariantMap &actual, const QVariantMap &expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // A missing key fails with its name in the message.
        QVERIFY2(actual.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(actual.value(it.key()).toString(), it.value().toString());
        if (it.value().typeId() == QMetaType::QStringList)
            QCOMPARE(actual.value(it.key()).toStringList(), it.value().toStringList());
    }
}

// Empty when the file cannot be opened, as for a file never written.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open is recorded as a test failure, but QVERIFY returns only from this helper and the
// caller goes on.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// An old file: the key still in clear, as the client wrote it before the keyring.
void writeLoginGroup(const QString &path, const QVariant &key, const QVariant &date)
{
    // QSettings writes the values when it is destroyed at the end of the function.
    QSettings store(path, QSettings::IniFormat);
    // An invalid QVariant leaves the key out, so rows can write a key without a date, a date
    // without a key, or neither.
    if (key.isValid())
        store.setValue(QStringLiteral("Login/big5"), key);
    if (date.isValid())
        store.setValue(QStringLiteral("Login/date"), date);
}

// In the child without a keyring, a day-old key in clear must still be restored into the holder
// and, after saveAll, be gone from the file's bytes; exit code 0 only when both hold.
int runWithoutKeyring(const QString &path)
{
    writeLoginGroup(path, s_key, QDateTime::currentDateTime().addDays(-1));
    Settings settings(path);
    CredentialHolder *holder = CredentialHolder::instance();
    const bool restored = holder->status() == CredentialHolder::KeyFromKeyEndpoint && holder->big5() == s_key;
    settings.saveAll();
    const QSettings file(path, QSettings::IniFormat);
    const bool blanked = file.value(QStringLiteral("Login/big5")).toString().isEmpty() &&
                         !readAll(path).contains(s_key.toLatin1());
    return restored && blanked ? 0 : 1;
}

} // namespace

// Each test gets its own file, but the CredentialHolder singleton is shared and must be reset
// where a test depends on it.
class TestSettings final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

    // A new Settings reading m_path; calling it again after a save shows what a restart of the
    // client would read.
    std::unique_ptr<Settings> open() { return std::make_unique<Settings>(m_path); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The process id keeps this run's keyring entries apart from other runs.
        KeyStore::setServiceName(
            QStringLiteral("calvento-tst-settings-%1").arg(QCoreApplication::applicationPid()));
    }

    void init()
    {
        // A counter across all tests and data rows, so no file carries over from one to the next:
        // the first call gives settings-1.conf, the next settings-2.conf.
        static int round = 0;
        m_path = m_dir.filePath(QStringLiteral("settings-%1.conf").arg(++round));
    }

    void freshInstallDefaults()
    {
        const auto settings = open();
        compareFields(snapshot(*settings),
                      {
                          {QStringLiteral("sendSmiRequest"), true},
                          {QStringLiteral("localListQuoteKeys"), QStringList()},
                          {QStringLiteral("mobileId"), QString()},
                          {QStringLiteral("pageFolder"), QStringLiteral("##local##")},
                          {QStringLiteral("pageName"), QString()},
                          {QStringLiteral("newsMultilingual"), true},
                          {QStringLiteral("startTab"), 0},
                          {QStringLiteral("lastTab"), 1},
                          {QStringLiteral("autoRefreshActive"), false},
                          {QStringLiteral("wifiRefreshFrequence"), 7},
                          {QStringLiteral("publicWebHost"), QStringLiteral("127.0.0.1:18080")},
                          {QStringLiteral("quoteHost"), QStringLiteral("127.0.0.1:18081")},
                          {QStringLiteral("quoteHostTls"), QStringLiteral("127.0.0.1:18444")},
                          {QStringLiteral("secureHost"), QStringLiteral("127.0.0.1:18443")},
                          {QStringLiteral("caCertificates"), QString()},
                          {QStringLiteral("timeoutSeconds"), 30},
                      });
        // Status 0 means no key was found for a new file.
        QCOMPARE(CredentialHolder::instance()->status(), 0);
        // Opening a missing file writes nothing; defaults reach disk only on a save.
        QVERIFY(!QFile::exists(m_path));
    }

    void loadRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QVariantMap>("expected");

        // The interval is read only when autoRefreshActive is present, and then a missing interval
        // reads as 0 rather than the default 7.
        QTest::newRow("auto refresh without interval reads the interval as 0")
            << QByteArray("[%General]\nautoRefreshActive=true\n")
            << QVariantMap{{"autoRefreshActive", true}, {"wifiRefreshFrequence", 0}};
        // Without autoRefreshActive the interval in the file is ignored and the default 7 stays.
        QTest::newRow("interval without auto refresh keeps 7")
            << QByteArray("[%General]\nwifiRefreshFrequence=30\n")
            << QVariantMap{{"autoRefreshActive", false}, {"wifiRefreshFrequence", 7}};
        QTest::newRow("both refresh keys")
            << QByteArray("[%General]\nautoRefreshActive=true\nwifiRefreshFrequence=45\n")
            << QVariantMap{{"autoRefreshActive", true}, {"wifiRefreshFrequence", 45}};
        // g3RefreshFrequence is never loaded, so 60 in the file still reads 0.
        QTest::newRow("g3 interval is never read")
            << QByteArray("[%General]\ng3RefreshFrequence=60\n") << QVariantMap{{"g3RefreshFrequence", 0}};
        // moversMarket is read only together with newsMarket; alone it is ignored and both stay 0.
        QTest::newRow("movers market without news market")
            << QByteArray("[Markets]\nmoversMarket=3\n")
            << QVariantMap{{"moversMarket", 0}, {"newsMarket", 0}};
        QTest::newRow("both markets") << QByteArray("[Markets]\nnewsMarket=2\nmoversMarket=3\n")
                                      << QVariantMap{{"moversMarket", 3}, {"newsMarket", 2}};
        // pageFolder needs pageName beside it; alone both keep the local list defaults.
        QTest::newRow("page folder without page name")
            << QByteArray("[Page]\npageFolder=folder7\n")
            << QVariantMap{{"pageFolder", QStringLiteral("##local##")}, {"pageName", QString()}};
        QTest::newRow("both page keys") << QByteArray("[Page]\npageFolder=folder7\npageName=Mine\n")
                                        << QVariantMap{{"pageFolder", "folder7"}, {"pageName", "Mine"}};
        // Text where a number is expected reads as 0: "abc", "x1", "2.5" for an integer attribute,
        // and a garbled variant.
        QTest::newRow("numbers that are text read as 0")
            << QByteArray("[GUI]\nstartTab=abc\n[Sorting]\nquotesSortAttribute=x1\nsearchSortAttribute=2.5\n"
                          "[Markets]\nnewsMarket=@Variant(garbage)\n")
            << QVariantMap{{"startTab", 0}, {"quotesSort", 0}, {"searchSort", 0}, {"newsMarket", 0}};
        // "false" and "0" both read false through QSettings' own conversion.
        QTest::newRow("booleans use the store's conversion")
            << QByteArray("[%General]\nsendSmiRequest=false\n[News]\nnewsMultilingual=0\n")
            << QVariantMap{{"sendSmiRequest", false}, {"newsMultilingual", false}};
        // Only list tabs are accepted as the last tab: 7 is refused and the default 1 stays, while
        // 5 is taken.
        QTest::newRow("a last tab outside the list tabs is ignored")
            << QByteArray("[GUI]\nlastTab=7\n") << QVariantMap{{"lastTab", 1}};
        QTest::newRow("a list tab is the last tab")
            << QByteArray("[GUI]\nlastTab=5\n") << QVariantMap{{"lastTab", 5}};
        // QSettings splits the comma-separated value into a list, and the space before the second
        // key is dropped.
        QTest::newRow("local list keys")
            << QByteArray("[QuoteList]\nlocalListQuoteKeys=CH0012, CH0038\n")
            << QVariantMap{{"localListQuoteKeys", QStringList{"CH0012", "CH0038"}}};
        QTest::newRow("servers from the file")
            << QByteArray(
                   "[Servers]\nquoteHost=quotes.example:81\ncaCertificates=/tmp/ca.pem\ntimeoutSeconds=5\n")
            << QVariantMap{{"quoteHost", "quotes.example:81"},
                           {"secureHost", "127.0.0.1:18443"},
                           {"caCertificates", "/tmp/ca.pem"},
                           {"timeoutSeconds", 5}};
        // A non-numeric time-out keeps its default 30, unlike the numbers in the other groups,
        // which read 0.
        QTest::newRow("a garbled time-out keeps 30")
            << QByteArray("[Servers]\ntimeoutSeconds=soon\n") << QVariantMap{{"timeoutSeconds", 30}};
    }

    void loadRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(QVariantMap, expected);
        writeText(m_path, file);
        compareFields(snapshot(*open()), expected);
    }

    void saveAllRoundTrip()
    {
        {
            // The block ends the Settings object before the file is opened again.
            const auto settings = open();
            settings->setSendSmiRequest(false);
            // "B,2" contains a comma yet must come back as one element.
            settings->setLocalListQuoteKeys({QStringLiteral("A.1"), QStringLiteral("B,2")});
            settings->setMobileId(QStringLiteral("m-42"));
            settings->setPage(QStringLiteral("f1"), QStringLiteral("Page one"));
            settings->setMoversMarket(4);
            settings->setNewsMarket(6);
            settings->setNewsMultilingual(false);
            settings->setStartTab(Tab::Movers);
            settings->setLastTab(Tab::Indices);
            settings->setAutoRefreshActive(true);
            settings->setWifiRefreshFrequence(120);
            settings->setG3RefreshFrequence(300);
            settings->setSortAttribute(Tab::Quotes, SortAttribute::Symbol);
            settings->setSortAttribute(Tab::Indices, SortAttribute::Name);
            settings->setSortAttribute(Tab::Currencies, SortAttribute::ChangePercent);
            settings->setSortAttribute(Tab::Search, SortAttribute::Symbol);
            // ignoreMessage fails the test unless saveAll logs this line.
            QTest::ignoreMessage(QtDebugMsg, "SAVE ALL SETTINGS, SYNC");
            settings->saveAll();
        }
        // Enums come back as numbers: Movers is start tab 3, Indices last tab 4, and Symbol, Name
        // and ChangePercent sort as 1, 2 and 3; g3 reads 0 although 300 was saved, because it is
        // never loaded.
        compareFields(snapshot(*open()), {
                                             {"sendSmiRequest", false},
                                             {"localListQuoteKeys", QStringList{"A.1", "B,2"}},
                                             {"mobileId", "m-42"},
                                             {"pageFolder", "f1"},
                                             {"pageName", "Page one"},
                                             {"moversMarket", 4},
                                             {"newsMarket", 6},
                                             {"newsMultilingual", false},
                                             {"startTab", 3},
                                             {"lastTab", 4},
                                             {"autoRefreshActive", true},
                                             {"wifiRefreshFrequence", 120},
                                             {"g3RefreshFrequence", 0},
                                             {"quotesSort", 1},
                                             {"indicesSort", 2},
                                             {"currenciesSort", 3},
                                             {"searchSort", 1},
                                         });
        const QSettings file(m_path, QSettings::IniFormat);
        // g3RefreshFrequence is still written, under General.
        QCOMPARE(file.value(QStringLiteral("General/g3RefreshFrequence")).toUInt(), 300u);
        // Servers is written only when the file had it; saveAll adds no such group.
        QVERIFY(!file.childGroups().contains(QStringLiteral("Servers")));
    }

    // Every group, key and value format of a file that the released client wrote (a profile of the demo
    // bank, never logged in) comes back as it was; groups kept elsewhere (the window's) stay untouched.
    void fileOfTheReleasedClientIsWrittenBackUnchanged()
    {
        // CALVENTO_SOURCE_DIR points to the source tree, where the sample file lies; the
        // comparison is byte for byte.
        const QByteArray written =
            readAll(QStringLiteral(CALVENTO_SOURCE_DIR "/tests/common/settings-as-main-writes-it.conf"));
        // The sample must hold a group that Settings does not manage, or the test would not show
        // such groups survive.
        QVERIFY(written.contains("[Window]"));
        writeText(m_path, written);
        QTest::ignoreMessage(QtDebugMsg, "SAVE ALL SETTINGS, SYNC");
        open()->saveAll();
        QCOMPARE(readAll(m_path), written);
    }

    // Only setNewsMarket and setSortAttribute write at once; the start tab, mobile id and last tab
    // wait for their save calls.
    void onlySavingSettersWriteAtOnce()
    {
        const auto settings = open();
        settings->setStartTab(Tab::News);
        settings->setMobileId(QStringLiteral("unsaved"));
        settings->setLastTab(Tab::Movers);
        settings->setNewsMarket(5);
        settings->setSortAttribute(Tab::Currencies, SortAttribute::Name);
        {
            const QSettings file(m_path, QSettings::IniFormat);
            QCOMPARE(file.allKeys(), QStringList({QStringLiteral("Markets/newsMarket"),
                                                  QStringLiteral("Sorting/currenciesSortAttribute")}));
        }
        // saveGeneral writes the start tab (News, 2) but not the mobile id; saveLastTab writes the
        // last tab (Movers, 3).
        settings->saveGeneral();
        settings->saveLastTab();
        const QSettings file(m_path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("GUI/startTab")).toInt(), 2);
        QCOMPARE(file.value(QStringLiteral("GUI/lastTab")).toInt(), 3);
        QVERIFY(!file.contains(QStringLiteral("General/mobileId")));
    }

    void sortAttributeTabs_data()
    {
        // Only the four list tabs have a sort attribute.
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<bool>("valid");
        QTest::newRow("quotes") << Tab::Quotes << true;
        QTest::newRow("indices") << Tab::Indices << true;
        QTest::newRow("currencies") << Tab::Currencies << true;
        QTest::newRow("search") << Tab::Search << true;
        QTest::newRow("news") << Tab::News << false;
        QTest::newRow("movers") << Tab::Movers << false;
        QTest::newRow("none") << Tab::None << false;
    }

    void sortAttributeTabs()
    {
        QFETCH(Tab, tab);
        QFETCH(bool, valid);
        const auto settings = open();
        // An invalid tab is reported once by each of the three calls.
        if (!valid) {
            QTest::ignoreMessage(QtDebugMsg, "[Settings : setSortAttribute] : Invalid tab!");
            QTest::ignoreMessage(QtDebugMsg, "[Settings : getSortAttribute] : Invalid tab!");
            QTest::ignoreMessage(QtDebugMsg, "[Settings : saveSortAttribute] : Invalid tab!");
        }
        settings->setSortAttribute(tab, SortAttribute::ChangePercent);
        // For an invalid tab nothing is stored and the getter answers Manual.
        QCOMPARE(settings->getSortAttribute(tab),
                 valid ? SortAttribute::ChangePercent : SortAttribute::Manual);
        settings->saveSortAttribute(tab);
        // Saving for an invalid tab writes nothing, so the file is never created.
        QCOMPARE(QFile::exists(m_path), valid);
        // A reopened file gives back the saved attribute.
        if (valid)
            QCOMPARE(open()->getSortAttribute(tab), SortAttribute::ChangePercent);
    }

    void lastTabKeepsOnlyListTabs()
    {
        const auto settings = open();
        // Settings and None are refused, so Currencies, the last accepted value, stays.
        settings->setLastTab(Tab::Currencies);
        settings->setLastTab(Tab::Settings);
        settings->setLastTab(Tab::None);
        QCOMPARE(settings->getLastTab(), Tab::Currencies);
    }

    // Every start saves the tab it shows; the file is rewritten only when that is not the stored tab.
    void savingTheStoredLastTabLeavesTheFileAlone()
    {
        // The comment survives only as long as the file is not rewritten.
        const QByteArray text("; kept\n[GUI]\nlastTab=2\n");
        writeText(m_path, text);
        const auto settings = open();
        // News, 2, is the stored value, so the save leaves the file alone and the comment line
        // with it.
        settings->setLastTab(Tab::News);
        settings->saveLastTab();
        QCOMPARE(readAll(m_path), text);
        // Movers, 3, differs from the stored tab, so the file is rewritten.
        settings->setLastTab(Tab::Movers);
        settings->saveLastTab();
        QCOMPARE(QSettings(m_path, QSettings::IniFormat).value(QStringLiteral("GUI/lastTab")).toInt(), 3);
    }

    void defaultFlagReturnsResetDefaults()
    {
        const auto settings = open();
        settings->setStartTab(Tab::Indices);
        settings->setNewsMultilingual(false);
        settings->setAutoRefreshActive(true);
        settings->setWifiRefreshFrequence(60);
        settings->setG3RefreshFrequence(15);
        // The true flag returns the default whatever was set: Tab::None, multilingual news on, no
        // auto refresh, interval 7, g3 0.
        QCOMPARE(settings->getStartTab(true), Tab::None);
        QCOMPARE(settings->getNewsMultilingual(true), true);
        QCOMPARE(settings->getAutoRefreshActive(true), false);
        QCOMPARE(settings->getWifiRefreshFrequence(true), 7u);
        QCOMPARE(settings->getG3RefreshFrequence(true), 0u);
        // Without the flag the set value is still there: asking for defaults changes nothing.
        QCOMPARE(settings->getStartTab(), Tab::Indices);
    }

    void resetSavesDefaultsButKeepsSmiFlagAndServers()
    {
        // A file with values that reset must overwrite and values it must keep.
        writeText(m_path, "[%General]\nmobileId=old-id\nsendSmiRequest=false\n[GUI]\nstartTab=3\n"
                          "[Servers]\nquoteHost=quotes.example\n");
        const auto settings = open();
        // A key held before reset, so the test can show reset drops it.
        CredentialHolder::instance()->restoreKey(s_key, QDateTime::currentDateTime());
        QTest::ignoreMessage(QtDebugMsg, "SAVE ALL SETTINGS, SYNC");
        // reset(true) drops the key (status 0, empty key, null date) and saves the defaults:
        // mobileId is written empty, startTab 0, while sendSmiRequest false and the Servers group
        // survive.
        settings->reset(true);
        QCOMPARE(CredentialHolder::instance()->status(), 0);
        QCOMPARE(CredentialHolder::instance()->big5(), QString());
        QVERIFY(CredentialHolder::instance()->date().isNull());
        const QSettings file(m_path, QSettings::IniFormat);
        QVERIFY(file.contains(QStringLiteral("General/mobileId")));
        QCOMPARE(file.value(QStringLiteral("General/mobileId")).toString(), QString());
        QCOMPARE(file.value(QStringLiteral("General/sendSmiRequest")).toBool(), false);
        QCOMPARE(file.value(QStringLiteral("GUI/startTab")).toInt(), 0);
        QCOMPARE(file.value(QStringLiteral("Servers/quoteHost")).toString(),
                 QStringLiteral("quotes.example"));
        // A restart reads the host reset kept.
        QCOMPARE(open()->quoteHost(), QStringLiteral("quotes.example"));
    }

    void loginKeyAge_data()
    {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<bool>("loaded");
        // Seconds in a day; each row's age subtracts from the present, and a negative age is a
        // date in the future.
        constexpr qint64 day = 24 * 60 * 60;
        QTest::newRow("just now") << qint64(0) << true;
        QTest::newRow("29 days ago") << 29 * day << true;
        // A key a minute short of thirty days still loads, one of exactly thirty days does not;
        // dates ahead are accepted up to somewhere between 29 and 31 days.
        QTest::newRow("almost 30 days ago") << 30 * day - 60 << true;
        QTest::newRow("30 days ago") << 30 * day << false;
        QTest::newRow("29 days ahead") << -29 * day << true;
        QTest::newRow("31 days ahead") << -31 * day << false;
    }

    void loginKeyAge()
    {
        QFETCH(qint64, ageSeconds);
        QFETCH(bool, loaded);
        // The key sits in the keyring under the file's path, and the file holds only an empty
        // Login/big5 and the date.
        QVERIFY(KeyStore(m_path).writeKey(s_key));
        writeLoginGroup(m_path, QString(), QDateTime::currentDateTime().addSecs(-ageSeconds));
        // A loaded key is announced with this debug line; ignoreMessage demands it.
        if (loaded)
            QTest::ignoreMessage(QtDebugMsg, "Loaded Big5");
        const auto settings = open();
        CredentialHolder *holder = CredentialHolder::instance();
        // A loaded key gives status 2, with its value and a valid date; otherwise everything stays
        // empty.
        QCOMPARE(holder->status(), loaded ? 2 : 0);
        QCOMPARE(holder->big5(), loaded ? s_key : QString());
        QCOMPARE(holder->date().isValid(), loaded);
    }

    void loginKeyMissingOrUndated_data()
    {
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<bool>("notFoundLogged");
        // The first three rows log that no key was found; a garbled date and a key lost from the
        // keyring log nothing of that kind, yet load no key either.
        QTest::newRow("no login group") << QVariant() << QVariant() << true;
        QTest::newRow("key without date") << QVariant(QString()) << QVariant() << true;
        QTest::newRow("date without key") << QVariant() << QVariant(QDateTime::currentDateTime()) << true;
        QTest::newRow("garbled date")
            << QVariant(QString()) << QVariant(QStringLiteral("yesterday")) << false;
        QTest::newRow("dated, but the keyring lost the key")
            << QVariant(QString()) << QVariant(QDateTime::currentDateTime()) << false;
    }

    void loginKeyMissingOrUndated()
    {
        QFETCH(QVariant, key);
        QFETCH(QVariant, date);
        QFETCH(bool, notFoundLogged);
        writeLoginGroup(m_path, key, date);
        if (notFoundLogged)
            QTest::ignoreMessage(QtDebugMsg, "[LoadSettings] : Big5's not found!");
        // The Settings object is dropped at once: loading happens in its constructor, and that is
        // all this test needs.
        open();
        QCOMPARE(CredentialHolder::instance()->status(), 0);
        QCOMPARE(CredentialHolder::instance()->big5(), QString());
    }

    void keyGoesToKeyringNeverToFile()
    {
        {
            const auto settings = open();
            CredentialHolder *holder = CredentialHolder::instance();
            // A fresh login: key, success date and status set in the holder before saveAll.
            holder->setBig5(s_key);
            holder->markLoginSuccess();
            holder->setStatus(CredentialHolder::KeyFromSlo);
            settings->saveAll();
        }
        // The raw bytes never hold the key, whatever form QSettings would give it.
        QVERIFY(!readAll(m_path).contains(s_key.toLatin1()));
        const QSettings file(m_path, QSettings::IniFormat);
        // The file keeps an empty Login/big5 and a valid date; the key itself is only in the
        // keyring.
        QVERIFY(file.contains(QStringLiteral("Login/big5")));
        QVERIFY(file.value(QStringLiteral("Login/date")).toDateTime().isValid());
        QCOMPARE(KeyStore(m_path).readKey(), s_key);

        // A restart restores the key from the keyring with status 2.
        const auto restarted = open();
        QCOMPARE(CredentialHolder::instance()->status(), 2);
        QCOMPARE(CredentialHolder::instance()->big5(), s_key);
    }

    void oldKeyInFileMovesToKeyring_data()
    {
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<bool>("restored");
        // Three days is inside the thirty-day limit of loginKeyAge; forty is beyond it.
        QTest::newRow("valid key") << 3 << true;
        QTest::newRow("expired key") << 40 << false;
    }

    void oldKeyInFileMovesToKeyring()
    {
        QFETCH(int, ageDays);
        QFETCH(bool, restored);
        writeLoginGroup(m_path, s_key, QDateTime::currentDateTime().addDays(-ageDays));
        const auto settings = open();
        // Blanked at once, before any save of the client.
        QVERIFY(!readAll(m_path).contains(s_key.toLatin1()));
        // The date stays in the file; only the key is blanked.
        QVERIFY(QSettings(m_path, QSettings::IniFormat)
                    .value(QStringLiteral("Login/date"))
                    .toDateTime()
                    .isValid());
        QCOMPARE(CredentialHolder::instance()->status(), restored ? 2 : 0);
        QCOMPARE(CredentialHolder::instance()->big5(), restored ? s_key : QString());
        // A valid key is moved into the keyring under the file's path.
        if (restored)
            QCOMPARE(KeyStore(m_path).readKey(), s_key);
        settings->saveAll();
        // Saving later does not bring the key back into the file.
        QVERIFY(!readAll(m_path).contains(s_key.toLatin1()));
    }

    void withoutKeyringTheKeyStaysInMemory()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child mode carries the file path the child will use.
        environment.insert(QString::fromLatin1(s_childMode), m_path);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=/nonexistent/calvento-no-bus"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray errors = child.readAllStandardError();
        QCOMPARE(child.exitCode(), 0);
        // The warning about keeping the key in memory comes exactly once, and no line shows the
        // key.
        QCOMPARE(errors.count("kept in memory only"), 1);
        QVERIFY(!errors.contains(s_key.toLatin1()));
    }

    void clearLoginKeyEmptiesFileAndKeyring()
    {
        const auto settings = open();
        CredentialHolder *holder = CredentialHolder::instance();
        holder->setCredentials(QStringLiteral("user1234"), QStringLiteral("pw"));
        holder->restoreKey(s_key, QDateTime::currentDateTime());
        // saveLoginKey puts the key held in the holder into the keyring.
        settings->saveLoginKey();
        QCOMPARE(KeyStore(m_path).readKey(), s_key);

        // clearLoginKey logs out fully: status 0, user empty, file key blanked, date removed and
        // keyring emptied.
        settings->clearLoginKey();
        QCOMPARE(holder->status(), 0);
        QCOMPARE(holder->user(), QString());
        const QSettings file(m_path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Login/big5")).toString(), QString());
        QVERIFY(file.value(QStringLiteral("Login/date")).toDateTime().isNull());
        QCOMPARE(KeyStore(m_path).readKey(), QString());
        // With status 0 any folder shows "local_list", as the pageDisplayName rows show.
        QCOMPARE(open()->getPageDisplayName(), QStringLiteral("local_list"));
    }

    void damagedFileIsCopiedBeforeAnyWrite()
    {
        // The first group header lacks its "]", so the file does not parse, yet the valid line
        // lastTab=3 still reads as Movers.
        const QByteArray damaged("[General\nmobileId=5\n[GUI]\nlastTab=3\n");
        writeText(m_path, damaged);
        const auto settings = open();
        QCOMPARE(settings->getLastTab(), Tab::Movers);
        // The damaged file is copied on opening, beside it, under its name with ".damaged-" and a
        // suffix.
        const QString copy = settings->damagedFileCopy();
        QVERIFY(copy.startsWith(m_path + QStringLiteral(".damaged-")));
        QCOMPARE(readAll(copy), damaged);

        settings->setNewsMarket(2);
        settings->saveAll();
        // A later save leaves the copy as it was, and the file gets the new value.
        QCOMPARE(readAll(copy), damaged);
        QCOMPARE(QSettings(m_path, QSettings::IniFormat).value(QStringLiteral("Markets/newsMarket")).toInt(),
                 2);
        // The file parses again, so the next start keeps no further copy.
        QCOMPARE(open()->damagedFileCopy(), QString());
        // Exactly one copy exists after both opens.
        QCOMPARE(QDir(m_dir.path())
                     .entryList({QFileInfo(m_path).fileName() + QStringLiteral(".damaged-*")})
                     .size(),
                 1);
    }

    void soundFileIsNotCopied()
    {
        // A file that parses is saved without any copy.
        writeText(m_path, "[GUI]\nlastTab=2\n");
        open()->saveAll();
        QCOMPARE(QDir(m_dir.path()).entryList({QFileInfo(m_path).fileName() + QStringLiteral(".damaged-*")}),
                 QStringList());
    }

    void pageDisplayName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        // Only a folder other than "##local##" with a nonzero status shows the page's name;
        // otherwise the local list is shown.
        QTest::newRow("local list, logged out") << "##local##" << 0 << "local_list";
        QTest::newRow("local list, logged in") << "##local##" << 2 << "local_list";
        QTest::newRow("personal page, logged out") << "f9" << 0 << "local_list";
        QTest::newRow("personal page, logged in") << "f9" << 1 << "My page";
    }

    void pageDisplayName()
    {
        QFETCH(QString, folder);
        QFETCH(int, status);
        QFETCH(QString, expected);
        const auto settings = open();
        settings->setPage(folder, QStringLiteral("My page"));
        CredentialHolder::instance()->setStatus(status);
        QCOMPARE(settings->getPageDisplayName(), expected);
        // Status back to 0, so later tests start logged out.
        CredentialHolder::instance()->setStatus(0);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // The child gets the file path from its environment and runs without the tests.
    if (qEnvironmentVariableIsSet(s_childMode))
        return runWithoutKeyring(qEnvironmentVariable(s_childMode));
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
