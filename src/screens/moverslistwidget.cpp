// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moverslistwidget.h"

#include "moversholdmenulistwidget.h"
#include "quotelistdelegate.h"

MoversListWidget::MoversListWidget(CentralWidget *screen) : QuoteListWidget(screen, 7)
{
    install(new QuoteListDelegate(7), new MoversHoldMenuListWidget(screen));
}

MoversListWidget::~MoversListWidget() = default;
