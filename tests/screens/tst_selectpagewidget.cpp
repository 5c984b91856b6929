// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "holdmenudialog.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "page.h"
#include "pagelistwidget.h"
#include "quotedetailswidget.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "searchlistwidget.h"
#include "searchwidget.h"
#include "selectpagewidget.h"
#include "settings.h"
#include "textlistdelegate.h"
#include "viewdispatcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Page selection: built from a list of pages, and end to end for a user logged in at the demo bank.
class TestSelectPageWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Shows the Quotes tab without waiting for its load; the tests that need it loaded wait
    // themselves.
    void initTestCase();
    // Each row gives the pages passed in and the labels expected: Local list always comes first,
    // and each page reads as folder, backslash, name, so an empty folder gives "\Loose".
    void labels_data();
    void labels();
    void backLeavesTheSettings();
    void loggedInUserChoosesAPage();
    void serverPageEditsReachTheServer();
    void choosingTheLocalListGoesBack();

private:
    std::unique_ptr<DemoServer> m_server;
    ScreensFixture m_fixture;
};

void TestSelectPageWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    ScreensFixture::configure(*m_server);
    m_fixture.start();
    GUIController::instance()->showWidget(Tab::Quotes);
}

void TestSelectPageWidget::labels_data()
{
    QTest::addColumn<QList<Page>>("pages");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("empty answer") << QList<Page>() << QStringList{QStringLiteral("Local list")};
    QTest::newRow("pages") << QList<Page>{Page(QStringLiteral("Shares"), QStringLiteral("Swiss")),
                                          Page(QString(), QStringLiteral("Loose"))}
                           << QStringList{QStringLiteral("Local list"), QStringLiteral("Shares\\Swiss"),
                                          QStringLiteral("\\Loose")};
}

void TestSelectPageWidget::labels()
{
    QFETCH(QList<Page>, pages);
    QFETCH(QStringList, labels);
    // Built straight from the pages, without the controller or any request.
    SelectPageWidget screen(pages);
    QCOMPARE(screen.listWidget()->textDelegate()->labels(), labels);
    // The first entry is the local folder with an empty name, even for an empty list of pages.
    QCOMPARE(screen.listWidget()->pages().first(), Page(QLatin1String(Settings::LocalPageFolder), QString()));
    QVERIFY(screen.pageLeftButton()->isHidden());
    QCOMPARE(screen.pageRightButton()->text(), QStringLiteral("Back"));
}

void TestSelectPageWidget::backLeavesTheSettings()
{
    GUIController::instance()->showSelectPageWidget(
        {Page(QStringLiteral("Shares"), QStringLiteral("Swiss"))});
    auto *screen = m_fixture.current<SelectPageWidget>();
    QVERIFY(screen);
    // Back leaves without choosing: the quote screen returns and the settings still name the local
    // folder with no page name.
    QTest::mouseClick(screen->pageRightButton(), Qt::LeftButton);
    QTRY_VERIFY(m_fixture.current<QuoteWidget>());
    QCOMPARE(Settings::instance()->getPageFolder(), QLatin1String(Settings::LocalPageFolder));
    QCOMPARE(Settings::instance()->getPageName(), QString());
}

void TestSelectPageWidget::loggedInUserChoosesAPage()
{
    // Logs in by restoring an access key fetched from the demo server; a non-zero status
    // afterwards shows that the key was taken.
    const QString key = m_server->fetchAccessKey();
    QVERIFY(!key.isEmpty());
    CredentialHolder::instance()->restoreKey(key, QDateTime::currentDateTime());
    QVERIFY(CredentialHolder::instance()->status() != 0);

    GUIController::instance()->showWidget(Tab::Quotes);
    auto *quotes = m_fixture.current<QuoteWidget>();
    QVERIFY(quotes);
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 10000);
    MenuListWidget *menu = quotes->menuDialog()->menuList();
    // The logged-in user's menu offers SelectPage; the page screen is awaited because its pages
    // come from the server.
    QVERIFY(ScreensFixture::menuRow(menu, MenuListWidget::SelectPage) >= 0);
    QVERIFY(ScreensFixture::tapMenu(menu, MenuListWidget::SelectPage));
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture.current<SelectPageWidget>(), 10000);
    auto *screen = m_fixture.current<SelectPageWidget>();
    const QList<Page> pages = screen->listWidget()->pages();
    const int swiss = pages.indexOf(Page(QStringLiteral("Shares"), QStringLiteral("Swiss")));
    // Index 0 is the local list, so the server page must come later.
    QVERIFY2(swiss > 0, "the demo user has the page Shares\\Swiss");

    // Tapping the page stores its folder and name at once and leads back to the quote screen.
    QVERIFY(ScreensFixture::tap(screen->listWidget(), swiss));
    QCOMPARE(Settings::instance()->getPageFolder(), QStringLiteral("Shares"));
    QCOMPARE(Settings::instance()->getPageName(), QStringLiteral("Swiss"));
    // The quote tab asks for that page now: the demo user's Swiss page holds eight instruments.
    quotes = m_fixture.current<QuoteWidget>();
    QVERIFY(quotes);
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 10000);
    QCOMPARE(DataProvider::instance()->getQuoteList(ListId::Quotes)->size(), 8);
    // A server page offers no local editing in the menu.
    menu = quotes->menuDialog()->menuList();
    // menuRow gives -1 for an entry that is not in the menu.
    QCOMPARE(ScreensFixture::menuRow(menu, MenuListWidget::SortManual), -1);
    QVERIFY(ScreensFixture::menuRow(menu, MenuListWidget::SelectPage) >= 0);
}

