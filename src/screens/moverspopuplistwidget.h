// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "list.h"
#include "market.h"
#include "popuplistwidget.h"

#include <memory>

class MarketListDelegate;
class MoversWidget;

// The movers market choice; a tap stores the market and asks for its movers at once.
class MoversPopupListWidget final : public PopupListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoversPopupListWidget)

public:
    explicit MoversPopupListWidget(MoversWidget *screen, QWidget *parent = nullptr);
    ~MoversPopupListWidget() override;

    void setMarket(int market);
    List<Market> *markets() const { return m_markets.get(); }

public Q_SLOTS:
    void handleClick(uint index) override;

private:
    MoversWidget *m_movers;
    std::unique_ptr<List<Market>> m_markets;
    std::unique_ptr<MarketListDelegate> m_marketDelegate;
};
