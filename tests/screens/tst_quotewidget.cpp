// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centralwidget.h"
#include "confirmdialog.h"
#include "credentialholder.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "endpointcatalogue.h"
#include "guicontroller.h"
#include "holdmenudialog.h"
#include "mainwidget.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "networkcontroller.h"
#include "quote.h"
#include "quoteholdmenulistwidget.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "serverfetch.h"
#include "settings.h"
#include "statuswidget.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Keys of the Quotes list in the order shown. The list is locked while it is read, so a refill
// cannot change it halfway through.
QStringList shownKeys()
{
    QStringList keys;
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    QMutexLocker locker(list);
    for (int i = 0; i < list->size(); ++i)
        keys << list->data(i)->key();
    return keys;
}

// The action ids of all the menu's entries, in row order.
QList<int> actions(MenuListWidget *menu)
{
    QList<int> out;
    for (int i = 0; i < menu->menuList()->size(); ++i)
        out << menu->menuList()->data(i)->action();
    return out;
}

} // namespace

// The watch list against the demo bank: first start, refresh, row menu editing and sorting.
class TestQuoteWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Run in declaration order: later tests rely on the first start having happened and on the
    // list and settings each test leaves behind.
    void initTestCase();
    void firstStartShowsTheSelection();
    void refreshUpdatesRowsAndStatusTime();
    void rowMenuOffersMovesByPosition_data();
    void rowMenuOffersMovesByPosition();
    void moveSurvivesARestart_data();
    void moveSurvivesARestart();
    void deleteAsksAndSurvivesARestart();
    void sortingMarksTheEntryAndHidesMoves();
    void clearListEmptiesTheLocalList();
    void restoreSmiRefillsTheList();
    void removeTakesTheInstrumentItNamed_data();
    void removeTakesTheInstrumentItNamed();
    void sortSurvivesTheMenuBeingRebuilt();

private:
    QuoteWidget *restartScreen();
    QuoteWidget *screen() const { return m_fixture.current<QuoteWidget>(); }

    // Created in initTestCase so a failed start is reported with the server's error text.
    std::unique_ptr<DemoServer> m_server;
    ScreensFixture m_fixture;
};

void TestQuoteWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    ScreensFixture::configure(*m_server);
    // The first-start request flag must still be set before the fixture starts, so that
    // firstStartShowsTheSelection sees a real first start.
    QVERIFY(Settings::instance()->getSendSmiRequest());
    m_fixture.start();
}

QuoteWidget *TestQuoteWidget::restartScreen()
{
    // Tapping the current tab builds a fresh root screen, which asks the server again.
    GUIController::instance()->showWidget(Tab::Quotes);
    QuoteWidget *quotes = screen();
    // nullptr when the new screen's request does not come back within ten seconds; a missing
    // screen is returned as nullptr without waiting.
    if (quotes && !QTest::qWaitFor([quotes] { return quotes->refreshButton()->isEnabled(); }, 10000))
        return nullptr;
    return quotes;
}

void TestQuoteWidget::firstStartShowsTheSelection()
{
    GUIController::instance()->showWidget(Tab::Quotes);
    QuoteWidget *quotes = screen();
    QVERIFY(quotes);
    // Right after being shown the list is loading and refresh is disabled until the answer lands.
    QVERIFY(quotes->listWidget()->isLoading());
    QVERIFY(!quotes->refreshButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 10000);
    QVERIFY(!quotes->listWidget()->isLoading());
    QVERIFY(quotes->listWidget()->rowCount() > 3);
    // The selection becomes the local list, in the order shown.
    QVERIFY(!Settings::instance()->getSendSmiRequest());
    QCOMPARE(Settings::instance()->getLocalListQuoteKeys(), shownKeys());
    const QString status = m_fixture.dispatcher()->mainWidget()->statusWidget()->text();
    QVERIFY2(status.startsWith(QLatin1String("Delayed time. Last refresh: ")), qPrintable(status));
    // The status must not end in the separator alone, i.e. a refresh time follows it.
    QVERIFY2(!status.endsWith(QLatin1String(" - ")), qPrintable(status));
}

