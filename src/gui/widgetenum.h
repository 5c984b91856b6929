// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// The root screen of a tab of the tab bar (1 to 9); NO_WIDGET for any other number.
constexpr WidgetEnum widgetForTab(int tab)
{
    switch (tab) {
    case 1:
        return QUOTE_WIDGET;
    case 2:
        return NEWS_WIDGET;
    case 3:
        return MOVERS_WIDGET;
    case 4:
        return INDICES_WIDGET;
    case 5:
        return CURRENCIES_WIDGET;
    case 6:
        return SEARCH_WIDGET;
    case 7:
        return SETTINGS_WIDGET;
    case 8:
        return INFO_WIDGET;
    case 9:
        return LOGIN_WIDGET;
    default:
        return NO_WIDGET;
    }
}

// The tab whose root screen this is (1 to 9); 0 for any other screen.
constexpr int tabForWidget(WidgetEnum widget)
{
    for (int tab = 1; tab <= 9; ++tab) {
        if (widgetForTab(tab) == widget)
            return tab;
    }
    return 0;
}
