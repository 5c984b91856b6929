// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dataprovider.h"
#include "demoserver.h"
#include "failurenotice.h"
#include "guicontroller.h"
#include "listanswers.h"
#include "quote.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "searchlistwidget.h"
#include "searchwidget.h"
#include "settings.h"
#include "viewdispatcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The quote screens when the demo bank fails: a lost connection, a server error, an empty answer and an
// answer that is no quote table. A failure is said in the words of FailureNotice; an empty answer is no
// failure and shows the empty list.
class TestQuoteWidgetFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs these slots in the order they are declared, and each one starts from the fault
    // the one before left set: lostConnectionSaysSo leaves the cut connection in place until
    // serverErrorKeepsThePreviousAnswer clears it, and emptyAnswerShowsEmptyList clears the 503
    // left by the two before it.
    void lostConnectionSaysSo();
    void serverErrorKeepsThePreviousAnswer();
    void serverErrorOnAnEmptyListSaysSo();
    void emptyAnswerShowsEmptyList();
    void foreignAnswerEmptiesTheList();
    void searchFailureEnablesTheButtons();

private:
    // Shows the tab and waits up to 15 s until its answers have arrived, its list is no longer
    // loading and the loop is at rest; returns nullptr when the current screen is no QuoteWidget
    // or the wait times out.
    QuoteWidget *refreshed(Tab tab);
    // Sets one fault for every later request until another fault or clearFaults replaces it;
    // returns setFault's result, which the tests check with QVERIFY.
    bool fault(int status, bool cut = false);

    std::unique_ptr<DemoServer> m_server;
    ScreensFixture m_fixture;
};

void TestQuoteWidgetFaults::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    ScreensFixture::configure(*m_server);
    m_fixture.start();
}

bool TestQuoteWidgetFaults::fault(int status, bool cut)
{
    DemoServer::Fault fault;
    // A status of 0 together with cut is the lost connection of lostConnectionSaysSo; 503 gives
    // the server error and 200 the foreign page.
    fault.status = status;
    fault.cut = cut;
    // Search requests get this fault as well: searchFailureEnablesTheButtons sets it the same way
    // and expects ServerError on the search screen.
    fault.match = QStringLiteral("Quote.action");
    return m_server->setFault(fault);
}

QuoteWidget *TestQuoteWidgetFaults::refreshed(Tab tab)
{
    // The loop's first cycle fetches the same list for the quote tabs: two answers then.
    const int expected = ListAnswers::loopStarted() ? 1 : 2;
    // Made before showWidget so that the answers the show triggers are counted.
    const ListAnswers answers(tab);
    GUIController::instance()->showWidget(tab);
    auto *screen = m_fixture.current<QuoteWidget>();
    const auto settled = [&] {
        return answers.count() >= expected && !screen->listWidget()->isLoading() && ListAnswers::loopAtRest();
    };
    // The null check comes first, so settled, which dereferences screen, never runs on a null
    // screen.
    if (!screen || !QTest::qWaitFor(settled, 15000))
        return nullptr;
    return screen;
}

void TestQuoteWidgetFaults::lostConnectionSaysSo()
{
    QVERIFY(fault(0, true));
    QuoteWidget *quotes = refreshed(Tab::Quotes);
    QVERIFY(quotes);
    QVERIFY(quotes->refreshButton()->isEnabled());
    QCOMPARE(quotes->listWidget()->rowCount(), 0);
    // With no rows to keep, the failure is said in the list itself.
    QCOMPARE(quotes->listWidget()->failureText(),
             FailureNotice::message(HTTPRequestForGUIObject::Failure::NoConnection));
    QVERIFY(Settings::instance()->getSendSmiRequest());
}

