// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centralwidget.h"
#include "cvwidget.h"
#include "guicontroller.h"
#include "headerwidget.h"
#include "mainwidget.h"
#include "settings.h"
#include "statuswidget.h"
#include "tabmenuwidget.h"
#include "viewdispatcher.h"

#include <QPointer>
#include <QTest>

// Drives the process-wide ViewDispatcher inside one shown main window; every test shares that one
// dispatcher and its per-tab histories, so each test begins with showTab to set its own starting
// screen rather than relying on the order the tests run in.
class TestViewDispatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void frameGeometry_data();
    void frameGeometry();
    void fullScreenHidesBars_data();
    void fullScreenHidesBars();
    void tabSwitchSavesAndRestores();
    void tappingCurrentTabResetsIt();
    void chartIsNeverSaved();
    void goBackOnEmptyHistoryShowsRoot();
    void lastTabOnlyForListTabs_data();
    void lastTabOnlyForListTabs();
    void headerTogglesTabBar();

private:
    // Delivers pending deferred deletions, so a screen queued with deleteLater is destroyed before
    // a QPointer to it is checked.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Set once in initTestCase from ViewDispatcher::instance(); this test never owns or deletes
    // it.
    ViewDispatcher *m_dispatcher = nullptr;
};

void TestViewDispatcher::initTestCase()
{
    m_dispatcher = ViewDispatcher::instance();
    // lastTabOnlyForListTabs switches tabs through the controller, which needs this dispatcher to
    // act on.
    GUIController::instance()->setViewDispatcher(m_dispatcher);
    m_dispatcher->mainWindow()->resize(800, 480);
    m_dispatcher->mainWindow()->show();
    // Geometry and visibility checks need an exposed window: children of a hidden window never
    // report isVisible() as true.
    QVERIFY(QTest::qWaitForWindowExposed(m_dispatcher->mainWindow()));
}

void TestViewDispatcher::frameGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("landscape") << QSize(800, 480);
    QTest::newRow("portrait") << QSize(480, 800);
}

// Expects a header 35 high, the tab menu 60 below it, and a status bar 23 high at the bottom, so
// content starts at 95; landscape 800x480 leaves content QRect(0, 95, 800, 362), portrait 480x800
// leaves QRect(0, 95, 480, 682).
void TestViewDispatcher::frameGeometry()
{
    QFETCH(QSize, size);
    // Info is shown first, so a full-screen screen left by an earlier test cannot hide the bars.
    m_dispatcher->showTab(Tab::Info);
    MainWidget *frame = m_dispatcher->mainWidget();
    // The geometries are compared right after the resize, with no pass of the event loop in
    // between.
    frame->resize(size);
    const int w = size.width();
    const int h = size.height();

    QCOMPARE(frame->headerWidget()->geometry(), QRect(0, 0, w, 35));
    QCOMPARE(frame->tabMenuWidget()->geometry(), QRect(0, 35, w, 60));
    QCOMPARE(frame->statusWidget()->geometry(), QRect(0, h - 23, w, 23));
    QCOMPARE(m_dispatcher->currentWidget()->geometry(), QRect(0, 95, w, h - 95 - 23));
    QVERIFY(frame->headerWidget()->isVisible());
    QVERIFY(frame->tabMenuWidget()->isVisible());
    QVERIFY(frame->statusWidget()->isVisible());
}

void TestViewDispatcher::fullScreenHidesBars_data()
{
    QTest::addColumn<bool>("chart");
    QTest::newRow("version message") << false;
    QTest::newRow("chart") << true;
}

