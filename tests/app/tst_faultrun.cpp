// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// Minutes of simulated use against a demo bank that misbehaves: the refresh thread of a logged-in customer
// keeps the quote list screens up to date while the bank answers late, with server errors, with cut-off
// bodies, or drops and resets connections, for every list or for one endpoint. Throughout, the GUI thread
// must keep running, the screens must keep the last good prices, and the settings file must keep the local
// list and the preferences; once the faults stop, fresh prices must come back within a few refreshes.
//
// The run lasts about three minutes; CALVENTO_FAULT_RUN_SECONDS sets another length.
#include "credentialholder.h"
#include "cvwidget.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "networkcontroller.h"
#include "quote.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "settings.h"
#include "viewdispatcher.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

constexpr int RefreshSeconds = 1;
constexpr int TimeoutSeconds = 2;
constexpr int DefaultRunSeconds = 150;
// Far beyond any time-out of the client: only a hang takes this long.
constexpr qint64 HangMs = 10000;

std::atomic<int> s_refreshCycles = 0;
QtMessageHandler s_previousHandler = nullptr;

// Counts the refresh loop's cycles and keeps the client's trace lines out of the test output.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("--- REFRESHING ---"))
        ++s_refreshCycles;
    // Debug traces, and the line every refresh without a skip request logs by design.
    if (type == QtDebugMsg || message.endsWith(QLatin1String("nSkipWait < 0")))
        return;
    s_previousHandler(type, context, message);
}

// What a list holds: key -> price and time, and whether every row is a real quote.
struct Snapshot
{
    QMap<QString, QString> prices;
    int size = 0;
    QString problem;
};

Snapshot snapshot(const QuoteList *list)
{
    Snapshot shot;
    // One hold for the whole walk: the refresh thread may clear and refill the list between two calls.
    list->lock();
    shot.size = list->size();
    for (int i = 0; i < shot.size; ++i) {
        const Quote *quote = list->data(i);
        bool number = false;
        // Prices come formatted, with ' between thousands.
        QString(quote->last()).remove(QLatin1Char('\'')).toDouble(&number);
        if (quote->key().isEmpty() || quote->symbol().isEmpty() || !number) {
            shot.problem = QStringLiteral("row %1 is no quote: key '%2' symbol '%3' last '%4'")
                               .arg(i)
                               .arg(quote->key(), quote->symbol(), quote->last());
            break;
        }
        shot.prices.insert(quote->key(), quote->last() + QLatin1Char('@') + quote->lastTime());
    }
    list->unlock();
    return shot;
}

// Decodes a stored list with the list's own reader; -1 when the stream is damaged.
int storedQuoteCount(const QSettings &store, ListId screen)
{
    const QByteArray bytes =
        store.value(QStringLiteral("Data/quoteList%1").arg(qToUnderlying(screen))).toByteArray();
    QuoteList list;
    QDataStream in(bytes);
    const int count = list.readFrom(in);
    return in.status() == QDataStream::Ok ? count : -1;
}

} // namespace

class TestFaultRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void refreshSurvivesAFaultyBank();

private:
    enum class Expect {
        Fresh,  // the shown list keeps being refreshed
        Frozen, // every refresh of the shown list fails: it keeps its last good prices
        Mixed,  // some refreshes fail
    };
    struct Phase
    {
        QString name;
        Tab tab = Tab::Quotes;
        DemoServer::Fault fault;
        Expect expect = Expect::Fresh;
        double weight = 1;
        std::optional<ListId> frozenList; // a list the fault spoils while another tab is shown
    };

    void sample();
    void checkStore();
    void show(Tab tab);
    QuoteWidget *screen() const { return m_fixture.current<QuoteWidget>(); }
    void runPhase(const Phase &phase, int phaseMs);
    void runMixed(int phaseMs);
    void problem(const QString &text);

    std::unique_ptr<DemoServer> m_server;
    ScreensFixture m_fixture;
    QTemporaryDir m_scratch;
    QTimer m_heartbeat;
    QTimer m_sampler;
    QElapsedTimer m_sinceBeat;
    qint64 m_longestGapMs = 0;
    int m_samples = 0;
    int m_storeChecks = 0;
    QStringList m_problems;
    QStringList m_localList;
    QMap<ListId, int> m_listSizes;        // rows of each list's good answers
    QMap<ListId, QStringList> m_listKeys; // keys, for lists whose members never change
    QMap<ListId, Snapshot> m_frozen;      // lists that must not change now
};

