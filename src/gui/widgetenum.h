// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listid.h"
#include "tab.h"

#include <QMetaType>

// Screen identifiers; the numbers are stored in histories and passed across threads, so they never change.
enum WidgetEnum {
    NO_WIDGET = 0,
    INITIAL_WIDGET = 1,
    QUOTE_WIDGET = 2,
    QUOTE_DETAILS_WIDGET = 3,
    QUOTE_CHART_WIDGET = 4,
    NEWS_WIDGET = 5,
    NEWS_CONTENT_WIDGET = 6,
    MOVERS_WIDGET = 7,
    INDICES_WIDGET = 8,
    CURRENCIES_WIDGET = 9,
    SEARCH_WIDGET = 10,
    SETTINGS_WIDGET = 11,
    LOGIN_WIDGET = 12,
    INFO_WIDGET = 13,
    VERSION_MESSAGE_WIDGET = 14,
    FEEDBACK_WIDGET = 15,
    SELECT_PAGE_WIDGET = 16,
    ALERT_LIST_WIDGET = 17,
};

Q_DECLARE_METATYPE(WidgetEnum)

// The root screen of a tab of the tab bar; NO_WIDGET for any other number.
constexpr WidgetEnum widgetForTab(Tab tab)
{
    switch (tab) {
    case Tab::Quotes:
        return QUOTE_WIDGET;
    case Tab::News:
        return NEWS_WIDGET;
    case Tab::Movers:
        return MOVERS_WIDGET;
    case Tab::Indices:
        return INDICES_WIDGET;
    case Tab::Currencies:
        return CURRENCIES_WIDGET;
    case Tab::Search:
        return SEARCH_WIDGET;
    case Tab::Settings:
        return SETTINGS_WIDGET;
    case Tab::Info:
        return INFO_WIDGET;
    case Tab::Login:
        return LOGIN_WIDGET;
    default:
        return NO_WIDGET;
    }
}

// The tab whose root screen this is; Tab::None for any other screen.
constexpr Tab tabForWidget(WidgetEnum widget)
{
    for (const Tab tab : AllTabs) {
        if (widgetForTab(tab) == widget)
            return tab;
    }
    return Tab::None;
}

// A list is numbered as the screen that shows it, the root screen of its tab.
constexpr WidgetEnum widgetOfList(ListId list)
{
    return WidgetEnum(qToUnderlying(list));
}

static_assert([] {
    for (const Tab tab : AllTabs) {
        if (const std::optional<ListId> list = listOfTab(tab);
            list && widgetOfList(*list) != widgetForTab(tab))
            return false;
    }
    return true;
}());
