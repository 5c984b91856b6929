// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dataprovider.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "holdmenudialog.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "moversliststate.h"
#include "moversmenulistwidget.h"
#include "moverspopuplistwidget.h"
#include "moverswidget.h"
#include "popup.h"
#include "quote.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "screensfixture.h"
#include "settings.h"
#include "viewdispatcher.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

// Critical lines of the refresh thread's answer slot, which only its own requests may reach.
QStringList refreshThreadLines;
// Holds the handler that qInstallMessageHandler replaced, so recordRefreshThreadLines can pass
// messages on to it and the scope guard can put it back afterwards.
QtMessageHandler previousHandler = nullptr;

// Keeps only critical messages that name the refresh thread's answer slot, then forwards every
// message to the previous handler so the usual test output still appears.
void recordRefreshThreadLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg && message.contains(QLatin1String("RefreshThread::refreshRequestFinished")))
        refreshThreadLines << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// The movers screen against the demo bank: the market popup, the forced refresh and the history.
class TestMoversWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs these slots in declaration order, and each one works on the screen and market
    // the previous ones left behind: this one shows the tab and the next picks market 1 before a
    // later one picks market 2.
    void loadsTheStoredMarketWithoutRefreshButton();
    void marketChoiceStoresAndRequests();
    void menuRefreshRequestsAgain();
    void manualRequestsLeaveTheRefreshThreadAlone();
    void rowMenuOffersNewsAndTrade();
    void historyKeepsTheMarket();

private:
    // Returns whatever MoversWidget the fixture holds as current, so it may be null once another
    // tab is shown.
    MoversWidget *screen() const { return m_fixture.current<MoversWidget>(); }
    QStringList exchanges() const;

    std::unique_ptr<DemoServer> m_server;
    ScreensFixture m_fixture;
};

void TestMoversWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    // Stops the whole test case with the server's error text if the demo server did not start.
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    ScreensFixture::configure(*m_server);
    m_fixture.start();
}

// Gives the distinct exchange ids of the movers list in list order, a fingerprint that changes
// when an answer for another market replaces the rows.
QStringList TestMoversWidget::exchanges() const
{
    QStringList out;
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Movers);
    for (int i = 0; i < list->size(); ++i)
        out << list->data(i)->exchangeId();
    // removeDuplicates keeps each first occurrence, so two fingerprints differ only when the set
    // of exchanges or their order differs.
    out.removeDuplicates();
    return out;
}

void TestMoversWidget::loadsTheStoredMarketWithoutRefreshButton()
{
    GUIController::instance()->showWidget(Tab::Movers);
    MoversWidget *movers = screen();
    QVERIFY(movers);
    QCOMPARE(movers->market(), Settings::instance()->getMoversMarket());
    // Refreshing is reached only through the menu on this screen, which menuRefreshRequestsAgain
    // uses.
    QVERIFY(movers->refreshButton()->isHidden());
    QVERIFY(movers->selectMarketButton()->isVisible());
    QCOMPARE(movers->selectMarketButton()->text(), QStringLiteral("Market"));
    // Waits up to 10 s for the demo server's answer to fill the list before checking that loading
    // has ended.
    QTRY_VERIFY_WITH_TIMEOUT(movers->listWidget()->rowCount() > 0, 10000);
    QVERIFY(!movers->listWidget()->isLoading());
}

void TestMoversWidget::marketChoiceStoresAndRequests()
{
    MoversWidget *movers = screen();
    const QStringList before = exchanges();
    QTest::mouseClick(movers->selectMarketButton(), Qt::LeftButton);
    QVERIFY(movers->popup()->isVisible());
    QVERIFY(movers->popup()->width() >= 200);
    // Second entry: the US market.
    QVERIFY(ScreensFixture::tap(movers->popupList(), 1));
    QVERIFY(!movers->popup()->isVisible());
    QCOMPARE(Settings::instance()->getMoversMarket(), 1);
    QCOMPARE(movers->market(), 1);
    QCOMPARE(movers->moversMenu()->market(), 1);
    // A different set of exchanges shows that a request for market 1 was sent and answered; polled
    // for up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(exchanges() != before, 10000);
    QTRY_COMPARE(movers->listWidget()->rowCount(),
                 DataProvider::instance()->getQuoteList(ListId::Movers)->size());
    // Choosing the selected market again still asks again.
    DataProvider::instance()->getQuoteList(ListId::Movers)->clear();
    // Clearing the list first means it can only fill again if tapping the already chosen row sends
    // a new request.
    QTest::mouseClick(movers->selectMarketButton(), Qt::LeftButton);
    QVERIFY(ScreensFixture::tap(movers->popupList(), 1));
    QTRY_VERIFY_WITH_TIMEOUT(DataProvider::instance()->getQuoteList(ListId::Movers)->size() > 0, 10000);
}

