#pragma once

#include "menulistwidget.h"

class QuoteChartWidget;

// The chart menu: the seven periods and the exit.
class QuoteChartMenuListWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteChartMenuListWidget)

public:
    explicit QuoteChartMenuListWidget(QuoteChartWidget *screen, QWidget *parent = nullptr);
    ~QuoteChartMenuListWidget() override;

public Q_SLOTS:
    void handleMenuClick(uint index) override;

private:
    QuoteChartWidget *m_chart;
};