// Starts from the Shares\Swiss page with its eight rows, as the previous test left it.
void TestSelectPageWidget::serverPageEditsReachTheServer()
{
    // Shows the quote tab again and waits for its load, so each retry of the QTRY waits below
    // fetches the page anew from the server.
    const auto restart = [this] {
        GUIController::instance()->showWidget(Tab::Quotes);
        auto *quotes = m_fixture.current<QuoteWidget>();
        return quotes && QTest::qWaitFor([quotes] { return quotes->refreshButton()->isEnabled(); }, 10000);
    };
    QuoteList *watch = DataProvider::instance()->getQuoteList(ListId::Quotes);
    QCOMPARE(watch->size(), 8);
    const QString removed = watch->data(0)->key();

    // Removing a row asks the server to take it off the page; the local keys stay as they were.
    const QStringList localKeys = Settings::instance()->getLocalListQuoteKeys();
    QuoteListWidget *list = m_fixture.current<QuoteWidget>()->listWidget();
    QVERIFY(ScreensFixture::hold(list, 0));
    // The answer is set before the tap on the hold menu entry, since that tap asks the question.
    ScreensFixture::answerNextQuestion(true);
    QVERIFY(ScreensFixture::tapMenu(list->holdMenu()->menuList(), 29));
    // The row goes from the list at once; the retried fetch then shows that the server page holds
    // seven rows as well.
    QCOMPARE(watch->size(), 7);
    QCOMPARE(Settings::instance()->getLocalListQuoteKeys(), localKeys);
    QTRY_VERIFY_WITH_TIMEOUT(restart() && watch->size() == 7, 15000);

    // The plus icon of a search result adds it to the page on the server.
    GUIController::instance()->showWidget(Tab::Search);
    auto *search = m_fixture.current<SearchWidget>();
    QVERIFY(search);
    // Searching for the removed key gives a single hit and opens its details; going back returns
    // to the results, whose row 0 is that quote.
    search->searchEdit()->setText(removed);
    QTest::keyClick(search->searchEdit(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(m_fixture.current<QuoteDetailsWidget>(), 10000);
    GUIController::instance()->goBack();
    search = m_fixture.current<SearchWidget>();
    QVERIFY(search);
    QVERIFY(ScreensFixture::tap(search->listWidget(), 0, search->listWidget()->width() - 10));
    // The row is back in the list at once and, after the refetch, on the server too, while the
    // local keys stay the same.
    QCOMPARE(watch->size(), 8);
    QTRY_VERIFY_WITH_TIMEOUT(restart() && watch->size() == 8, 15000);
    QCOMPARE(Settings::instance()->getLocalListQuoteKeys(), localKeys);
}

void TestSelectPageWidget::choosingTheLocalListGoesBack()
{
    GUIController::instance()->showSelectPageWidget(
        {Page(QStringLiteral("Shares"), QStringLiteral("Swiss"))});
    auto *screen = m_fixture.current<SelectPageWidget>();
    QVERIFY(screen);
    // Row 0 is the local list: tapping it resets the settings and returns to the quote screen
    // straight away, without a wait.
    QVERIFY(ScreensFixture::tap(screen->listWidget(), 0));
    QCOMPARE(Settings::instance()->getPageFolder(), QLatin1String(Settings::LocalPageFolder));
    QCOMPARE(Settings::instance()->getPageName(), QString());
    QVERIFY(m_fixture.current<QuoteWidget>());
}

// Generates the main function that runs every slot of the class in order.
QTEST_MAIN(TestSelectPageWidget)
#include "tst_selectpagewidget.moc"
