// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotechartmenulistwidget.h"

#include "chartperiod.h"
#include "quotechartwidget.h"

#include <QCoreApplication>
#include <QMutexLocker>

QuoteChartMenuListWidget::QuoteChartMenuListWidget(QuoteChartWidget *screen, QWidget *parent)
    : MenuListWidget(screen, Tab::None, parent), m_chart(screen)
{
    // Actions 16 to 22 are the seven periods, titled by periodName. The exit entry comes last.
    for (int action = 16; action <= 22; ++action)
        addEntry(action, periodName(action), QString(), action == 16);
    addEntry(Exit, QCoreApplication::translate("MenuListWidget", "exit"), QString(), true);
    // One day starts marked.
    markPeriod(16);
}

QuoteChartMenuListWidget::~QuoteChartMenuListWidget() = default;

QString QuoteChartMenuListWidget::periodName(int action)
{
    switch (action) {
    case 16:
        return tr("one_day");
    case 17:
        return tr("one_week");
    case 18:
        return tr("one_month");
    case 19:
        return tr("six_months");
    case 20:
        return tr("one_year");
    case 21:
        return tr("five_years");
    case 22:
        return tr("all");
    default:
        return QString();
    }
}

// Under the menu list's lock, every entry is marked exactly when its action matches. An action
// that is no period unmarks all of them. The repaint and the accessibility notice follow after the
// lock is released.
void QuoteChartMenuListWidget::markPeriod(int action)
{
    {
        QMutexLocker locker(menuList());
        for (int i = 0; i < menuList()->size(); ++i) {
            Menu *menu = menuList()->data(i);
            menu->setMarked(menu->action() == action);
        }
    }
    update();
    notifyAccessibleChange();
}

void QuoteChartMenuListWidget::handleMenuClick(uint index)
{
    // An index with no entry is ignored.
    const Menu *menu = entry(index);
    if (!menu)
        return;
    // Actions that name a chart period mark that entry and switch the chart. Any other action,
    // such as exit, goes to the base class handling.
    if (const ChartPeriod *period = ChartPeriod::forAction(menu->action())) {
        markPeriod(period->action());
        m_chart->setPeriod(period);
    } else
        executeAction(index);
}
