// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "flickablelistwidget.h"
#include "guicontroller.h"
#include "httprequest.h"
#include "networkcontroller.h"
#include "quote.h"
#include "quotedetailswidget.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "searchlistwidget.h"
#include "searchwidget.h"
#include "settings.h"
#include "viewdispatcher.h"
#include "widgetenum.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The search screen against the demo bank: results, a single hit, one-tap add and the history.
class TestSearchWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // After the fixture starts, the Quotes tab is shown and its load awaited, so the local list is
    // filled before plusIconAddsOnce and both single-hit tests read rows 0 and 1 of it.
    void initTestCase();
    void searchListsTheResults();
    void plusIconAddsOnce();
    void serverPageWithoutKeyAddsLocally();
    void textTapOpensDetailsAndBackRestores();
    void singleHitOpensDetails();
    void singleHitWaitsForItsOwnAnswer();

private:
    // Shows the search tab, types the text and presses Return, then returns at once without
    // waiting for the answer; nullptr if the current screen is no SearchWidget.
    SearchWidget *search(const QString &text);

    std::unique_ptr<DemoServer> m_server;
    ScreensFixture m_fixture;
};

void TestSearchWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    ScreensFixture::configure(*m_server);
    m_fixture.start();
    // A local list to add to.
    GUIController::instance()->showWidget(Tab::Quotes);
    auto *quotes = m_fixture.current<QuoteWidget>();
    QVERIFY(quotes);
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 10000);
}

SearchWidget *TestSearchWidget::search(const QString &text)
{
    GUIController::instance()->showWidget(Tab::Search);
    auto *screen = m_fixture.current<SearchWidget>();
    if (!screen)
        return nullptr;
    screen->searchEdit()->setText(text);
    // Return starts the search as the search button does.
    QTest::keyClick(screen->searchEdit(), Qt::Key_Return);
    return screen;
}

void TestSearchWidget::searchListsTheResults()
{
    GUIController::instance()->showWidget(Tab::Search);
    auto *screen = m_fixture.current<SearchWidget>();
    QVERIFY(screen);
    // No search has run yet, so the list starts with no rows.
    QCOMPARE(screen->listWidget()->rowCount(), 0);

    // Any list's answer repaints the screen on show, a refresh of the start tab's list too: wait for the
    // search's own.
    QSignalSpy updated(NetworkController::instance(), &NetworkController::listUpdated);
    // search returns before the answer comes, so the disabled button and the loading state can be
    // checked while the request runs.
    screen = search(QStringLiteral("a"));
    QVERIFY(!screen->searchButton()->isEnabled());
    QVERIFY(screen->listWidget()->isLoading());
    // Only a listUpdated carrying Tab::Search counts; updates for other lists are ignored.
    QTRY_VERIFY_WITH_TIMEOUT(updated.contains(QVariantList{QVariant::fromValue(Tab::Search)}), 10000);
    QVERIFY(screen->searchButton()->isEnabled());
    QVERIFY(screen->refreshButton()->isEnabled());
    QVERIFY(screen->listWidget()->rowCount() > 1);
    // "a" gives more than one hit, so the screen stays on the results instead of opening details.
    QCOMPARE(m_fixture.current<SearchWidget>(), screen);
}

void TestSearchWidget::plusIconAddsOnce()
{
    auto *screen = m_fixture.current<SearchWidget>();
    QVERIFY(screen);
    QuoteList *results = DataProvider::instance()->getQuoteList(ListId::Search);
    QuoteList *watch = DataProvider::instance()->getQuoteList(ListId::Quotes);
    // Finds the first search result whose key is not yet in the watch list; row stays -1 when
    // every result is watched, and the test fails.
    int row = -1;
    Quote candidate;
    for (int i = 0; i < results->size() && row < 0; ++i) {
        results->copyDataTo(i, candidate);
        bool watched = false;
        for (int j = 0; j < watch->size(); ++j)
            watched = watched || watch->data(j)->key() == candidate.key();
        if (!watched)
            row = i;
    }
    QVERIFY(row >= 0);
    const int before = watch->size();
    FlickableListWidget *list = screen->listWidget();
    // Ten pixels from the right edge hits the plus icon; textTapOpensDetailsAndBackRestores taps
    // at x 20 to hit the text instead.
    const int iconX = list->width() - 10;
    QVERIFY(ScreensFixture::tap(list, row, iconX));
    QCOMPARE(watch->size(), before + 1);
    QVERIFY(Settings::instance()->getLocalListQuoteKeys().contains(candidate.key()));
    // A second tap on the same row must not add the quote again, neither to the list nor to the
    // stored keys.
    QVERIFY(ScreensFixture::tap(list, row, iconX));
    QCOMPARE(watch->size(), before + 1);
    QCOMPARE(Settings::instance()->getLocalListQuoteKeys().count(candidate.key()), 1);
    // Still on the search screen: the icon is no link.
    QCOMPARE(m_fixture.current<SearchWidget>(), screen);
}

