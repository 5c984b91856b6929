// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centralwidget.h"
#include "confirmdialog.h"
#include "cvwidget.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "holdmenudialog.h"
#include "mainwidget.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "moverspopuplistwidget.h"
#include "moverswidget.h"
#include "popup.h"
#include "quote.h"
#include "quotechartwidget.h"
#include "quotedetailswidget.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "searchwidget.h"
#include "tabmenudelegate.h"
#include "tabmenuwidget.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

// The client driven from a desktop keyboard and mouse wheel against the demo bank, as a new user would.
class TestKeyboardNavigator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void wheelNotchMovesTheQuoteRows();
    void digitsShowTheTabAtThatPlace_data();
    void digitsShowTheTabAtThatPlace();
    void downEnterOpensTheRowAndBackKeysReturn_data();
    void downEnterOpensTheRowAndBackKeysReturn();
    void refreshKeysSendANewListRequest_data();
    void refreshKeysSendANewListRequest();
    void menuKeysOpenTheScreensMenu_data();
    void menuKeysOpenTheScreensMenu();
    void menuKeyOpensTheRowMenu();
    void aPopupChoiceStartsOnTheCurrentChoice();
    void ctrlFGoesToTheSearchField();
    void tabMovesInReadingOrder();
    void dialogsTakeEnterAndEscape_data();
    void dialogsTakeEnterAndEscape();
    void aFullScreenChartHasNoTabKeys();
    void ctrlQClosesTheWindow();

private:
    // A key as the keyboard gives it: to the open popup, else to the widget with the focus.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QuoteWidget *showQuotes();
    // The type of the screen the dispatcher shows now.
    WidgetEnum current() const { return m_fixture.dispatcher()->currentWidgetType(); }
    QWidget *window() const { return m_fixture.dispatcher()->mainWindow(); }

    // Started once in initTestCase and kept for every test.
    std::unique_ptr<DemoServer> m_server;
    ScreensFixture m_fixture;
};

// The key goes to the active popup's focus widget, or else the popup itself, or the application's
// focus widget, or the active window, in that order. If there is none, QVERIFY fails the test and
// returns before any key is sent.
void TestKeyboardNavigator::press(int key, Qt::KeyboardModifiers modifiers)
{
    // As a window system hands a key over: an open popup or dialog takes it first.
    QWidget *target = QApplication::activePopupWidget();
    if (target && target->focusWidget())
        target = target->focusWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The demo server must be running before the fixture is configured against it, and the window must
// be active so that keys and focus behave as on a desktop.
void TestKeyboardNavigator::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    ScreensFixture::configure(*m_server);
    m_fixture.start();
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

// Each test starts on the quotes screen with the main window active again.
void TestKeyboardNavigator::init()
{
    QVERIFY(showQuotes());
    // The off-screen platform does not hand the activation back to the window when a popup closes.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

// An open popup is closed first, so that it does not keep the keys from the quotes screen.
QuoteWidget *TestKeyboardNavigator::showQuotes()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    return m_fixture.showQuotes();
}

// One notch down must move the quote list by wheelScrollLines rows, and one notch up must bring it
// back to zero. The list must be long enough for that notch not to be clamped.
void TestKeyboardNavigator::wheelNotchMovesTheQuoteRows()
{
    QuoteListWidget *list = m_fixture.current<QuoteWidget>()->listWidget();
    QVERIFY2(list->maxOffset() >= 3 * list->rowHeight(), "the demo watch list is longer than the screen");
    const QPointF at(list->width() / 2, list->height() / 2);
    QWheelEvent down(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &down);
    QCOMPARE(list->offset(), QApplication::wheelScrollLines() * list->rowHeight());
    QWheelEvent up(at, list->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &up);
    QCOMPARE(list->offset(), 0);
}

// The digit is the tab's place, counted from 1, in the tab bar; the test compares against
// tabAt(position - 1).
void TestKeyboardNavigator::digitsShowTheTabAtThatPlace_data()
{
    QTest::addColumn<int>("modifier");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("screen");

    // The places of the tab bar: Login sits before About.
    QTest::newRow("Ctrl+2 news") << int(Qt::ControlModifier) << 2 << int(NEWS_WIDGET);
    QTest::newRow("Alt+3 movers") << int(Qt::AltModifier) << 3 << int(MOVERS_WIDGET);
    QTest::newRow("Ctrl+5 currencies") << int(Qt::ControlModifier) << 5 << int(CURRENCIES_WIDGET);
    QTest::newRow("Ctrl+7 settings") << int(Qt::ControlModifier) << 7 << int(SETTINGS_WIDGET);
    QTest::newRow("Alt+8 login") << int(Qt::AltModifier) << 8 << int(LOGIN_WIDGET);
    QTest::newRow("Ctrl+9 about") << int(Qt::ControlModifier) << 9 << int(INFO_WIDGET);
}

void TestKeyboardNavigator::digitsShowTheTabAtThatPlace()
{
    QFETCH(int, modifier);
    QFETCH(int, position);
    QFETCH(int, screen);
    // Qt's key codes for 0 to 9 follow one another, so Key_0 + position is the digit's key.
    press(Qt::Key_0 + position, Qt::KeyboardModifiers(modifier));
    QCOMPARE(int(current()), screen);
    TabMenuWidget *tabs = m_fixture.dispatcher()->mainWidget()->tabMenuWidget();
    QCOMPARE(tabs->currentTab(), tabs->tabDelegate()->tabAt(uint(position - 1)));
}

// Three keys that go back a screen, each tried in turn.
void TestKeyboardNavigator::downEnterOpensTheRowAndBackKeysReturn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifier");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
}

