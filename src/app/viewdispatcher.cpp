// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewdispatcher.h"

#include "centralwidget.h"
#include "cvwidget.h"
#include "flickablelistwidget.h"
#include "istatefulwidget.h"
#include "keyboardnavigator.h"
#include "mainwidget.h"
#include "newscontentstate.h"
#include "newsliststate.h"
#include "page.h"
#include "quote.h"
#include "quotechartwidget.h"
#include "quotedetailswidget.h"
#include "quoteindexstate.h"
#include "screenfactory.h"
#include "state.h"

#include <QDebug>

ViewDispatcher::ViewDispatcher(QObject *parent) : QObject(parent), m_mainWindow(new CVWidget)
{
    // Registering the type by name lets a WidgetEnum travel through queued signal connections.
    qRegisterMetaType<WidgetEnum>("WidgetEnum");
    m_mainWidget = new MainWidget(m_mainWindow);
    QWidget *placeholder = m_mainWindow->centralWidget();
    m_mainWindow->setCentralWidget(m_mainWidget);
    delete placeholder;
    // Every tab starts with an empty history, so later lookups find an entry for each tab in
    // AllTabs.
    for (const Tab tab : AllTabs)
        m_histories.insert(tab, History());
}

ViewDispatcher::~ViewDispatcher()
{
    delete m_mainWindow;
}

ViewDispatcher *ViewDispatcher::instance()
{
    // The dispatcher is created on first use and never deleted here, so its destructor, which
    // deletes the window, does not run through this path.
    static ViewDispatcher *dispatcher = new ViewDispatcher;
    return dispatcher;
}

void ViewDispatcher::showMainWindow()
{
    m_mainWindow->showAtStoredPlace();
}

int ViewDispatcher::headerHeight() const
{
    return m_mainWidget->headerHeight();
}

int ViewDispatcher::tabMenuHeight() const
{
    return m_mainWidget->tabMenuHeight();
}

Tab ViewDispatcher::currentTab() const
{
    return m_mainWidget->currentTab();
}

// Every show path ends here, so m_currentWidget and m_currentWidgetType always describe the screen
// the MainWidget holds, and the update slots below compare against them.
void ViewDispatcher::setCurrent(QWidget *screen, WidgetEnum id, bool fullScreen)
{
    m_currentWidget = screen;
    m_currentWidgetType = id;
    m_mainWidget->setWidget(screen, id, fullScreen);
}

void ViewDispatcher::showTab(Tab tab)
{
    const WidgetEnum root = widgetForTab(tab);
    // Choosing the tab already shown resets it: its history is dropped and a fresh root screen
    // replaces the open one, which is not saved.
    if (tab == currentTab()) {
        m_histories[tab].clear();
        setCurrent(ScreenFactory::createRootWidget(root, m_mainWidget), root, false);
        m_mainWidget->setCurrentTab(tab);
        return;
    }
    // The open screen is pushed before the switch because saveCurrentWidget files it under
    // currentTab(), which names the old tab only until setCurrentTab runs.
    saveCurrentWidget();
    m_mainWidget->setCurrentTab(tab);
    auto it = m_histories.find(tab);
    // A tab with no history opens on its root. Otherwise its last entry is taken off and rebuilt:
    // a tab left on an instrument's details had that screen pushed in its history, and coming back
    // pops it and shows the details again.
    if (it == m_histories.end() || it->isEmpty()) {
        setCurrent(ScreenFactory::createRootWidget(root, m_mainWidget), root, false);
        return;
    }
    const HistoryEntry entry = it->takeLast();
    showWidget(entry.id, entry.state.get());
}

void ViewDispatcher::goBack()
{
    const Tab tab = currentTab();
    auto it = m_histories.find(tab);
    if (it == m_histories.end() || it->isEmpty()) {
        // Reached after a full-screen screen was opened directly: fall back to the tab's root.
        qWarning() << "[ViewDispatcher - goBack] : Empty history, showing the root of tab"
                   << qToUnderlying(tab);
        const WidgetEnum root = widgetForTab(tab);
        setCurrent(ScreenFactory::createRootWidget(root, m_mainWidget), root, false);
        return;
    }
    const HistoryEntry entry = it->takeLast();
    // Back from an instrument's details, the keyboard carries on from that instrument's row.
    int row = -1;
    // The row is read before showWidget replaces m_currentWidget; the details screen's state gives
    // the instrument's index in its list.
    if (auto *details = qobject_cast<QuoteDetailsWidget *>(m_currentWidget.data());
        details && m_currentWidgetType == QUOTE_DETAILS_WIDGET)
        row = int(static_cast<QuoteIndexState *>(details->getState())->index());
    showWidget(entry.id, entry.state.get());
    // The list is found by object name in the restored screen, and the row is applied only while
    // the keyboard is in use and the row still exists; row 7 is skipped in a list that now has 5
    // rows.
    auto *list = row >= 0 && m_currentWidget
                     ? m_currentWidget->findChild<FlickableListWidget *>(QStringLiteral("ListWidget"))
                     : nullptr;
    if (list && KeyboardNavigator::isKeyboardInUse() && row < list->rowCount()) {
        list->setKeyboardFocusShown(true);
        list->setCurrentRow(row);
    }
}