void TestQuoteWidget::refreshUpdatesRowsAndStatusTime()
{
    QuoteWidget *quotes = screen();
    QVERIFY(quotes);
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    // Mark the record shown now: a refill replaces it (comparing addresses would not tell, since a new
    // record may be allocated where the old one was).
    const QString stale = QStringLiteral("stale record");
    // Locked by hand so the pointer is used only while the lock is held; the check comes after
    // unlock, so a failed QVERIFY never returns with the list still locked.
    list->lock();
    Quote *shown = list->data(0);
    if (shown)
        shown->setMessage(stale);
    list->unlock();
    QVERIFY(shown);
    // A second tick so that the refresh time visibly moves on.
    const QString firstTime = NetworkController::instance()->getLastRefresh(Tab::Quotes);
    // Waits until the clock shows another second than the last refresh, so the new refresh time
    // has to differ from it.
    QTRY_VERIFY(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) != firstTime);
    QTest::mouseClick(quotes->refreshButton(), Qt::LeftButton);
    // Disabled at once by the click, while the request runs.
    QVERIFY(!quotes->refreshButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 10000);
    // The list was refilled with new records.
    Quote first;
    QVERIFY(list->copyDataTo(0, first));
    // A refilled list holds new records, which do not carry the marker message.
    QVERIFY(first.message() != stale);
    const QString time = NetworkController::instance()->getLastRefresh(Tab::Quotes);
    QVERIFY(time != firstTime);
    // The status bar ends with the new refresh time.
    QVERIFY(m_fixture.dispatcher()->mainWidget()->statusWidget()->text().endsWith(time));
}

void TestQuoteWidget::rowMenuOffersMovesByPosition_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("moves");
    // Row -1 stands for the last row and is resolved in the test. Moves by position: the first row
    // is offered only 33 and 32, the last only 30 and 31, a middle row all four in that order.
    QTest::newRow("first") << 0 << QList<int>{33, 32};
    QTest::newRow("middle") << 1 << QList<int>{30, 31, 33, 32};
    QTest::newRow("last") << -1 << QList<int>{30, 31};
}

void TestQuoteWidget::rowMenuOffersMovesByPosition()
{
    QFETCH(int, row);
    QFETCH(QList<int>, moves);
    QuoteListWidget *list = screen()->listWidget();
    if (row < 0)
        row = list->rowCount() - 1;
    QVERIFY(ScreensFixture::hold(list, row));
    HoldMenuDialog *menu = list->holdMenu();
    QVERIFY(menu->isVisible());
    // The hold menu belongs to the row that was held.
    QCOMPARE(menu->index(), uint(row));
    QList<int> got = actions(menu->menuList());
    // Delete must be the last entry and LatestNews must be present; TradeIt appears only for some
    // rows and is removed if there, so what is left must be exactly the expected moves in order.
    QCOMPARE(got.takeLast(), int(QuoteHoldMenuListWidget::Delete));
    QVERIFY(got.removeOne(MenuListWidget::LatestNews));
    got.removeOne(MenuListWidget::TradeIt);
    QCOMPARE(got, moves);
    // Hidden so that the next row can be held.
    menu->hide();
}

void TestQuoteWidget::moveSurvivesARestart_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("to");
    // -1 stands for the last row. Per these rows, 32 moves a row to the bottom, 30 to the top, 33
    // one down and 31 one up.
    QTest::newRow("first to bottom") << 0 << 32 << -1;
    QTest::newRow("last to top") << -1 << 30 << 0;
    QTest::newRow("second down") << 1 << 33 << 2;
    QTest::newRow("third up") << 2 << 31 << 1;
}

void TestQuoteWidget::moveSurvivesARestart()
{
    QFETCH(int, from);
    QFETCH(int, action);
    QFETCH(int, to);
    QuoteListWidget *list = screen()->listWidget();
    const int last = list->rowCount() - 1;
    from = from < 0 ? last : from;
    to = to < 0 ? last : to;
    QStringList expected = shownKeys();
    // QStringList::move gives the expected order, e.g. "second down" moves the key at 1 to 2.
    expected.move(from, to);

    QVERIFY(ScreensFixture::hold(list, from));
    QVERIFY(ScreensFixture::tapMenu(list->holdMenu()->menuList(), action));
    QCOMPARE(shownKeys(), expected);
    // The new order is stored as the local list at once.
    QCOMPARE(Settings::instance()->getLocalListQuoteKeys(), expected);

    // A fresh screen loads again, and the order it shows must be the stored one.
    QVERIFY(restartScreen());
    QCOMPARE(shownKeys(), expected);
}

