// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotelistwidget.h"

#include "centralwidget.h"
#include "dataprovider.h"
#include "guicontroller.h"
#include "holdmenudialog.h"
#include "quoteholdmenulistwidget.h"
#include "quotelist.h"
#include "quotelistdelegate.h"
#include "tabmenudelegate.h"

#include <QHash>

// A delegate and hold menu are installed here only for the Quotes list; for other list ids the
// constructor installs none.
QuoteListWidget::QuoteListWidget(CentralWidget *screen, ListId listId)
    : FlickableListWidget(screen), m_screen(screen), m_listId(listId)
{
    setObjectName(QStringLiteral("ListWidget"));
    // Named as the tab that shows it.
    setAccessibleName(TabMenuDelegate::label(tabOfList(listId)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, qOverload<uint>(&FlickableListWidget::simpleClicked), this, &QuoteListWidget::handleClick);
    connect(this, &FlickableListWidget::holdedClick, this, &QuoteListWidget::handleHold);
    if (listId == ListId::Quotes)
        install(new QuoteListDelegate(listId), new QuoteHoldMenuListWidget(screen));
}

QuoteListWidget::~QuoteListWidget()
{
    // Clears the base's delegate pointer before m_quoteDelegate, a member, deletes the delegate
    // after this body runs.
    setDelegate(nullptr);
}

// m_quoteDelegate takes the delegate, and any delegate installed before is deleted. A null hold
// menu list leaves holding disabled.
void QuoteListWidget::install(QuoteListDelegate *delegate, HoldMenuListWidget *holdMenuList)
{
    m_quoteDelegate.reset(delegate);
    setDelegate(delegate);
    if (!holdMenuList)
        return;
    setHoldEnabled(true);
    m_holdMenu = new HoldMenuDialog(m_screen);
    m_holdMenu->setMenuList(holdMenuList);
}

// Looked up on every call instead of being cached.
QuoteList *QuoteListWidget::list() const
{
    return DataProvider::instance()->getQuoteList(m_listId);
}

bool QuoteListWidget::isEmpty() const
{
    const QuoteList *quotes = list();
    // A missing list counts as empty.
    return !quotes || quotes->size() == 0;
}

void QuoteListWidget::handleClick(uint index)
{
    GUIController::instance()->showQuoteDetailsWidget(m_listId, index);
}

void QuoteListWidget::handleHold(uint index, QPoint position)
{
    // Without a hold menu (nothing installed), a hold does nothing.
    if (!m_holdMenu)
        return;
    // The hold position is mapped into the screen's coordinates, where the dialog is placed.
    m_holdMenu->setQuote(index, mapTo(m_screen, position));
    // The row's menu goes by the row.
    m_holdMenu->setAccessibleName(rowText(int(index)));
    m_holdMenu->show();
}