void ViewDispatcher::saveCurrentWidget()
{
    HistoryEntry entry;
    entry.id = m_currentWidgetType;
    // Only screens that showWidget can rebuild are pushed: the stateful ones with a clone of their
    // state, and the info and alert-list screens with none. Any other type, such as the chart,
    // version message, page selection or feedback, returns without touching the history.
    switch (m_currentWidgetType) {
    case QUOTE_WIDGET:
    case QUOTE_DETAILS_WIDGET:
    case NEWS_WIDGET:
    case NEWS_CONTENT_WIDGET:
    case MOVERS_WIDGET:
    case INDICES_WIDGET:
    case CURRENCIES_WIDGET:
    case SEARCH_WIDGET:
    case SETTINGS_WIDGET:
        // The state is cloned because its screen is about to be replaced; a screen with no state
        // gives an entry without one, which showWidget rebuilds with its defaults.
        if (auto *stateful = dynamic_cast<IStatefulWidget *>(m_currentWidget.data())) {
            if (State *state = stateful->getState())
                entry.state.reset(state->clone());
        }
        break;
    case INFO_WIDGET:
    case ALERT_LIST_WIDGET:
        break;
    default:
        return;
    }
    m_histories[currentTab()].append(entry);
}

void ViewDispatcher::showWidget(WidgetEnum id, State *state)
{
    CentralWidget *screen = nullptr;
    switch (id) {
    case QUOTE_WIDGET:
    case MOVERS_WIDGET:
    case INDICES_WIDGET:
    case CURRENCIES_WIDGET:
    case SEARCH_WIDGET:
    case SETTINGS_WIDGET:
        screen = ScreenFactory::createRootWidget(id, m_mainWidget);
        break;
    case QUOTE_DETAILS_WIDGET: {
        const auto *index = dynamic_cast<QuoteIndexState *>(state);
        // Without a state the screen has no list and shows no instrument.
        screen = ScreenFactory::createQuoteDetailsWidget(index ? index->listId() : ListId(0),
                                                         index ? index->index() : 0, m_mainWidget);
        break;
    }
    case NEWS_WIDGET: {
        const auto *news = dynamic_cast<NewsListState *>(state);
        // With no saved state the flag is true, while showNewsWidget passes false for an
        // instrument's news.
        screen = ScreenFactory::createNewsWidget(news ? news->marketMode() : true, m_mainWidget);
        break;
    }
    case NEWS_CONTENT_WIDGET: {
        const auto *content = dynamic_cast<NewsContentState *>(state);
        screen = ScreenFactory::createNewsContentWidget(content ? content->id() : QString(), m_mainWidget);
        break;
    }
    case INFO_WIDGET:
        screen = ScreenFactory::createRootWidget(id, m_mainWidget);
        // These screens take no state, so it is cleared to skip setState below.
        state = nullptr;
        break;
    case ALERT_LIST_WIDGET:
        screen = ScreenFactory::createAlertListWidget(m_mainWidget);
        state = nullptr;
        break;
    default:
        qCritical() << "[ViewDispatcher - showWidget] : Invalid widget type to show.";
        state = nullptr;
        break;
    }
    if (screen && state) {
        if (auto *stateful = dynamic_cast<IStatefulWidget *>(screen))
            stateful->setState(state);
    }
    // A rebuilt news list is refreshed at once, while the other rebuilt screens are installed as
    // they were created.
    if (screen && id == NEWS_WIDGET)
        screen->refresh();
    setCurrent(screen, id, false);
}

void ViewDispatcher::showQuoteDetailsWidget(ListId list, uint index)
{
    // The current screen is pushed first, so that goBack from the details returns to it and puts
    // the keyboard back on the instrument's row.
    saveCurrentWidget();
    setCurrent(ScreenFactory::createQuoteDetailsWidget(list, index, m_mainWidget), QUOTE_DETAILS_WIDGET,
               false);
}

