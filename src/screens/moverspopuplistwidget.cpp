// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moverspopuplistwidget.h"

#include "marketlistdelegate.h"
#include "moverswidget.h"
#include "settings.h"

// The delegate is built from m_markets.get(), so m_markets must already exist. The members are
// declared in that order, and destruction runs in reverse, so the delegate goes before the list.
MoversPopupListWidget::MoversPopupListWidget(MoversWidget *screen, QWidget *parent)
    : PopupListWidget(parent), m_movers(screen), m_markets(std::make_unique<List<Market>>()),
      m_marketDelegate(std::make_unique<MarketListDelegate>(m_markets.get()))
{
    // Market 7 has no name and is not offered.
    for (const int id : {0, 1, 3, 5, 8, 2, 4, 6})
        m_markets->append(new Market(id, Market::moversMarketName(id)));
    setPopupDelegate(m_marketDelegate.get());
}

MoversPopupListWidget::~MoversPopupListWidget()
{
    // The delegate is detached before the unique_ptr members destroy it, so the base never keeps a
    // pointer to a freed delegate.
    setPopupDelegate(nullptr);
}

void MoversPopupListWidget::setMarket(int market)
{
    m_marketDelegate->setSelectedMarket(market);
    // Repaints so the new highlight shows.
    update();
}

void MoversPopupListWidget::handleClick(uint index)
{
    // The id is copied out under the list's lock, and the lock is released before the settings and
    // network calls. An index for which data() gives no market leaves -1, and the tap is ignored.
    int market = -1;
    {
        QMutexLocker locker(m_markets.get());
        if (const Market *entry = m_markets->data(int(index)))
            market = entry->id();
    }
    if (market < 0)
        return;
    // The choice is stored first. setMarket with true then sends the request for the new market.
    Settings::instance()->setMoversMarket(market);
    m_movers->setMarket(market, true);
}