void TestQuoteWidget::deleteAsksAndSurvivesARestart()
{
    QuoteListWidget *list = screen()->listWidget();
    const QStringList before = shownKeys();

    QVERIFY(ScreensFixture::hold(list, 1));
    // The next confirmation is declined, so Delete must leave the list as it was.
    ScreensFixture::answerNextQuestion(false);
    QVERIFY(ScreensFixture::tapMenu(list->holdMenu()->menuList(), QuoteHoldMenuListWidget::Delete));
    QCOMPARE(shownKeys(), before);

    Quote held;
    // A copy of the row about to go, so its key can be looked for after the restart.
    DataProvider::instance()->getQuoteList(ListId::Quotes)->copyDataTo(1, held);
    list = screen()->listWidget();
    QVERIFY(ScreensFixture::hold(list, 1));
    ScreensFixture::answerNextQuestion(true);
    QVERIFY(ScreensFixture::tapMenu(list->holdMenu()->menuList(), QuoteHoldMenuListWidget::Delete));
    QStringList expected = before;
    expected.removeAt(1);
    // Confirmed, the row goes from the list shown and from the stored keys alike.
    QCOMPARE(shownKeys(), expected);
    QCOMPARE(Settings::instance()->getLocalListQuoteKeys(), expected);

    QVERIFY(restartScreen());
    QCOMPARE(shownKeys(), expected);
    QVERIFY(!shownKeys().contains(held.key()));
}

void TestQuoteWidget::sortingMarksTheEntryAndHidesMoves()
{
    QuoteWidget *quotes = screen();
    auto *menu = quotes->menuDialog()->menuList();
    QTest::mouseClick(quotes->menuButton(), Qt::LeftButton);
    QVERIFY(menu->parentWidget()->isVisible());
    // Tapping a sort entry closes the menu dialog and stores the choice for the Quotes tab.
    QVERIFY(ScreensFixture::tapMenu(menu, MenuListWidget::SortSymbol));
    QVERIFY(!menu->parentWidget()->isVisible());
    QCOMPARE(Settings::instance()->getSortAttribute(Tab::Quotes), SortAttribute::Symbol);
    for (int i = 0; i < menu->menuList()->size(); ++i) {
        const Menu *entry = menu->menuList()->data(i);
        // Exactly the chosen sort entry is marked.
        QCOMPARE(entry->marked(), entry->action() == MenuListWidget::SortSymbol);
    }
    QStringList symbols;
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    for (int i = 0; i < list->size(); ++i)
        symbols << list->data(i)->symbol();
    QStringList sorted = symbols;
    // QString's default ordering is case-sensitive by UTF-16 code units, so the rows must follow
    // that order.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(symbols, sorted);

    // Sorted rows cannot be moved by hand.
    QuoteListWidget *rows = quotes->listWidget();
    QVERIFY(ScreensFixture::hold(rows, 1));
    const QList<int> held = actions(rows->holdMenu()->menuList());
    // None of the four move actions is offered while a sort applies.
    for (int move : {30, 31, 32, 33})
        QVERIFY(!held.contains(move));
    rows->holdMenu()->hide();

    // A new screen shows the stored choice marked.
    QVERIFY(restartScreen());
    menu = screen()->menuDialog()->menuList();
    // A new screen builds its menu with the stored sort already marked.
    QCOMPARE(menu->menuList()->data(ScreensFixture::menuRow(menu, MenuListWidget::SortSymbol))->marked(),
             true);
    // Back to manual, so later tests see the order kept by hand.
    QVERIFY(ScreensFixture::tapMenu(menu, MenuListWidget::SortManual));
    QCOMPARE(Settings::instance()->getSortAttribute(Tab::Quotes), SortAttribute::Manual);
}

