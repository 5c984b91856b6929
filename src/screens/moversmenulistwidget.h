// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"

class MoversWidget;

// The movers menu: a forced refresh for the selected market.
class MoversMenuListWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoversMenuListWidget)

public:
    explicit MoversMenuListWidget(MoversWidget *screen, QWidget *parent = nullptr);
    ~MoversMenuListWidget() override;

    void setMarket(int market) { m_market = market; }
    int market() const { return m_market; }

public Q_SLOTS:
    void handleMenuClick(uint index) override;

private:
    MoversWidget *m_movers;
    int m_market = 0;
};
