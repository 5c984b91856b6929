#include "quotechartmenulistwidget.h"

#include "chartperiod.h"
#include "quotechartwidget.h"

#include <QCoreApplication>

QuoteChartMenuListWidget::QuoteChartMenuListWidget(QuoteChartWidget *screen, QWidget *parent)
    : MenuListWidget(screen, 1, 1, parent), m_chart(screen)
{
    addEntry(16, tr("one_day"), QString(), true);
    addEntry(17, tr("one_week"));
    addEntry(18, tr("one_month"));
    addEntry(19, tr("six_months"));
    addEntry(20, tr("one_year"));
    addEntry(21, tr("five_years"));
    addEntry(22, tr("all"));
    addEntry(Exit, QCoreApplication::translate("MenuListWidget", "exit"), QString(), true);
}

QuoteChartMenuListWidget::~QuoteChartMenuListWidget() = default;

void QuoteChartMenuListWidget::handleMenuClick(uint index)
{
    const Menu *menu = entry(index);
    if (!menu)
        return;
    if (const ChartPeriod *period = ChartPeriod::forAction(menu->action()))
        m_chart->setPeriod(period);
    else
        executeAction(index);
}
