// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsmenulistwidget.h"

#include "newsliststate.h"
#include "newswidget.h"

#include <QCoreApplication>

NewsMenuListWidget::NewsMenuListWidget(NewsWidget *screen, QWidget *parent)
    : MenuListWidget(screen, Tab::None, parent), m_newsWidget(screen)
{
    setObjectName(QStringLiteral("NewsMenuListWidget"));
    // Builds the entries for the market news at once.
    setKey(QLatin1String(NewsListState::MarketKey));
}

NewsMenuListWidget::~NewsMenuListWidget() = default;

void NewsMenuListWidget::setKey(const QString &key)
{
    // A rebuild is skipped only when the key is unchanged and entries already exist. The first
    // call therefore always builds, because rowCount is 0.
    if (key == m_key && rowCount() > 0)
        return;
    m_key = key;
    // Rebuilding clears everything and adds Refresh before the common entries, so Refresh stays
    // the first row.
    clearEntries();
    addEntry(Refresh, QCoreApplication::translate("MenuListWidget", "refresh"),
             QStringLiteral(":/images/icons/actualiser.png"), false);
    addDefaultEntries();
}

void NewsMenuListWidget::handleMenuClick(uint index)
{
    const Menu *menu = entry(index);
    // Refresh asks the news screen for its list again, if there is one. Any other index, including
    // one with no entry, goes to executeAction.
    if (menu && menu->action() == Refresh) {
        if (m_newsWidget)
            m_newsWidget->requestList();
        return;
    }
    executeAction(index);
}
