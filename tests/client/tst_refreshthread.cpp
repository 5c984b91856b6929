// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "netclientsettings.h"
#include "netscriptedserver.h"
#include "networkconfiguration.h"
#include "networkcontroller.h"
#include "refreshthread.h"
#include "settings.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

// The refresh loop against a scripted quote host that answers after a delay and records when each request
// came and when its answer went out.
class TestRefreshThread : public QObject
{
    Q_OBJECT

private:
    struct Exchange
    {
        qint64 requested = 0;
        qint64 answered = -1;
        QByteArray target;
    };

    void answerAfter(int delayMs, bool fail = false);
    int count() const { return m_exchanges.size(); }
    void enablePeriodic(int interval);

    NetScriptedServer m_quote;
    QElapsedTimer m_clock;
    QList<Exchange> m_exchanges;
    bool m_overlap = false;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void firstStartRefreshesOnceWithAutoUpdateOff();
    void periodicRefreshWaitsForEachAnswer();
    void tabWithoutListRequestStopsPeriodicSends();
    void tabSwitchWakesAWaitingLoopAtOnce();
    void failedRequestsNeverLeaveTheLoopStuck();
    void noNetworkReleasesTheLoop();
    void autoUpdateOffStopsAfterTheCurrentCycle();
};

void TestRefreshThread::answerAfter(int delayMs, bool fail)
{
    m_quote.setResponder([this, delayMs, fail](QTcpSocket *socket, const NetRecordedRequest &request) {
        for (const auto &exchange : std::as_const(m_exchanges)) {
            if (exchange.answered < 0)
                m_overlap = true;
        }
        m_exchanges.append({m_clock.elapsed(), -1, request.target});
        const int index = m_exchanges.size() - 1;
        QPointer<QTcpSocket> alive(socket);
        QTimer::singleShot(delayMs, this, [this, alive, index, fail] {
            m_exchanges[index].answered = m_clock.elapsed();
            if (!alive)
                return;
            if (fail) {
                alive->abort();
                return;
            }
            alive->write(NetScriptedServer::response(200, "key,k|symbol,s|last,l\nK1|S1|1.5\n"));
        });
    });
}

void TestRefreshThread::enablePeriodic(int interval)
{
    Settings::instance()->setAutoRefreshActive(true);
    Settings::instance()->setWifiRefreshFrequence(uint(interval));
}

void TestRefreshThread::initTestCase()
{
    QVERIFY(m_quote.isListening());
    NetClientSettings::write({
        {QStringLiteral("Servers/quoteHost"), m_quote.authority()},
        // A documentation address: the lists go there only while no key is held, and never arrive.
        {QStringLiteral("Servers/publicWebHost"), QStringLiteral("192.0.2.1:9")},
        {QStringLiteral("Servers/timeoutSeconds"), 5},
    });
    auto *settings = Settings::instance();
    settings->setSendSmiRequest(false);
    settings->setLocalListQuoteKeys({QStringLiteral("K1")});
    settings->setAutoRefreshActive(false);
    settings->setWifiRefreshFrequence(1);
    CredentialHolder::instance()->setBig5(QStringLiteral("KEY"));
    CredentialHolder::instance()->setStatus(CredentialHolder::KeyFromKeyEndpoint);
    m_clock.start();
    answerAfter(100);
}

void TestRefreshThread::cleanupTestCase()
{
    NetworkController::instance()->stopRefresh();
    RefreshThread::instance()->shutdown();
    QVERIFY(RefreshThread::instance()->wait(10000));
}

void TestRefreshThread::firstStartRefreshesOnceWithAutoUpdateOff()
{
    NetworkController::instance()->startRefresh(Tab::Quotes);
    QTRY_COMPARE_WITH_TIMEOUT(count(), 1, 10000);
    QVERIFY(m_exchanges.at(0).target.contains("listType=Quotes&s=K1&"));
    QVERIFY(!m_exchanges.at(0).target.contains("updateCounter"));
    QTRY_VERIFY(m_exchanges.at(0).answered >= 0);
    QTRY_COMPARE(NetworkController::instance()->getLastRefresh(Tab::Quotes).size(), 8);
    // Only a wake-up ends this wait: nothing more will be asked for.
    QTRY_COMPARE_WITH_TIMEOUT(RefreshThread::instance()->phase(), RefreshThread::Phase::WaitingForWakeUp,
                              10000);
    QCOMPARE(count(), 1);
    QCOMPARE(RefreshThread::instance()->skipCount(), 0);
}