void TestFaultRun::problem(const QString &text)
{
    if (m_problems.size() < 20)
        m_problems.append(text);
}

void TestFaultRun::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    ScreensFixture::configure(*m_server);
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvento"),
                        QStringLiteral("Calvento"));
        store.setValue(QStringLiteral("Servers/timeoutSeconds"), TimeoutSeconds);
        store.sync();
    }
    s_previousHandler = qInstallMessageHandler(countingHandler);

    Settings *settings = Settings::instance();
    QCOMPARE(settings->timeoutSeconds(), TimeoutSeconds);
    settings->setAutoRefreshActive(true);
    settings->setWifiRefreshFrequence(RefreshSeconds);
    settings->saveGeneral();
    const QString key = m_server->fetchAccessKey();
    QVERIFY(!key.isEmpty());
    CredentialHolder::instance()->restoreKey(key, QDateTime::currentDateTime());
    settings->saveLoginKey();

    connect(&m_heartbeat, &QTimer::timeout, this,
            [this] { m_longestGapMs = qMax(m_longestGapMs, m_sinceBeat.restart()); });
    connect(&m_sampler, &QTimer::timeout, this, &TestFaultRun::sample);
    m_fixture.start();
    m_sinceBeat.start();
    m_heartbeat.start(50);

    // A first start: the quote tab asks for the SMI selection, which becomes the local list.
    show(Tab::Quotes);
    QTRY_VERIFY_WITH_TIMEOUT(!settings->getSendSmiRequest(), 20000);
    m_localList = settings->getLocalListQuoteKeys();
    QVERIFY(m_localList.size() >= 20);
    // Every list once with good service, so that each has good prices to keep.
    for (const Tab tab : {Tab::Indices, Tab::Currencies, Tab::Movers, Tab::Quotes}) {
        show(tab);
        const QuoteList *list = DataProvider::instance()->getQuoteList(*listOfTab(tab));
        QTRY_VERIFY_WITH_TIMEOUT(list->size() > 0 && screen() && screen()->refreshButton()->isEnabled(),
                                 20000);
        const Snapshot shot = snapshot(list);
        QVERIFY2(shot.problem.isEmpty(), qPrintable(shot.problem));
        m_listSizes.insert(*listOfTab(tab), shot.size);
        // The movers of a market change with the prices; the other lists keep their members.
        if (tab != Tab::Movers)
            m_listKeys.insert(*listOfTab(tab), shot.prices.keys());
    }
    QCOMPARE(m_listSizes.value(ListId::Quotes), m_localList.size());
    m_sampler.start(250);
}

void TestFaultRun::cleanupTestCase()
{
    m_sampler.stop();
    m_heartbeat.stop();
    if (m_server)
        m_server->clearFaults();
    NetworkController::instance()->stopRefresh();
    qInstallMessageHandler(s_previousHandler);
}

void TestFaultRun::show(Tab tab)
{
    GUIController::instance()->showWidget(tab);
}

// Runs on the GUI thread between test steps, as a user's screen would be looked at.
void TestFaultRun::sample()
{
    ++m_samples;
    if (m_sinceBeat.elapsed() > HangMs)
        problem(QStringLiteral("the GUI thread stood still for %1 ms").arg(m_sinceBeat.elapsed()));
    for (auto it = m_listSizes.constBegin(); it != m_listSizes.constEnd(); ++it) {
        const Snapshot shot = snapshot(DataProvider::instance()->getQuoteList(it.key()));
        if (!shot.problem.isEmpty())
            problem(QStringLiteral("list %1: %2").arg(qToUnderlying(it.key())).arg(shot.problem));
        if (shot.size != it.value())
            problem(QStringLiteral("list %1 holds %2 quotes instead of %3")
                        .arg(qToUnderlying(it.key()))
                        .arg(shot.size)
                        .arg(it.value()));
        if (m_listKeys.contains(it.key()) && shot.prices.keys() != m_listKeys.value(it.key()))
            problem(QStringLiteral("list %1 holds other instruments").arg(qToUnderlying(it.key())));
        if (m_frozen.contains(it.key()) && m_frozen.value(it.key()).prices != shot.prices)
            problem(QStringLiteral("list %1 changed while every answer for it failed")
                        .arg(qToUnderlying(it.key())));
    }
    if (QuoteWidget *shown = screen()) {
        const int rows = shown->listWidget()->rowCount();
        const int expected = m_listSizes.value(shown->listWidget()->listId(), -1);
        if (expected >= 0 && rows != expected)
            problem(QStringLiteral("screen of list %1 shows %2 rows instead of %3")
                        .arg(qToUnderlying(shown->listWidget()->listId()))
                        .arg(rows)
                        .arg(expected));
    }
    if (Settings::instance()->getLocalListQuoteKeys() != m_localList)
        problem(QStringLiteral("the local list in memory changed"));
    // Paints every visible row from the shared lists, as the screen does when the window is exposed.
    if (m_samples % 8 == 0 && ViewDispatcher::instance()->mainWindow()->grab().isNull())
        problem(QStringLiteral("the window could not be painted"));
    if (m_samples % 8 == 4)
        checkStore();
}

