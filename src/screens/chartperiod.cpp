// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartperiod.h"

namespace {

// The actions run from 16 to 22 in order; the one-day period must stay first, since oneDay returns
// the first entry.
constexpr ChartPeriod periods[] = {
    {16, "live", ""}, {17, "live", "5iday"}, {18, "", "month"}, {19, "", "6months"},
    {20, "", "year"}, {21, "", "5years"},    {22, "", "max"},
};

} // namespace

const ChartPeriod *ChartPeriod::forAction(int action)
{
    // A plain search over the seven entries; an unknown action finds none and yields null.
    for (const ChartPeriod &period : periods) {
        if (period.action() == action)
            return &period;
    }
    return nullptr;
}

const ChartPeriod *ChartPeriod::oneDay()
{
    return &periods[0];
}
