// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotedetailsmenulistwidget.h"

#include "alertstore.h"
#include "centralwidget.h"
#include "dataprovider.h"
#include "guicontroller.h"
#include "pricealertdialog.h"
#include "quote.h"
#include "quotelist.h"
#include "watchlist.h"

namespace {

// An instrument of any other list may be added to the watch list.
bool isAddableFrom(ListId list)
{
    return list == ListId::Movers || list == ListId::Indices || list == ListId::Currencies ||
           list == ListId::Search;
}

} // namespace

// Both the constructor and the screen's refresh call rebuild, so the entries exist as soon as the
// menu is handed to the screen's dialog.
QuoteDetailsMenuListWidget::QuoteDetailsMenuListWidget(CentralWidget *screen, ListId listId, uint index,
                                                       QWidget *parent)
    : MenuListWidget(screen, Tab::None, parent), m_sourceList(listId), m_index(index)
{
    rebuild(index);
}

QuoteDetailsMenuListWidget::~QuoteDetailsMenuListWidget() = default;

// Builds the entries from up to three rows of the source list: the row at index and its neighbours
// on either side.
void QuoteDetailsMenuListWidget::rebuild(uint index)
{
    // Stored first because Previous and Next in handleMenuClick step from this index.
    m_index = index;
    beginRebuild();
    clearEntries();
    // The list may be null; then all three flags stay false, and only Chart, News and the default
    // entries are added.
    QuoteList *quotes = DataProvider::instance()->getQuoteList(m_sourceList);
    Quote current;
    Quote next;
    Quote previous;
    bool hasCurrent = false;
    bool hasNext = false;
    bool hasPrevious = false;
    m_hasCurrent = false;
    if (quotes) {
        // The list is locked while its size is read and the rows are copied, so the bounds checks
        // and the copies see the same rows. The copies are used after the lock is released.
        QMutexLocker locker(quotes);
        const int size = quotes->size();
        hasCurrent = int(index) < size && quotes->copyDataTo(int(index), current);
        hasNext = int(index) + 1 < size && quotes->copyDataTo(int(index) + 1, next);
        // index > 0 keeps the top row from getting a Previous entry. The size check still lets a
        // previous row exist when the current one is past the end: with size 5 and index 5, row 4
        // is offered.
        hasPrevious = index > 0 && int(index) - 1 < size && quotes->copyDataTo(int(index) - 1, previous);
    }
    // The entries act on the instrument the screen showed when they were built.
    m_current = current;
    m_hasCurrent = hasCurrent;
    // Needs a source list that permits adding, a current row, and an instrument the watch list
    // does not already hold.
    const bool addable = isAddableFrom(m_sourceList) && hasCurrent && !WatchList::contains(current.key());
    if (addable)
        addEntry(AddThis, tr("add_this_title"));
    addEntry(Chart, tr("chart"), QString(), addable);
    addEntry(News, tr("latest_news"));
    if (hasNext)
        addEntry(Next, QStringLiteral(">> ") + next.symbol(), QString(), true);
    if (hasPrevious)
        addEntry(Previous, QStringLiteral("<< ") + previous.symbol(), QString(), true);
    if (hasCurrent)
        addEntry(SetPriceAlert, tr("price_alert"), QString(), true);
    // The default entries always come after the instrument's own entries.
    addDefaultEntries();
    endRebuild();
}

// index is the position of the entry in this menu, not the row of the quote list.
void QuoteDetailsMenuListWidget::handleMenuClick(uint index)
{
    const Menu *menu = entry(index);
    if (!menu)
        return;
    GUIController *controller = GUIController::instance();
    switch (menu->action()) {
    case Previous:
        // A Previous entry is only built when m_index > 0, so this subtraction does not go below
        // zero for entries made by rebuild.
        controller->updateQuoteDetailsWidget(m_index - 1);
        break;
    case Next:
        controller->updateQuoteDetailsWidget(m_index + 1);
        break;
    case News:
        if (m_hasCurrent)
            controller->showNewsWidget(m_current);
        break;
    case AddThis:
        // Nothing changes if adding fails.
        if (m_hasCurrent && WatchList::addToPage(m_current)) {
            // The screen rebuilds this menu and puts the instrument's exchange back into the status bar,
            // which a rebuilt list hands to the tab's market text.
            if (screen())
                screen()->refresh();
            else
                rebuild(m_index);
        }
        break;
    case Chart:
        // The chart is opened by source list and row index, not from the copied quote.
        controller->showQuoteChartWidget(m_sourceList, m_index);
        break;
    case SetPriceAlert:
        if (m_hasCurrent) {
            // A modal dialog on the stack. exec blocks until the user closes it.
            PriceAlertDialog dialog(m_current, AlertStore::instance(), screen());
            dialog.placeOn(screen());
            dialog.exec();
        }
        break;
    default:
        // The default entries and any other action ids go to the base class, again by entry
        // position.
        executeAction(index);
        break;
    }
}