// Reads a copy of the settings file from disk, as the next start would.
void TestFaultRun::checkStore()
{
    ++m_storeChecks;
    const QString copy = m_scratch.filePath(QStringLiteral("check-%1.conf").arg(m_storeChecks));
    if (!QFile::copy(Settings::instance()->fileName(), copy)) {
        problem(QStringLiteral("the settings file is gone"));
        return;
    }
    {
        const QSettings store(copy, QSettings::IniFormat);
        const QString name = QStringLiteral("settings check %1: ").arg(m_storeChecks);
        if (store.status() != QSettings::NoError)
            problem(name + QStringLiteral("the file does not parse"));
        if (store.value(QStringLiteral("QuoteList/localListQuoteKeys")).toStringList() != m_localList)
            problem(name + QStringLiteral("the local list is lost"));
        if (!store.value(QStringLiteral("General/autoRefreshActive")).toBool() ||
            store.value(QStringLiteral("General/wifiRefreshFrequence")).toInt() != RefreshSeconds ||
            store.value(QStringLiteral("Servers/timeoutSeconds")).toInt() != TimeoutSeconds ||
            !store.value(QStringLiteral("Login/date")).toDateTime().isValid())
            problem(name + QStringLiteral("preferences are lost"));
        if (store.value(QStringLiteral("Sorting/quotesSortAttribute")).toInt() !=
            qToUnderlying(Settings::instance()->getSortAttribute(Tab::Quotes)))
            problem(name + QStringLiteral("the sort order is not the one chosen"));
        for (auto it = m_listSizes.constBegin(); it != m_listSizes.constEnd(); ++it) {
            const int stored = storedQuoteCount(store, it.key());
            if (stored != it.value())
                problem(name + QStringLiteral("stored list %1 holds %2 quotes instead of %3")
                                   .arg(qToUnderlying(it.key()))
                                   .arg(stored)
                                   .arg(it.value()));
        }
    }
    QFile::remove(copy);
}

