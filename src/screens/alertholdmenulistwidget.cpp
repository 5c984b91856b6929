// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertholdmenulistwidget.h"

#include "alertlistwidget.h"
#include "alertstore.h"
#include "menu.h"

AlertHoldMenuListWidget::AlertHoldMenuListWidget(CentralWidget *screen, QWidget *parent)
    : HoldMenuListWidget(screen, std::nullopt, parent)
{
}

AlertHoldMenuListWidget::~AlertHoldMenuListWidget() = default;

// Rebuilt for each hold. An index past the alerts, or a screen that is not an AlertListWidget,
// leaves no entries and an empty key, so a later click does nothing.
void AlertHoldMenuListWidget::rebuild(uint index)
{
    setHeldIndex(index);
    clearEntries();
    auto *list = qobject_cast<AlertListWidget *>(screen());
    // A copy of the list's alerts taken at the time of the hold.
    const QList<PriceAlert> alerts = list ? list->alerts() : QList<PriceAlert>();
    if (index >= uint(alerts.size())) {
        m_heldKey.clear();
        return;
    }
    const PriceAlert &alert = alerts.at(int(index));
    m_heldKey = alert.key();
    addEntry(Edit, tr("edit"));
    // Rearm is offered only for an alert that is no longer armed, so the menu holds two or three
    // entries.
    if (!alert.isArmed())
        addEntry(Rearm, tr("rearm"));
    addEntry(Remove, tr("remove"), QString(), true);
}

void AlertHoldMenuListWidget::handleMenuClick(uint index)
{
    const Menu *menu = entry(index);
    // A click on no entry, or after a rebuild that found no alert, is ignored.
    if (!menu || m_heldKey.isEmpty())
        return;
    AlertStore *store = AlertStore::instance();
    switch (menu->action()) {
    case Edit:
        Q_EMIT editRequested(m_heldKey);
        break;
    case Rearm:
        store->rearm(m_heldKey);
        break;
    case Remove:
        store->remove(m_heldKey);
        break;
    // Actions other than this menu's three go back to the base class.
    default:
        executeAction(index);
        break;
    }
}
