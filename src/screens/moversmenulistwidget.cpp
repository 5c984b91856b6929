// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moversmenulistwidget.h"

#include "moverswidget.h"

#include <QCoreApplication>

MoversMenuListWidget::MoversMenuListWidget(MoversWidget *screen, QWidget *parent)
    : MenuListWidget(screen, Tab::Movers, parent), m_movers(screen)
{
    // Refresh is added before addDefaultEntries, so it comes before the common entries.
    addEntry(Refresh, QCoreApplication::translate("MenuListWidget", "refresh"),
             QStringLiteral(":/images/icons/actualiser.png"));
    addDefaultEntries();
}

MoversMenuListWidget::~MoversMenuListWidget() = default;

// An index with no entry does nothing. Refresh asks the movers screen again with force false, the
// same call that a market choice makes. Every other entry goes to the base's executeAction.
void MoversMenuListWidget::handleMenuClick(uint index)
{
    const Menu *menu = entry(index);
    if (!menu)
        return;
    if (menu->action() == Refresh)
        m_movers->handleRefresh(false);
    else
        executeAction(index);
}
