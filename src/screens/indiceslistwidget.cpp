// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "indiceslistwidget.h"

#include "indicesholdmenulistwidget.h"
#include "quotelistdelegate.h"

IndicesListWidget::IndicesListWidget(CentralWidget *screen) : QuoteListWidget(screen, ListId::Indices)
{
    // Index rows use the plain quote delegate; the hold menu is given the screen that owns this
    // list.
    install(new QuoteListDelegate(ListId::Indices), new IndicesHoldMenuListWidget(screen));
}

IndicesListWidget::~IndicesListWidget() = default;
