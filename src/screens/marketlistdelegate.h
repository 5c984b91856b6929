// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "list.h"
#include "market.h"
#include "menuitemdelegate.h"
#include "popuplistdelegate.h"

#include <QFont>

// A row of the market popup: the market's name, highlighted when it is the selected market.
class MarketListDelegate final : public MenuItemDelegate<List<Market>, Market>, public PopupListDelegate
{
public:
    static constexpr int RowHeight = 50;

    explicit MarketListDelegate(List<Market> *list);
    ~MarketListDelegate() override;

    void setSelectedMarket(int market) { m_selectedMarket = market; }
    int selectedMarket() const { return m_selectedMarket; }

    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) override;
    int rowHeight() const override { return RowHeight; }
    int count() const override;
    int preferredWidth() const override;
    // Both bases ask the same questions; the list's answers serve both.
    QString accessibleText(uint index) const override { return MenuItemDelegate::accessibleText(index); }
    bool isMarked(uint index) const override { return MenuItemDelegate::isMarked(index); }
    RowKind rowKind(uint index) const override { return MenuItemDelegate::rowKind(index); }

protected:
    void paintItem() override;
    QString itemText(const Market &market) const override { return market.name(); }
    bool itemMarked(const Market &market) const override { return market.id() == m_selectedMarket; }

private:
    QFont m_font;
    int m_selectedMarket = -1;
};