// A version message and a chart are both full-screen: all three bars hide, the content takes the
// whole 800x480, and the dispatcher reports the tab menu as hidden.
void TestViewDispatcher::fullScreenHidesBars()
{
    QFETCH(bool, chart);
    m_dispatcher->showTab(Tab::Info);
    if (chart)
        m_dispatcher->showQuoteChartWidget(ListId::Quotes, 0);
    else
        m_dispatcher->showVersionMessageWidget(QStringLiteral("Please update"), false);
    MainWidget *frame = m_dispatcher->mainWidget();
    // The resize follows the switch, so the layout is worked out with the bars already hidden.
    frame->resize(800, 480);

    QCOMPARE(m_dispatcher->currentWidgetType(), chart ? QUOTE_CHART_WIDGET : VERSION_MESSAGE_WIDGET);
    QVERIFY(!frame->headerWidget()->isVisible());
    QVERIFY(!frame->tabMenuWidget()->isVisible());
    QVERIFY(!frame->statusWidget()->isVisible());
    QCOMPARE(m_dispatcher->currentWidget()->geometry(), QRect(0, 0, 800, 480));
    QVERIFY(!m_dispatcher->isTabMenuVisible());
}

// Each tab keeps its own history. Info is saved without state when left; leaving Quotes from its
// details saves two entries (list, then details with state); coming back pops the details (2 to
// 1), and goBack pops the list (1 to 0).
void TestViewDispatcher::tabSwitchSavesAndRestores()
{
    // Settings first, so the switch to Info comes from another tab.
    m_dispatcher->showTab(Tab::Settings);
    m_dispatcher->showTab(Tab::Info);
    QCOMPARE(m_dispatcher->currentWidgetType(), INFO_WIDGET);
    QCOMPARE(m_dispatcher->currentTab(), Tab::Info);

    m_dispatcher->showTab(Tab::Settings);
    QCOMPARE(m_dispatcher->currentWidgetType(), SETTINGS_WIDGET);
    const auto infoHistory = m_dispatcher->history(Tab::Info);
    QCOMPARE(infoHistory.size(), 1);
    QCOMPARE(infoHistory.first().id, INFO_WIDGET);
    QVERIFY(!infoHistory.first().state); // the info screen is kept without a state

    m_dispatcher->showTab(Tab::Quotes);
    m_dispatcher->showQuoteDetailsWidget(ListId::Quotes, 0);
    QCOMPARE(m_dispatcher->history(Tab::Quotes).size(), 1);
    QCOMPARE(m_dispatcher->history(Tab::Quotes).first().id, QUOTE_WIDGET);

    // Leaving from the details screen and coming back restores it.
    m_dispatcher->showTab(Tab::Info);
    QCOMPARE(m_dispatcher->history(Tab::Quotes).size(), 2);
    QCOMPARE(m_dispatcher->history(Tab::Quotes).last().id, QUOTE_DETAILS_WIDGET);
    QVERIFY(m_dispatcher->history(Tab::Quotes).last().state);
    // Showing a tab takes its saved entry back off, so Info's history is empty while Info is
    // current.
    QCOMPARE(m_dispatcher->history(Tab::Info).size(), 0);
    m_dispatcher->showTab(Tab::Quotes);
    QCOMPARE(m_dispatcher->currentWidgetType(), QUOTE_DETAILS_WIDGET);
    QCOMPARE(m_dispatcher->history(Tab::Quotes).size(), 1);

    m_dispatcher->goBack();
    QCOMPARE(m_dispatcher->currentWidgetType(), QUOTE_WIDGET);
    QCOMPARE(m_dispatcher->history(Tab::Quotes).size(), 0);
}

// Choosing the tab that is already current, while it shows details, drops that tab's history and
// destroys the details screen.
void TestViewDispatcher::tappingCurrentTabResetsIt()
{
    m_dispatcher->showTab(Tab::Info);
    m_dispatcher->showTab(Tab::Quotes);
    m_dispatcher->showQuoteDetailsWidget(ListId::Quotes, 0);
    QPointer<QWidget> details = m_dispatcher->currentWidget();

    m_dispatcher->showTab(Tab::Quotes);
    // Without this, the deleteLater'd details screen would still exist and the QPointer check
    // would fail.
    settle();
    QCOMPARE(m_dispatcher->currentWidgetType(), QUOTE_WIDGET);
    QVERIFY(m_dispatcher->history(Tab::Quotes).isEmpty());
    QVERIFY(!details); // the replaced screen is gone
    QCOMPARE(m_dispatcher->currentTab(), Tab::Quotes);
}