void TestSearchWidget::serverPageWithoutKeyAddsLocally()
{
    // Runs with credential status 0 while a server page is set in the settings; the tap still
    // stores the key in the local keys.
    QCOMPARE(CredentialHolder::instance()->status(), 0);
    Settings::instance()->setPage(QStringLiteral("Shares"), QStringLiteral("Swiss"));
    auto *screen = m_fixture.current<SearchWidget>();
    QVERIFY(screen);
    QuoteList *results = DataProvider::instance()->getQuoteList(ListId::Search);
    const int row = results->size() - 1;
    Quote candidate;
    results->copyDataTo(row, candidate);
    FlickableListWidget *list = screen->listWidget();
    QVERIFY(ScreensFixture::tap(list, row, list->width() - 10));
    QVERIFY(Settings::instance()->getLocalListQuoteKeys().contains(candidate.key()));
    // Puts the page back to the local folder with no name, so the later tests use the local list.
    Settings::instance()->setPage(QLatin1String(Settings::LocalPageFolder), QString());
}

void TestSearchWidget::textTapOpensDetailsAndBackRestores()
{
    auto *screen = m_fixture.current<SearchWidget>();
    QVERIFY(screen);
    // Kept to check that going back restores the query unchanged.
    const QString text = screen->searchEdit()->text();
    Quote expected;
    DataProvider::instance()->getQuoteList(ListId::Search)->copyDataTo(1, expected);
    // Row 1 is tapped at x 20 on its text; the details must show that row's quote, reached from
    // the Search list.
    QVERIFY(ScreensFixture::tap(screen->listWidget(), 1, 20));
    auto *details = m_fixture.current<QuoteDetailsWidget>();
    QVERIFY(details);
    QCOMPARE(details->listId(), ListId::Search);
    QCOMPARE(details->quote().key(), expected.key());

    // Counted before going back; the restored screen must show the same number of rows.
    const int results = DataProvider::instance()->getQuoteList(ListId::Search)->size();
    GUIController::instance()->goBack();
    screen = m_fixture.current<SearchWidget>();
    QVERIFY(screen);
    QCOMPARE(screen->searchEdit()->text(), text);
    QCOMPARE(screen->listWidget()->rowCount(), results);
    // Restoring does not search again.
    QVERIFY(screen->searchButton()->isEnabled());
    QVERIFY(!screen->listWidget()->isLoading());
}

void TestSearchWidget::singleHitOpensDetails()
{
    Quote target;
    // Searching for the ISIN of a watched quote gives a single hit, which opens its details at
    // index 0 without a tap.
    QVERIFY(DataProvider::instance()->getQuoteList(ListId::Quotes)->copyDataTo(0, target));
    QVERIFY(!target.isin().isEmpty());
    search(target.isin());
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture.current<QuoteDetailsWidget>(), 10000);
    auto *details = m_fixture.current<QuoteDetailsWidget>();
    QCOMPARE(details->listId(), ListId::Search);
    QCOMPARE(details->index(), 0u);
    QCOMPARE(details->quote().key(), target.key());
}

void TestSearchWidget::singleHitWaitsForItsOwnAnswer()
{
    Quote target;
    QVERIFY(DataProvider::instance()->getQuoteList(ListId::Quotes)->copyDataTo(1, target));
    // Holds back the next answer to a request matching listType=Search by 1500 ms, once only.
    QVERIFY(m_server->setFault({.delayMs = 1500, .match = QStringLiteral("listType=Search"), .times = 1}));
    SearchWidget *screen = search(target.isin());
    QVERIFY(screen);
    // Another list's answer lands on the search screen first.
    QSignalSpy other(NetworkController::instance()->sendIndicesRequest(false), &HTTPRequest::finished);
    QVERIFY(other.wait(10000));
    // The indices answer has arrived while the search is still loading, and the screen has not
    // opened details for it.
    QCOMPARE(m_fixture.current<SearchWidget>(), screen);
    QVERIFY(screen->listWidget()->isLoading());

    QTRY_VERIFY_WITH_TIMEOUT(m_fixture.current<QuoteDetailsWidget>(), 10000);
    QCOMPARE(m_fixture.current<QuoteDetailsWidget>()->quote().key(), target.key());
    // Removes the delay for later runs; the result is not checked.
    m_server->clearFaults();
}

// Generates the main function that runs every slot of the class in order.
QTEST_MAIN(TestSearchWidget)
#include "tst_searchwidget.moc"