void TestMoversWidget::menuRefreshRequestsAgain()
{
    MoversWidget *movers = screen();
    // Clearing the provider's list and updating the widget leaves no rows, so rows can only come
    // back from the refresh's answer.
    DataProvider::instance()->getQuoteList(ListId::Movers)->clear();
    movers->listWidget()->updateList();
    QVERIFY(ScreensFixture::tapMenu(movers->menuDialog()->menuList(), MenuListWidget::Refresh));
    QTRY_VERIFY_WITH_TIMEOUT(movers->listWidget()->rowCount() > 0, 10000);
}

void TestMoversWidget::manualRequestsLeaveTheRefreshThreadAlone()
{
    refreshThreadLines.clear();
    previousHandler = qInstallMessageHandler(recordRefreshThreadLines);
    // The guard restores the previous handler on every exit, including the early return of a
    // failed check.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    MoversWidget *movers = screen();
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Movers);

    list->clear();
    QTest::mouseClick(movers->selectMarketButton(), Qt::LeftButton);
    // Row 2 differs from the market 1 chosen earlier, so this is a real change of market.
    QVERIFY(ScreensFixture::tap(movers->popupList(), 2));
    QTRY_VERIFY_WITH_TIMEOUT(list->size() > 0, 10000);
    list->clear();
    QVERIFY(ScreensFixture::tapMenu(movers->menuDialog()->menuList(), MenuListWidget::Refresh));
    QTRY_VERIFY_WITH_TIMEOUT(list->size() > 0, 10000);
    // The requests are deleted after their end; by then any slot they reached has run.
    QTest::qWait(100);
    // An empty list means neither the market request nor the menu refresh reached the refresh
    // thread's slot.
    QCOMPARE(refreshThreadLines, QStringList());
}

void TestMoversWidget::rowMenuOffersNewsAndTrade()
{
    QuoteListWidget *list = screen()->listWidget();
    QVERIFY(ScreensFixture::hold(list, 0));
    MenuListWidget *menu = list->holdMenu()->menuList();
    Quote held;
    // Reads row 0 from the provider to learn whether the held quote is tradable.
    DataProvider::instance()->getQuoteList(ListId::Movers)->copyDataTo(0, held);
    QCOMPARE(ScreensFixture::menuRow(menu, MenuListWidget::TradeIt) >= 0, held.isTradable());
    QVERIFY(ScreensFixture::menuRow(menu, MenuListWidget::LatestNews) >= 0);
    // The menu holds exactly Latest news, plus Trade it only for a tradable quote.
    QCOMPARE(menu->menuList()->size(), held.isTradable() ? 2 : 1);
    // Hidden so the hold menu does not stay open into the next test.
    list->holdMenu()->hide();
}

void TestMoversWidget::historyKeepsTheMarket()
{
    MoversWidget *movers = screen();
    // Sets market 5 directly, without going through the popup.
    movers->setMarket(5, false);
    // Leaving the tab stores the movers screen's state in the dispatcher's history for that tab.
    GUIController::instance()->showWidget(Tab::Indices);
    const auto history = m_fixture.dispatcher()->history(Tab::Movers);
    QCOMPARE(history.size(), 1);
    // dynamic_cast yields null if the stored state is of another type, which the next check
    // catches.
    auto *state = dynamic_cast<MoversListState *>(history.last().state.get());
    QVERIFY(state);
    QCOMPARE(state->market(), 5);
    // Showing the tab again builds the screen from the stored state, so both the screen and its
    // menu come back with market 5.
    GUIController::instance()->showWidget(Tab::Movers);
    QVERIFY(screen());
    QCOMPARE(screen()->market(), 5);
    QCOMPARE(screen()->moversMenu()->market(), 5);
}

QTEST_MAIN(TestMoversWidget)
#include "tst_moverswidget.moc"