// On the tab's first screen the back key does nothing. Two Downs make row 1 current (the first
// picks row 0), and Return opens that row's details with one history entry; the back key then
// returns to the list and empties the history.
void TestKeyboardNavigator::downEnterOpensTheRowAndBackKeysReturn()
{
    QFETCH(int, key);
    QFETCH(int, modifier);
    QuoteListWidget *list = m_fixture.current<QuoteWidget>()->listWidget();
    // A new screen takes the focus into its list, so the keys go there at once.
    QCOMPARE(QApplication::focusWidget(), list);
    // On a tab's first screen there is nowhere to go back to.
    press(key, Qt::KeyboardModifiers(modifier));
    QCOMPARE(current(), QUOTE_WIDGET);

    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    Quote second;
    // The copy only checks that the list has a second record.
    QVERIFY(DataProvider::instance()->getQuoteList(ListId::Quotes)->copyDataTo(1, second));
    press(Qt::Key_Return);
    // A second Enter lands on the new screen and opens nothing more.
    press(Qt::Key_Return);
    auto *details = m_fixture.current<QuoteDetailsWidget>();
    QVERIFY(details);
    QCOMPARE(details->listId(), ListId::Quotes);
    QCOMPARE(details->index(), 1u);
    QCOMPARE(m_fixture.dispatcher()->history(Tab::Quotes).size(), 1);

    press(key, Qt::KeyboardModifiers(modifier));
    QCOMPARE(current(), QUOTE_WIDGET);
    QVERIFY(m_fixture.dispatcher()->history(Tab::Quotes).isEmpty());
}

void TestKeyboardNavigator::refreshKeysSendANewListRequest_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifier");
    QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier);
}

// Row 0 is marked under the list's lock. The refresh key disables the refresh button until an
// answer arrives, up to 10 seconds, and the record must then differ from the mark, which shows
// that it was replaced.
void TestKeyboardNavigator::refreshKeysSendANewListRequest()
{
    QFETCH(int, key);
    QFETCH(int, modifier);
    auto *quotes = m_fixture.current<QuoteWidget>();
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    // Mark the record shown now: only a new answer replaces it.
    const QString stale = QStringLiteral("stale record");
    list->lock();
    list->data(0)->setMessage(stale);
    list->unlock();

    press(key, Qt::KeyboardModifiers(modifier));
    QVERIFY(!quotes->refreshButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 10000);
    Quote first;
    QVERIFY(list->copyDataTo(0, first));
    QVERIFY(first.message() != stale);
}

