// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "indicesmenulistwidget.h"

#include <QCoreApplication>

IndicesMenuListWidget::IndicesMenuListWidget(CentralWidget *screen, Tab tab, QWidget *parent)
    : MenuListWidget(screen, tab, parent)
{
    // The "MenuListWidget" context lets these entries share the base class's translations.
    addEntry(SortSymbol, QCoreApplication::translate("MenuListWidget", "sort_symbol"));
    addEntry(SortName, QCoreApplication::translate("MenuListWidget", "sort_name"));
    addEntry(SortLastChange, QCoreApplication::translate("MenuListWidget", "sort_lastchange"));
    addDefaultEntries();
    // Called after all entries are added, so that the sort entries exist when they are marked.
    markSortEntries();
}

IndicesMenuListWidget::~IndicesMenuListWidget() = default;