void TestRefreshThread::periodicRefreshWaitsForEachAnswer()
{
    answerAfter(700);
    enablePeriodic(1);
    const int start = count();
    NetworkController::instance()->startRefresh(Tab::Quotes);
    QTRY_VERIFY_WITH_TIMEOUT(count() >= start + 3, 15000);
    QVERIFY(!m_overlap);
    for (int i = start; i + 1 < count(); ++i) {
        const auto &answered = m_exchanges.at(i);
        const auto &next = m_exchanges.at(i + 1);
        QVERIFY(answered.answered >= 0);
        // The next request waits a whole interval after the answer, not after the previous request.
        QVERIFY2(
            next.requested - answered.answered >= 900,
            qPrintable(QStringLiteral("%1 ms after the answer").arg(next.requested - answered.answered)));
    }
}

void TestRefreshThread::tabWithoutListRequestStopsPeriodicSends()
{
    answerAfter(50);
    enablePeriodic(1);
    auto *thread = RefreshThread::instance();
    const int cycles = thread->completedCycles();
    NetworkController::instance()->startRefresh(Tab::News);
    // The cycle under way may still have sent for the old tab; the two after it are on the news tab.
    QTRY_VERIFY_WITH_TIMEOUT(thread->completedCycles() >= cycles + 1, 10000);
    const int settled = count();
    QTRY_VERIFY_WITH_TIMEOUT(thread->completedCycles() >= cycles + 3, 10000);
    QCOMPARE(count(), settled);
    QVERIFY(thread->isActive());
}

void TestRefreshThread::tabSwitchWakesAWaitingLoopAtOnce()
{
    answerAfter(50);
    enablePeriodic(60);
    const int start = count();
    NetworkController::instance()->startRefresh(Tab::Indices);
    QTRY_VERIFY_WITH_TIMEOUT(count() == start + 1, 5000);
    QVERIFY(m_exchanges.constLast().target.contains("listType=Indices"));
    QTRY_VERIFY(m_exchanges.constLast().answered >= 0);
    QTRY_COMPARE(RefreshThread::instance()->phase(), RefreshThread::Phase::WaitingForInterval); // of 60 s
    QElapsedTimer switched;
    switched.start();
    NetworkController::instance()->startRefresh(Tab::Currencies);
    QTRY_VERIFY_WITH_TIMEOUT(count() == start + 2, 5000);
    QVERIFY(m_exchanges.constLast().target.contains("listType=Currencies"));
    QVERIFY(switched.elapsed() < 5000);
}

void TestRefreshThread::failedRequestsNeverLeaveTheLoopStuck()
{
    answerAfter(50, true);
    enablePeriodic(1);
    const int start = count();
    NetworkController::instance()->startRefresh(Tab::Quotes);
    QTRY_VERIFY_WITH_TIMEOUT(count() >= start + 3, 15000);
}

void TestRefreshThread::noNetworkReleasesTheLoop()
{
    answerAfter(50);
    enablePeriodic(1);
    NetworkConfiguration::instance()->closeSession();
    NetworkController::instance()->startRefresh(Tab::Quotes);
    // The loop runs on; without a key its lists go to the remote public host, so that each cycle fails
    // at once for want of network (the quote host on this machine would still be reached). Those cycles
    // must not pile up in the loop.
    auto *holder = CredentialHolder::instance();
    holder->setStatus(CredentialHolder::NoKey);
    const int cycles = RefreshThread::instance()->completedCycles();
    QTRY_VERIFY_WITH_TIMEOUT(RefreshThread::instance()->completedCycles() >= cycles + 2, 10000);
    const int offline = count();
    holder->setStatus(CredentialHolder::KeyFromKeyEndpoint);
    NetworkConfiguration::instance()->openSession();
    QTRY_VERIFY_WITH_TIMEOUT(count() >= offline + 1, 10000);
}

void TestRefreshThread::autoUpdateOffStopsAfterTheCurrentCycle()
{
    answerAfter(300);
    enablePeriodic(1);
    NetworkController::instance()->startRefresh(Tab::Quotes);
    Settings::instance()->setAutoRefreshActive(false);
    NetworkController::instance()->startRefresh(Tab::Quotes);
    // Only a wake-up ends this wait: nothing more will be asked for.
    QTRY_COMPARE_WITH_TIMEOUT(RefreshThread::instance()->phase(), RefreshThread::Phase::WaitingForWakeUp,
                              10000);
    QVERIFY(m_exchanges.constLast().answered >= 0);
}

QTEST_MAIN(TestRefreshThread)
#include "tst_refreshthread.moc"