void TestKeyboardNavigator::menuKeysOpenTheScreensMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("Alt alone") << int(Qt::Key_Alt);
}

// The menu key opens the screen's menu with the focus and keyboard frame on entry 0. While it is
// open, Ctrl+2 and F5 change nothing, and Escape closes it without leaving the screen.
void TestKeyboardNavigator::menuKeysOpenTheScreensMenu()
{
    QFETCH(int, key);
    auto *quotes = m_fixture.current<QuoteWidget>();
    MenuDialog *menu = quotes->menuDialog();
    MenuListWidget *entries = menu->menuList();
    press(key);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(QApplication::focusWidget(), entries);
    QCOMPARE(entries->currentRow(), 0);
    QVERIFY(entries->isKeyboardFocusShown());

    // While the menu is open, the window's keys are the menu's: no tab changes under it.
    press(Qt::Key_2, Qt::ControlModifier);
    press(Qt::Key_F5);
    QCOMPARE(current(), QUOTE_WIDGET);
    QVERIFY(menu->isVisible());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(current(), QUOTE_WIDGET);
    // Activation is given back to the window by hand, as in init.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));

    // Down, Up and Enter choose: the first entry adds a stock through the search tab.
    press(key);
    QTRY_VERIFY(menu->isVisible());
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(entries->currentRow(), 2);
    press(Qt::Key_Home);
    QCOMPARE(ScreensFixture::menuRow(entries, MenuListWidget::AddStock), 0);
    press(Qt::Key_Return);
    QCOMPARE(current(), SEARCH_WIDGET);
    QVERIFY(!menu->isVisible() || !m_fixture.current<QuoteWidget>());
}

// Down makes row 0 current, and Menu opens the hold menu for that row. The menu is named after the
// row's text and takes the focus on its first entry; Escape closes it without leaving the screen.
void TestKeyboardNavigator::menuKeyOpensTheRowMenu()
{
    QuoteListWidget *list = m_fixture.current<QuoteWidget>()->listWidget();
    press(Qt::Key_Down);
    press(Qt::Key_Menu);
    HoldMenuDialog *rowMenu = list->holdMenu();
    QTRY_VERIFY(rowMenu->isVisible());
    QCOMPARE(rowMenu->index(), 0u);
    QCOMPARE(rowMenu->accessibleName(), list->rowText(0));
    QCOMPARE(QApplication::focusWidget(), rowMenu->menuList());
    QCOMPARE(rowMenu->menuList()->currentRow(), 0);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!rowMenu->isVisible());
    QCOMPARE(current(), QUOTE_WIDGET);
}

// Ctrl+3 shows the movers screen. Tab is pressed up to ten times to reach the market button, which
// must then carry the keyboardFocus property. Space opens the popup with the current row on the
// marked market, and Down then Return picks a different one.
void TestKeyboardNavigator::aPopupChoiceStartsOnTheCurrentChoice()
{
    press(Qt::Key_3, Qt::ControlModifier);
    auto *movers = m_fixture.current<MoversWidget>();
    QVERIFY(movers);
    const int market = movers->market();
    // Tab to the Market button and press it with the space bar, as buttons take it.
    for (int i = 0; i < 10 && QApplication::focusWidget() != movers->selectMarketButton(); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), movers->selectMarketButton());
    QCOMPARE(movers->selectMarketButton()->property("keyboardFocus").toBool(), true);
    press(Qt::Key_Space);
    QTRY_VERIFY(movers->popup()->isVisible());
    MoversPopupListWidget *choices = movers->popupList();
    QCOMPARE(QApplication::focusWidget(), choices);
    QCOMPARE(choices->currentRow(), choices->markedRow());
    QVERIFY(choices->markedRow() >= 0);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QTRY_VERIFY(!movers->popup()->isVisible());
    QVERIFY(movers->market() != market);
}