void TestQuoteWidget::clearListEmptiesTheLocalList()
{
    QuoteWidget *quotes = screen();
    auto *menu = quotes->menuDialog()->menuList();
    // The next question is answered yes; action 9 must empty the provider's list, the stored keys
    // and the rows shown.
    ScreensFixture::answerNextQuestion(true);
    QVERIFY(ScreensFixture::tapMenu(menu, 9));
    QCOMPARE(DataProvider::instance()->getQuoteList(ListId::Quotes)->size(), 0);
    QVERIFY(Settings::instance()->getLocalListQuoteKeys().isEmpty());
    QCOMPARE(quotes->listWidget()->rowCount(), 0);
}

void TestQuoteWidget::restoreSmiRefillsTheList()
{
    QuoteWidget *quotes = screen();
    auto *menu = quotes->menuDialog()->menuList();
    ScreensFixture::answerNextQuestion(true);
    // With the next question answered yes, action 10 refills the list from the server; the wait
    // accepts more than three rows.
    QVERIFY(ScreensFixture::tapMenu(menu, 10));
    QTRY_VERIFY_WITH_TIMEOUT(DataProvider::instance()->getQuoteList(ListId::Quotes)->size() > 3, 10000);
    QTRY_COMPARE(quotes->listWidget()->rowCount(),
                 DataProvider::instance()->getQuoteList(ListId::Quotes)->size());
    // The refill leaves the first-start flag cleared, and the stored local list equals the rows
    // shown.
    QVERIFY(!Settings::instance()->getSendSmiRequest());
    QCOMPARE(Settings::instance()->getLocalListQuoteKeys(), shownKeys());
}

void TestQuoteWidget::removeTakesTheInstrumentItNamed_data()
{
    QTest::addColumn<bool>("personalPage");
    QTest::newRow("local list") << false;
    QTest::newRow("personal page") << true;
}

