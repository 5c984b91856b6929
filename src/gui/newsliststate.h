// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickableliststate.h"

#include <QString>

// A news list: the market news ("MARKET") or the news of one instrument (its ISIN).
class NewsListState final : public FlickableListState
{
public:
    static constexpr auto MarketKey = "MARKET";

    NewsListState() = default;
    NewsListState(const QString &key, int market, bool marketMode, int offset = 0)
        : FlickableListState(offset), m_key(key), m_market(market), m_marketMode(marketMode)
    {
    }

    State *clone() const override { return new NewsListState(*this); }

    QString key() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    int market() const { return m_market; }
    void setMarket(int market) { m_market = market; }
    // The constructor flag of the news screen: true for the market news of the news tab.
    bool marketMode() const { return m_marketMode; }
    void setMarketMode(bool marketMode) { m_marketMode = marketMode; }
    bool isMarketState() const { return m_key == QLatin1String(MarketKey); }

private:
    QString m_key = QLatin1String(MarketKey);
    int m_market = 0;
    bool m_marketMode = true;
};