// Ctrl+F opens search with the focus in the field. Backspace there deletes the last character
// instead of going back. A second Ctrl+F keeps the same screen and selects the whole text.
void TestKeyboardNavigator::ctrlFGoesToTheSearchField()
{
    press(Qt::Key_F, Qt::ControlModifier);
    auto *search = m_fixture.current<SearchWidget>();
    QVERIFY(search);
    QCOMPARE(QApplication::focusWidget(), search->searchEdit());
    QTest::keyClicks(search->searchEdit(), QStringLiteral("nestle"));
    // Backspace in a text field edits the text; it does not go back.
    press(Qt::Key_Backspace);
    QCOMPARE(search->searchEdit()->text(), QStringLiteral("nestl"));
    QCOMPARE(current(), SEARCH_WIDGET);
    // Again on the search tab: the same screen, the field ready for a new search.
    press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(m_fixture.current<SearchWidget>(), search);
    QCOMPARE(search->searchEdit()->selectedText(), QStringLiteral("nestl"));
}

// Tab goes from the list to the menu button, then the refresh button, then the tab bar, and then
// back to the list.
void TestKeyboardNavigator::tabMovesInReadingOrder()
{
    auto *quotes = m_fixture.current<QuoteWidget>();
    TabMenuWidget *tabs = m_fixture.dispatcher()->mainWidget()->tabMenuWidget();
    const QList<QWidget *> order{quotes->listWidget(), quotes->menuButton(), quotes->refreshButton(), tabs,
                                 quotes->listWidget()};
    QCOMPARE(QApplication::focusWidget(), order.first());
    for (int i = 1; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order.at(i));
    }
    // Coming into the tab bar lands on the selected tab, also after moving away from it earlier.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), tabs);
    QCOMPARE(tabs->currentRow(), 0);
    press(Qt::Key_Right);
    QCOMPARE(tabs->currentRow(), 1);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabs);
    QCOMPARE(tabs->currentRow(), 0);
    // The tab bar takes Left, Right and Enter as its list of tabs.
    press(Qt::Key_Right);
    QCOMPARE(tabs->currentRow(), 1);
    // Return on row 1 shows the news screen while the focus stays in the tab bar.
    press(Qt::Key_Return);
    QCOMPARE(current(), NEWS_WIDGET);
    QCOMPARE(QApplication::focusWidget(), tabs);
}

void TestKeyboardNavigator::dialogsTakeEnterAndEscape_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

// confirm waits for an answer, so the key is sent from a queued call that runs while the dialog is
// open, once the dialog is the active popup. Enter must give true and Escape false, and the dialog
// takes the question as its accessible name.
void TestKeyboardNavigator::dialogsTakeEnterAndEscape()
{
    QFETCH(int, key);
    QFETCH(bool, accepted);
    CentralWidget *screen = m_fixture.currentScreen();
    // press is static, so the lambda only needs to capture the key.
    QTimer::singleShot(0, this, [key] {
        QTRY_VERIFY(qobject_cast<ConfirmDialog *>(QApplication::activePopupWidget()));
        press(key);
    });
    QCOMPARE(screen->confirm(QStringLiteral("Really?")), accepted);
    QCOMPARE(screen->confirmDialog()->accessibleName(), QStringLiteral("Really?"));
}

// The chart is opened straight through the controller. On it, tab shortcuts such as Ctrl+2 and
// Ctrl+F must do nothing, and Escape returns to the details screen.
void TestKeyboardNavigator::aFullScreenChartHasNoTabKeys()
{
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(current(), QUOTE_DETAILS_WIDGET);
    GUIController::instance()->showQuoteChartWidget(ListId::Quotes, 0);
    QCOMPARE(current(), QUOTE_CHART_WIDGET);
    press(Qt::Key_2, Qt::ControlModifier);
    press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(current(), QUOTE_CHART_WIDGET);
    press(Qt::Key_Escape);
    QCOMPARE(current(), QUOTE_DETAILS_WIDGET);
}

void TestKeyboardNavigator::ctrlQClosesTheWindow()
{
    // The window's own close, as the close button gives it; the process end is for a real display.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(window()->isVisible());
    press(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window()->isVisible());
}

QTEST_MAIN(TestKeyboardNavigator)
#include "tst_keyboardnavigator.moc"
