// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moverslistwidget.h"

#include "moversholdmenulistwidget.h"
#include "quotelistdelegate.h"

MoversListWidget::MoversListWidget(CentralWidget *screen) : QuoteListWidget(screen, ListId::Movers)
{
    // The delegate and the list share ListId::Movers, so both read the movers list. The hold menu
    // is built for the same screen.
    install(new QuoteListDelegate(ListId::Movers), new MoversHoldMenuListWidget(screen));
}

MoversListWidget::~MoversListWidget() = default;
