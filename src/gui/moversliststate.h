// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickableliststate.h"

// State of a movers list: the inherited list offset plus a market number, which
// Market::moversMarketKey turns into a key. Both default to 0.
class MoversListState final : public FlickableListState
{
public:
    explicit MoversListState(int market = 0, int offset = 0) : FlickableListState(offset), m_market(market) {}

    // Copy-constructs a new object, so the clone carries both the offset and the market.
    State *clone() const override { return new MoversListState(*this); }

    int market() const { return m_market; }
    void setMarket(int market) { m_market = market; }

private:
    int m_market = 0;
};