void TestFaultRun::runPhase(const Phase &phase, int phaseMs)
{
    QElapsedTimer clock;
    clock.start();
    const ListId list = *listOfTab(phase.tab);
    const int cyclesBefore = s_refreshCycles;
    QVERIFY(m_server->setFault(phase.fault));
    show(phase.tab);
    QVERIFY(screen());
    // A request that reached the bank before the switch may still bring good prices.
    QTest::qWait((TimeoutSeconds + RefreshSeconds + 2) * 1000);
    m_frozen.clear();
    if (phase.expect == Expect::Frozen)
        m_frozen.insert(list, snapshot(DataProvider::instance()->getQuoteList(list)));
    if (phase.frozenList)
        m_frozen.insert(*phase.frozenList,
                        snapshot(DataProvider::instance()->getQuoteList(*phase.frozenList)));
    const QString lastRefresh = NetworkController::instance()->getLastRefresh(phase.tab);
    bool refreshed = false;
    bool clicked = false;
    int round = 0;
    while (clock.elapsed() < phaseMs) {
        QTest::qWait(200);
        // The spoiled list is loaded now and then from the GUI thread, as its own screen would.
        if (phase.frozenList == ListId::Indices && ++round % 10 == 0)
            NetworkController::instance()->sendIndicesRequest(false);
        refreshed = refreshed || NetworkController::instance()->getLastRefresh(phase.tab) != lastRefresh;
        QuoteWidget *shown = screen();
        // Half-way a user presses Refresh; the button must come back whatever the answer.
        if (!clicked && clock.elapsed() > phaseMs / 2 && shown && shown->refreshButton()->isVisible() &&
            shown->refreshButton()->isEnabled()) {
            clicked = true;
            QTest::mouseClick(shown->refreshButton(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(shown->refreshButton()->isEnabled(),
                                     (TimeoutSeconds + 5) * 1000 + phase.fault.delayMs);
        }
    }
    m_frozen.clear();
    const int cycles = s_refreshCycles - cyclesBefore;
    qInfo().noquote() << QStringLiteral("phase '%1': %2 s, %3 refresh cycles, shown list %4 %5")
                             .arg(phase.name)
                             .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(cycles)
                             .arg(qToUnderlying(list))
                             .arg(refreshed ? QStringLiteral("refreshed") : QStringLiteral("kept"));
    QVERIFY2(m_problems.isEmpty(), qPrintable(phase.name + QStringLiteral(": ") + m_problems.join("; ")));
    // The loop must go on cycling through failures instead of waiting for an answer that never comes.
    QVERIFY2(cycles >= 2, qPrintable(phase.name));
    if (phase.expect == Expect::Fresh)
        QVERIFY2(refreshed, qPrintable(phase.name + QStringLiteral(": no fresh answer")));
    if (phase.expect == Expect::Frozen)
        QVERIFY2(!refreshed, qPrintable(phase.name + QStringLiteral(": the fault spoiled nothing")));
}

// Short faults of every kind, a few requests each, while the user moves between the list tabs.
void TestFaultRun::runMixed(int phaseMs)
{
    QElapsedTimer clock;
    clock.start();
    const int cyclesBefore = s_refreshCycles;
    QList<DemoServer::Fault> faults(6);
    faults[0].delayMs = TimeoutSeconds * 1000 + 1500;
    faults[1].status = 502;
    faults[2].cut = true;
    faults[3].drop = true;
    faults[4].reset = true;
    faults[5].delayMs = 400;
    faults[5].status = 500;
    const Tab tabs[] = {Tab::Quotes, Tab::Indices, Tab::Currencies, Tab::Movers};
    int round = 0;
    QStringList lastRefreshes;
    for (const Tab tab : tabs)
        lastRefreshes.append(NetworkController::instance()->getLastRefresh(tab));
    while (clock.elapsed() < phaseMs) {
        DemoServer::Fault fault = faults.at(round % faults.size());
        fault.times = 1 + round % 3;
        QVERIFY(m_server->setFault(fault));
        if (round % 2 == 0)
            show(tabs[(round / 2) % 4]);
        Settings::instance()->setSortAttribute(Tab::Quotes, SortAttribute(round % 4));
        QTest::qWait(2500);
        ++round;
    }
    int refreshedTabs = 0;
    for (int i = 0; i < 4; ++i)
        refreshedTabs += NetworkController::instance()->getLastRefresh(tabs[i]) != lastRefreshes.at(i);
    qInfo().noquote() << QStringLiteral(
                             "phase 'mixed': %1 s, %2 refresh cycles, %3 fault switches, %4 lists refreshed")
                             .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(s_refreshCycles - cyclesBefore)
                             .arg(round)
                             .arg(refreshedTabs);
    QVERIFY2(m_problems.isEmpty(), qPrintable(QStringLiteral("mixed: ") + m_problems.join("; ")));
    QVERIFY(refreshedTabs > 0);
}

void TestFaultRun::refreshSurvivesAFaultyBank()
{
    const auto fault = [](auto change) {
        DemoServer::Fault f;
        change(f);
        return f;
    };
    const QString indices = QStringLiteral("listType=Indices");
    const QList<Phase> phases = {
        {QStringLiteral("good service"), Tab::Quotes, {}, Expect::Fresh, 1, std::nullopt},
        {QStringLiteral("slow answers"), Tab::Quotes,
         fault([](auto &f) { f.delayMs = TimeoutSeconds * 1000 / 2; }), Expect::Fresh, 1, std::nullopt},
        {QStringLiteral("answers after the time-out"), Tab::Quotes,
         fault([](auto &f) { f.delayMs = TimeoutSeconds * 1000 + 2000; }), Expect::Frozen, 1.5, std::nullopt},
        {QStringLiteral("server errors"), Tab::Indices, fault([](auto &f) { f.status = 503; }),
         Expect::Frozen, 1, std::nullopt},
        {QStringLiteral("cut-off bodies"), Tab::Currencies, fault([](auto &f) { f.cut = true; }),
         Expect::Frozen, 1, std::nullopt},
        {QStringLiteral("dropped connections"), Tab::Quotes, fault([](auto &f) { f.drop = true; }),
         Expect::Frozen, 1, std::nullopt},
        {QStringLiteral("reset connections"), Tab::Movers, fault([](auto &f) { f.reset = true; }),
         Expect::Frozen, 1, std::nullopt},
        {QStringLiteral("indices fail, quotes shown"), Tab::Quotes, fault([&](auto &f) {
             f.status = 500;
             f.match = indices;
         }),
         Expect::Fresh, 0.7, ListId::Indices},
        {QStringLiteral("indices cut, indices shown"), Tab::Indices, fault([&](auto &f) {
             f.cut = true;
             f.match = indices;
         }),
         Expect::Frozen, 0.7, std::nullopt},
    };
    const double mixedWeight = 2;
    double weights = mixedWeight;
    for (const Phase &phase : phases)
        weights += phase.weight;
    bool ok = false;
    int runSeconds = qEnvironmentVariableIntValue("CALVENTO_FAULT_RUN_SECONDS", &ok);
    if (!ok || runSeconds <= 0)
        runSeconds = DefaultRunSeconds;
    const double unitMs = runSeconds * 1000.0 / weights;
    qInfo("fault run of %d s", runSeconds);

    for (const Phase &phase : phases) {
        runPhase(phase, qMax(int(phase.weight * unitMs), (TimeoutSeconds + RefreshSeconds) * 4000));
        if (QTest::currentTestFailed())
            return;
    }
    runMixed(int(mixedWeight * unitMs));
    if (QTest::currentTestFailed())
        return;

    // The faults stop during a time-out phase on the quote tab: the refresh thread alone must bring fresh
    // prices again within a few of its cycles.
    DemoServer::Fault late;
    late.delayMs = TimeoutSeconds * 1000 + 2000;
    QVERIFY(m_server->setFault(late));
    show(Tab::Quotes);
    QTest::qWait((TimeoutSeconds + RefreshSeconds + 1) * 1000);
    const QString before = NetworkController::instance()->getLastRefresh(Tab::Quotes);
    const Snapshot stale = snapshot(DataProvider::instance()->getQuoteList(ListId::Quotes));
    QTest::qWait(1000);
    QCOMPARE(NetworkController::instance()->getLastRefresh(Tab::Quotes), before);
    QVERIFY(m_server->clearFaults());
    QElapsedTimer recovery;
    recovery.start();
    QTRY_VERIFY_WITH_TIMEOUT(NetworkController::instance()->getLastRefresh(Tab::Quotes) != before,
                             4 * (TimeoutSeconds + RefreshSeconds) * 1000);
    qInfo("fresh answer %lld ms after the faults stopped", recovery.elapsed());
    // The bank's prices move every 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        snapshot(DataProvider::instance()->getQuoteList(ListId::Quotes)).prices != stale.prices, 30000);
    for (const Tab tab : {Tab::Indices, Tab::Currencies, Tab::Movers}) {
        const QString last = NetworkController::instance()->getLastRefresh(tab);
        show(tab);
        QTRY_VERIFY_WITH_TIMEOUT(NetworkController::instance()->getLastRefresh(tab) != last,
                                 4 * (TimeoutSeconds + RefreshSeconds) * 1000);
    }
    checkStore();
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join("; ")));
    QVERIFY2(m_longestGapMs < HangMs, qPrintable(QString::number(m_longestGapMs)));
    qInfo("%d samples, %d settings checks, longest stall of the GUI thread %lld ms", m_samples, m_storeChecks,
          m_longestGapMs);
}

QTEST_MAIN(TestFaultRun)
#include "tst_faultrun.moc"
