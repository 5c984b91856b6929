// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tab.h"

#include <iterator>

// The order of a quote list. The numbers are kept in the settings file ("Sorting/...") and follow the sort
// entries of the list menus.
enum class SortAttribute : int {
    Manual = 0,
    Symbol = 1,
    Name = 2,
    ChangePercent = 3, // descending
};

inline constexpr SortAttribute DefaultSortAttribute = SortAttribute::Manual;

// The tabs whose list the user orders, in the order their settings are written; the movers keep the server's
// order.
inline constexpr Tab SortedTabs[] = {Tab::Quotes, Tab::Indices, Tab::Currencies, Tab::Search};

// The place of the tab in SortedTabs; -1 for a tab without a sort attribute.
constexpr int sortSlotOf(Tab tab)
{
    for (int slot = 0; slot < int(std::size(SortedTabs)); ++slot) {
        if (SortedTabs[slot] == tab)
            return slot;
    }
    return -1;
}

constexpr bool hasSortAttribute(Tab tab)
{
    return sortSlotOf(tab) >= 0;
}
