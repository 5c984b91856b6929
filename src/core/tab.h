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

inline constexpr Tab FirstTab = Tab::Quotes;
inline constexpr Tab LastTab = Tab::Login;
inline constexpr Tab DefaultLastTab = Tab::Quotes;

// The tabs that are shown again at the next start when the start tab is "the tab shown last".
constexpr bool isListTab(Tab tab)
{
    return tab >= Tab::Quotes && tab <= Tab::Currencies;
}