void ViewDispatcher::showQuoteChartWidget(ListId list, uint index)
{
    saveCurrentWidget();
    // The chart is parented to the main window and shown full-screen. Since saveCurrentWidget
    // never pushes a chart, leaving it returns to the screen pushed here.
    setCurrent(ScreenFactory::createQuoteChartWidget(list, index, m_mainWindow), QUOTE_CHART_WIDGET, true);
}

void ViewDispatcher::showNewsWidget(const Quote &quote)
{
    saveCurrentWidget();
    CentralWidget *screen = ScreenFactory::createNewsWidget(false, m_mainWidget);
    // The news screen is created with the flag false and then given the instrument's ISIN before
    // it is installed.
    ScreenFactory::setNewsIsin(screen, quote.isin());
    setCurrent(screen, NEWS_WIDGET, false);
}

void ViewDispatcher::showNewsContentWidget(const QString &article)
{
    saveCurrentWidget();
    CentralWidget *screen = ScreenFactory::createNewsContentWidget(article, m_mainWidget);
    setCurrent(screen, NEWS_CONTENT_WIDGET, false);
    // The screen is refreshed only after setCurrent has installed it.
    screen->refresh();
}

void ViewDispatcher::showVersionMessageWidget(const QString &message, bool kill)
{
    // Unlike the other show methods, this one pushes nothing, and the version message is never
    // pushed itself, so goBack leads to whatever was saved before it.
    setCurrent(ScreenFactory::createVersionMessageWidget(message, kill, m_mainWidget), VERSION_MESSAGE_WIDGET,
               true);
}

void ViewDispatcher::showSelectPageWidget(const QList<Page> &pages)
{
    saveCurrentWidget();
    setCurrent(ScreenFactory::createSelectPageWidget(pages, m_mainWidget), SELECT_PAGE_WIDGET, false);
}

void ViewDispatcher::showFeedbackWidget()
{
    saveCurrentWidget();
    CentralWidget *screen = ScreenFactory::createFeedbackWidget(m_mainWidget);
    setCurrent(screen, FEEDBACK_WIDGET, false);
    screen->refresh();
}

void ViewDispatcher::showAlertListWidget()
{
    saveCurrentWidget();
    setCurrent(ScreenFactory::createAlertListWidget(m_mainWidget), ALERT_LIST_WIDGET, false);
}

bool ViewDispatcher::isTabMenuVisible() const
{
    return m_mainWidget->isTabMenuVisible();
}

bool ViewDispatcher::isTabMenuShown() const
{
    return m_mainWidget->isTabMenuShown();
}

void ViewDispatcher::toggleTabMenu()
{
    m_mainWidget->toggleTabMenu();
}

void ViewDispatcher::refreshStatusWidget()
{
    m_mainWidget->refreshStatusWidget();
}

void ViewDispatcher::setStatusWidgetText(const QString &text)
{
    m_mainWidget->setStatusWidgetText(text);
}

void ViewDispatcher::updateWidget()
{
    // This is the slot for the network's list answers: it refreshes the shown screen when that
    // screen is a CentralWidget and does nothing otherwise.
    if (auto *screen = qobject_cast<CentralWidget *>(m_currentWidget.data()))
        screen->refresh();
}

void ViewDispatcher::updateWidget(WidgetEnum widget)
{
    // The refresh happens only when the shown screen is of the given type, so an answer for a
    // screen already left is dropped.
    if (m_currentWidgetType == widget)
        updateWidget();
}

void ViewDispatcher::updateNewsContentWidget()
{
    updateWidget(NEWS_CONTENT_WIDGET);
}

void ViewDispatcher::updateQuoteChartWidget()
{
    // An answer for the chart that arrives after the chart was left changes nothing; the type
    // check also keeps the cast to the right screen.
    if (m_currentWidgetType != QUOTE_CHART_WIDGET)
        return;
    if (auto *chart = qobject_cast<QuoteChartWidget *>(m_currentWidget.data()))
        chart->updateQuoteChartWidget();
}

void ViewDispatcher::updateQuoteDetailsWidgetGraph()
{
    if (m_currentWidgetType != QUOTE_DETAILS_WIDGET)
        return;
    if (auto *details = qobject_cast<QuoteDetailsWidget *>(m_currentWidget.data()))
        details->updateQuoteDetailsWidgetGraph();
}

void ViewDispatcher::updateQuoteDetailsWidget(uint index)
{
    // As with the graph, details updates reach only a details screen that is still shown, and the
    // index goes on to that screen.
    if (m_currentWidgetType != QUOTE_DETAILS_WIDGET)
        return;
    if (auto *details = qobject_cast<QuoteDetailsWidget *>(m_currentWidget.data()))
        details->updateQuoteDetailsWidget(index);
}
