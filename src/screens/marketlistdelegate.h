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

protected:
    void paintItem() override;

private:
    QFont m_font;
    int m_selectedMarket = -1;
};