// The chart is never put into history: leaving from it and coming back lands on the details
// beneath it, and the header shows again.
void TestViewDispatcher::chartIsNeverSaved()
{
    m_dispatcher->showTab(Tab::Info);
    m_dispatcher->showTab(Tab::Quotes);
    m_dispatcher->showQuoteDetailsWidget(ListId::Quotes, 0);
    m_dispatcher->showQuoteChartWidget(ListId::Quotes, 0);
    m_dispatcher->showTab(Tab::Info);
    m_dispatcher->showTab(Tab::Quotes);
    QCOMPARE(m_dispatcher->currentWidgetType(), QUOTE_DETAILS_WIDGET);
    QVERIFY(m_dispatcher->mainWidget()->headerWidget()->isVisible());
    // Resets Quotes to its list, so later tests do not start on the details.
    m_dispatcher->showTab(Tab::Quotes);
}

// A version message opened on Settings adds nothing to its history; goBack with an empty history
// falls back to the tab's root, and the bars return.
void TestViewDispatcher::goBackOnEmptyHistoryShowsRoot()
{
    m_dispatcher->showTab(Tab::Info);
    m_dispatcher->showTab(Tab::Settings);
    m_dispatcher->showVersionMessageWidget(QStringLiteral("News"), false);
    QVERIFY(m_dispatcher->history(Tab::Settings).isEmpty());
    m_dispatcher->goBack();
    QCOMPARE(m_dispatcher->currentWidgetType(), SETTINGS_WIDGET);
    QVERIFY(m_dispatcher->mainWidget()->statusWidget()->isVisible());
}

void TestViewDispatcher::lastTabOnlyForListTabs_data()
{
    // lastTab is the value Settings must hold after the switch: a list tab replaces it, any other
    // tab leaves Movers.
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<Tab>("lastTab");
    QTest::newRow("news") << Tab::News << Tab::News;
    QTest::newRow("currencies") << Tab::Currencies << Tab::Currencies;
    QTest::newRow("search") << Tab::Search << Tab::Movers;
    QTest::newRow("settings") << Tab::Settings << Tab::Movers;
    QTest::newRow("info") << Tab::Info << Tab::Movers;
    QTest::newRow("login") << Tab::Login << Tab::Movers;
}

void TestViewDispatcher::lastTabOnlyForListTabs()
{
    QFETCH(Tab, tab);
    QFETCH(Tab, lastTab);
    // Movers first, through the controller, so the stored last tab starts from a known list tab.
    GUIController::instance()->showWidget(Tab::Movers);
    QCOMPARE(Settings::instance()->getLastTab(), Tab::Movers);
    GUIController::instance()->showWidget(tab);
    QCOMPARE(m_dispatcher->currentTab(), tab);
    QCOMPARE(Settings::instance()->getLastTab(), lastTab);
}

// A click at (100, 10) in the header hides the tab bar, and the content rises to y 35 (480 - 35 -
// 23 = 422 high); a second click brings the bar back and the content returns to y 95 (362 high).
void TestViewDispatcher::headerTogglesTabBar()
{
    m_dispatcher->showTab(Tab::Info);
    MainWidget *frame = m_dispatcher->mainWidget();
    frame->resize(800, 480);
    QVERIFY(frame->tabMenuWidget()->isVisible());

    QTest::mouseClick(frame->headerWidget(), Qt::LeftButton, {}, QPoint(100, 10));
    QVERIFY(!frame->tabMenuWidget()->isVisible());
    QCOMPARE(m_dispatcher->currentWidget()->geometry(), QRect(0, 35, 800, 480 - 35 - 23));

    QTest::mouseClick(frame->headerWidget(), Qt::LeftButton, {}, QPoint(100, 10));
    QVERIFY(frame->tabMenuWidget()->isVisible());
    QCOMPARE(m_dispatcher->currentWidget()->geometry(), QRect(0, 95, 800, 480 - 95 - 23));
}

QTEST_MAIN(TestViewDispatcher)
#include "tst_viewdispatcher.moc"