void TestQuoteWidget::removeTakesTheInstrumentItNamed()
{
    QFETCH(bool, personalPage);
    const QString folder = QStringLiteral("Shares");
    const QString page = QStringLiteral("Swiss");
    // Only the personal page run logs in; the local run fetches the bank page with an empty key,
    // but never reads it.
    const QString accessKey = personalPage ? m_server->fetchAccessKey() : QString();
    ServerFetch bank(m_server->caCertificates());
    const auto bankPage = [&] {
        const QUrl url(EndpointCatalogue::instance()->watchListUrl(folder, page, false));
        return bank.get(url, "big5=" + accessKey.toLatin1()).body;
    };
    if (personalPage) {
        QVERIFY(!accessKey.isEmpty());
        CredentialHolder::instance()->setBig5(accessKey);
        CredentialHolder::instance()->setStatus(CredentialHolder::KeyFromKeyEndpoint);
        Settings::instance()->setPage(folder, page);
    }
    const QStringList localKeys = Settings::instance()->getLocalListQuoteKeys();
    // Resets faults, page, credentials and the stored local keys and builds a fresh screen on
    // every way out, so the next row and the next test start from the same list.
    const auto restore = qScopeGuard([this, localKeys] {
        m_server->clearFaults();
        Settings::instance()->setPage(QLatin1String(Settings::LocalPageFolder), QString());
        CredentialHolder::instance()->setBig5(QString());
        CredentialHolder::instance()->setStatus(CredentialHolder::NoKey);
        Settings::instance()->setLocalListQuoteKeys(localKeys);
        restartScreen();
    });

    QuoteWidget *quotes = restartScreen();
    QVERIFY(quotes);
    const QStringList before = shownKeys();
    QVERIFY(before.size() >= 3);
    Quote held;
    QVERIFY(DataProvider::instance()->getQuoteList(ListId::Quotes)->copyDataTo(1, held));
    // The record at row 1 is the one the user will be asked about.
    QCOMPARE(held.key(), before.at(1));

    // The first instrument leaves the list at its source (another device); the next answer, delayed, moves
    // every row up while the question about the second row is open.
    if (personalPage) {
        // Taken off the bank's page by a request, then waited for until the page no longer holds
        // it.
        NetworkController::instance()->sendEditPersonalPageRequest(true, folder, page, before.first());
        QTRY_VERIFY_WITH_TIMEOUT(!bankPage().contains(before.first().toLatin1()), 10000);
    } else {
        // For the local list, dropping the first stored key plays the same part.
        Settings::instance()->setLocalListQuoteKeys(before.mid(1));
    }
    // Delays the next quote request, once, by 2.5 s, so its answer arrives while the question
    // about row 1 is open.
    QVERIFY(m_server->setFault({.delayMs = 2500, .match = QStringLiteral("Quote.action"), .times = 1}));
    QTest::mouseClick(quotes->refreshButton(), Qt::LeftButton);
    QuoteListWidget *list = quotes->listWidget();
    // Row 1 is held while the delayed answer is still on its way.
    QVERIFY(ScreensFixture::hold(list, 1));

    QString asked;
    QPointer<QPushButton> refreshButton = quotes->refreshButton();
    auto *okWhenAnswered = new QTimer(this);
    okWhenAnswered->setInterval(20);
    // Polls every 20 ms and answers only when a ConfirmDialog is the active modal widget and
    // refresh is enabled again, i.e. once the delayed answer has moved the rows up. The QPointer
    // covers a button destroyed meanwhile; the timer stops and deletes itself after answering.
    connect(okWhenAnswered, &QTimer::timeout, okWhenAnswered, [&asked, okWhenAnswered, refreshButton] {
        auto *dialog = qobject_cast<ConfirmDialog *>(QApplication::activeModalWidget());
        if (!dialog || !refreshButton || !refreshButton->isEnabled())
            return;
        okWhenAnswered->stop();
        okWhenAnswered->deleteLater();
        asked = dialog->text();
        dialog->accept();
    });
    okWhenAnswered->start();
    // The question this opens is answered by the timer, not by answerNextQuestion.
    QVERIFY(ScreensFixture::tapMenu(list->holdMenu()->menuList(), QuoteHoldMenuListWidget::Delete));
    QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 15000);
    // The question names the instrument held, not the one that moved into row 1 afterwards.
    QVERIFY2(asked.contains(held.name()), qPrintable(asked));

    // The first key went at the source and the second was deleted, e.g. A, B, C, D leaves C, D.
    const QStringList expected = before.mid(2);
    QCOMPARE(shownKeys(), expected);
    if (personalPage) {
        QTRY_VERIFY_WITH_TIMEOUT(!bankPage().contains(held.key().toLatin1()), 10000);
        // Only the held instrument leaves the page; the third one stays.
        QVERIFY(bankPage().contains(before.at(2).toLatin1()));
        for (const QString &key : before.mid(0, 2))
            NetworkController::instance()->sendEditPersonalPageRequest(false, folder, page, key);
        QTRY_VERIFY_WITH_TIMEOUT(bankPage().contains(held.key().toLatin1()), 10000);
    } else {
        QCOMPARE(Settings::instance()->getLocalListQuoteKeys(), expected);
    }
}

void TestQuoteWidget::sortSurvivesTheMenuBeingRebuilt()
{
    QuoteWidget *quotes = restartScreen();
    QVERIFY(quotes);
    // A page chosen while the menu stood: the screen rebuilds the menu when the sort updates it.
    Settings::instance()->setPage(QStringLiteral("Shares"), QStringLiteral("Swiss"));
    const auto restore = qScopeGuard([] {
        Settings::instance()->setPage(QLatin1String(Settings::LocalPageFolder), QString());
        Settings::instance()->setSortAttribute(Tab::Quotes, SortAttribute::Manual);
    });
    auto *menu = quotes->menuDialog()->menuList();
    QTest::mouseClick(quotes->menuButton(), Qt::LeftButton);
    QVERIFY(ScreensFixture::tapMenu(menu, MenuListWidget::SortName));
    QCOMPARE(Settings::instance()->getSortAttribute(Tab::Quotes), SortAttribute::Name);
    // The sort entry is still there after the rebuild, and only it is marked.
    QVERIFY(ScreensFixture::menuRow(menu, MenuListWidget::SortName) >= 0);
    for (int i = 0; i < menu->menuList()->size(); ++i) {
        const Menu *entry = menu->menuList()->data(i);
        QCOMPARE(entry->marked(), entry->action() == MenuListWidget::SortName);
    }
}

QTEST_MAIN(TestQuoteWidget)
#include "tst_quotewidget.moc"
