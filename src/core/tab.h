// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tabs of the tab bar. The numbers are kept in the settings file ("GUI/startTab", "GUI/lastTab"), so they
// never change; a number read from the file is taken as it is, also one that names no tab.
enum class Tab : int {
    // No tab: a screen that is no tab's root, a menu without sorting, or the start tab "the tab shown last".
    None = 0,
    Quotes = 1,
    News = 2,
    Movers = 3,
    Indices = 4,
    Currencies = 5,
    Search = 6,
    Settings = 7,
    Info = 8,
    Login = 9,
};

// Every tab, in the order of the numbers.
inline constexpr Tab AllTabs[] = {Tab::Quotes, Tab::News,     Tab::Movers, Tab::Indices, Tab::Currencies,
                                  Tab::Search, Tab::Settings, Tab::Info,   Tab::Login};

// The last tab shown, until one is.
inline constexpr Tab DefaultLastTab = Tab::Quotes;

// The tabs that are shown again at the next start when the start tab is "the tab shown last".
constexpr bool isListTab(Tab tab)
{
    return tab >= Tab::Quotes && tab <= Tab::Currencies;
}