void TestQuoteWidgetFaults::serverErrorKeepsThePreviousAnswer()
{
    // A real answer has to fill the list first; the row count and the first key are what the
    // failed refresh must leave unchanged.
    QVERIFY(m_server->clearFaults());
    QuoteWidget *quotes = refreshed(Tab::Quotes);
    QVERIFY(quotes);
    const int rows = quotes->listWidget()->rowCount();
    QVERIFY(rows > 0);
    const QString first = DataProvider::instance()->getQuoteList(ListId::Quotes)->data(0)->key();

    QVERIFY(fault(503));
    // Made before the click so the failed answer counts; the wait for the answer comes first, then
    // the one for the re-enabled button, which ends the load.
    const ListAnswers answers(Tab::Quotes);
    QTest::mouseClick(quotes->refreshButton(), Qt::LeftButton);
    QVERIFY(!quotes->refreshButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(answers.count() > 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 15000);
    QCOMPARE(quotes->listWidget()->rowCount(), rows);
    QCOMPARE(DataProvider::instance()->getQuoteList(ListId::Quotes)->data(0)->key(), first);
    // The list keeps its rows, so the failure shows in the screen's failure notice and not in the
    // list's failure text.
    QVERIFY(quotes->failureNotice()->isVisible());
    QCOMPARE(quotes->failureNotice()->text(),
             FailureNotice::message(HTTPRequestForGUIObject::Failure::ServerError));
}

void TestQuoteWidgetFaults::serverErrorOnAnEmptyListSaysSo()
{
    QVERIFY(fault(503));
    // Movers has not been shown in this run, so its list is empty when the 503 comes, as the row
    // count of 0 checks.
    QuoteWidget *movers = refreshed(Tab::Movers);
    QVERIFY(movers);
    QCOMPARE(movers->listWidget()->rowCount(), 0);
    QCOMPARE(movers->listWidget()->failureText(),
             FailureNotice::message(HTTPRequestForGUIObject::Failure::ServerError));
}

void TestQuoteWidgetFaults::emptyAnswerShowsEmptyList()
{
    // Removes the 503 left by the two tests before.
    QVERIFY(m_server->clearFaults());
    // Keys the bank does not know give a table without rows.
    Settings::instance()->setLocalListQuoteKeys({QStringLiteral("nosuchkey")});
    QuoteWidget *quotes = refreshed(Tab::Quotes);
    QVERIFY(quotes);
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 15000);
    QCOMPARE(DataProvider::instance()->getQuoteList(ListId::Quotes)->size(), 0);
    QCOMPARE(quotes->listWidget()->rowCount(), 0);
    QVERIFY(!quotes->listWidget()->isLoading());
    // An empty table is no failure: no failure text and loading has ended.
    QVERIFY(quotes->listWidget()->failureText().isEmpty());
}

void TestQuoteWidgetFaults::foreignAnswerEmptiesTheList()
{
    // An HTML page with status 200 reads as a table of unknown columns and no rows.
    QVERIFY(fault(200));
    QuoteWidget *indices = refreshed(Tab::Indices);
    QVERIFY(indices);
    // The 200 fault stays set until the next test replaces it with 503.
    QTRY_VERIFY_WITH_TIMEOUT(indices->refreshButton()->isEnabled(), 15000);
    QCOMPARE(indices->listWidget()->rowCount(), 0);
}

void TestQuoteWidgetFaults::searchFailureEnablesTheButtons()
{
    QVERIFY(fault(503));
    GUIController::instance()->showWidget(Tab::Search);
    auto *search = m_fixture.current<SearchWidget>();
    QVERIFY(search);
    search->searchEdit()->setText(QStringLiteral("abc"));
    QTest::mouseClick(search->searchButton(), Qt::LeftButton);
    // Refresh is disabled as soon as the search starts; both buttons must be enabled again once
    // the failed answer has come.
    QVERIFY(!search->refreshButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(search->searchButton()->isEnabled(), 15000);
    QVERIFY(search->refreshButton()->isEnabled());
    QVERIFY(!search->listWidget()->isLoading());
    QCOMPARE(search->listWidget()->rowCount(), 0);
    QCOMPARE(search->listWidget()->failureText(),
             FailureNotice::message(HTTPRequestForGUIObject::Failure::ServerError));
}

// Generates the main function that runs every slot of the class in order.
QTEST_MAIN(TestQuoteWidgetFaults)
#include "tst_quotewidgetfaults.moc"
