// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tab.h"

#include <optional>

// The quote lists the data provider holds, numbered as the screens that show them. The number names a list's
// stored answer in the settings file ("Data/quoteList<n>").
enum class ListId : int {
    Quotes = 2,
    Movers = 7,
    Indices = 8,
    Currencies = 9,
    Search = 10, // also the scratch list of an instrument that is in no other list
};

inline constexpr ListId ListIds[] = {ListId::Quotes, ListId::Movers, ListId::Indices, ListId::Currencies,
                                     ListId::Search};

// Search results are never kept in the settings file.
constexpr bool isStoredList(ListId list)
{
    return list != ListId::Search;
}

// The list a tab's answers fill; none for a tab without quotes.
constexpr std::optional<ListId> listOfTab(Tab tab)
{
    switch (tab) {
    case Tab::Quotes:
        return ListId::Quotes;
    case Tab::Movers:
        return ListId::Movers;
    case Tab::Indices:
        return ListId::Indices;
    case Tab::Currencies:
        return ListId::Currencies;
    case Tab::Search:
        return ListId::Search;
    default:
        return std::nullopt;
    }
}

// The tab that shows the list.
constexpr Tab tabOfList(ListId list)
{
    for (const Tab tab : AllTabs) {
        if (listOfTab(tab) == list)
            return tab;
    }
    return Tab::None;
}
