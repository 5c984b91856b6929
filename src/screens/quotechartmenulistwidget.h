// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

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

    // The menu's title of a period's action (16 one day to 22 all); empty for other actions.
    static QString periodName(int action);
    // Marks the entry of the period shown, as the choice in use.
    void markPeriod(int action);

public Q_SLOTS:
    void handleMenuClick(uint index) override;

private:
    QuoteChartWidget *m_chart;
};
