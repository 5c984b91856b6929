// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quoteholdmenulistwidget.h"

#include "centralwidget.h"
#include "guicontroller.h"
#include "quote.h"
#include "quotelist.h"
#include "settings.h"
#include "watchlist.h"

// This menu always works on the Quotes list, that is, the watch list.
QuoteHoldMenuListWidget::QuoteHoldMenuListWidget(CentralWidget *screen, QWidget *parent)
    : HoldMenuListWidget(screen, ListId::Quotes, parent)
{
}

QuoteHoldMenuListWidget::~QuoteHoldMenuListWidget() = default;

void QuoteHoldMenuListWidget::rebuild(uint index)
{
    // The base's entries come first; the moves and Delete are appended after them.
    HoldMenuListWidget::rebuild(index);
    QuoteList *quotes = WatchList::list();
    // With no watch list, or a row past its end, only the base's entries remain, and there is no
    // Delete.
    if (!quotes || index >= uint(quotes->size()))
        return;
    // Moves are offered only on the local page while the Quotes tab is sorted by hand.
    if (WatchList::isLocalPage() &&
        Settings::instance()->getSortAttribute(Tab::Quotes) == SortAttribute::Manual) {
        // index < size holds here, so size is at least 1. With size 5, index 4 is last and gets
        // Top and Up.
        const uint last = uint(quotes->size()) - 1;
        if (index == 0) {
            addEntry(MoveDown, tr("menu_move_down"), QString(), true);
            addEntry(MoveBottom, tr("menu_move_bottom"));
        } else if (index == last) {
            addEntry(MoveTop, tr("menu_move_top"), QString(), true);
            addEntry(MoveUp, tr("menu_move_up"));
        } else {
            addEntry(MoveTop, tr("menu_move_top"), QString(), true);
            addEntry(MoveUp, tr("menu_move_up"));
            addEntry(MoveDown, tr("menu_move_down"));
            addEntry(MoveBottom, tr("menu_move_bottom"));
        }
    }
    addEntry(Delete, tr("menu_delete"), QString(), true);
}

void QuoteHoldMenuListWidget::handleMenuClick(uint index)
{
    const int action = actionAt(index);
    Quote held;
    if (action == Delete) {
        removeHeldQuote();
    } else if (action >= MoveTop && action <= MoveDown) {
        if (heldQuote(held) && WatchList::move(held.key(), action))
            GUIController::instance()->updateWidget(QUOTE_WIDGET);
    } else {
        HoldMenuListWidget::handleMenuClick(index);
    }
}

void QuoteHoldMenuListWidget::removeHeldQuote()
{
    Quote quote;
    if (!heldQuote(quote))
        return;
    // What the question names is what goes, on the page it was asked for, whatever answer lands meanwhile.
    const WatchList::Page page = WatchList::currentPage();
    const QString question = page.local ? tr("remove_from_local_list") : tr("remove_from_personal_page");
    // The row menu is a popup: take it away before the question opens.
    if (parentWidget())
        parentWidget()->hide();
    // Without a screen no question can be asked, so nothing is removed.
    if (!screen() || !screen()->confirmDestructive(question.arg(quote.name())))
        return;
    WatchList::remove(quote.key(), page);
    GUIController::instance()->updateWidget(QUOTE_WIDGET);
}
