// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "searchmenulistwidget.h"

#include <QCoreApplication>

SearchMenuListWidget::SearchMenuListWidget(CentralWidget *screen, QWidget *parent)
    : MenuListWidget(screen, Tab::Search, parent)
{
    // Only symbol and name sorting are offered, with the shared menu's texts, followed by the
    // shared entries and the sort marks.
    addEntry(SortSymbol, QCoreApplication::translate("MenuListWidget", "sort_symbol"));
    addEntry(SortName, QCoreApplication::translate("MenuListWidget", "sort_name"));
    addDefaultEntries();
    markSortEntries();
}

SearchMenuListWidget::~SearchMenuListWidget() = default;
