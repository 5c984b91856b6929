// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "indiceslistwidget.h"

#include "indicesholdmenulistwidget.h"
#include "quotelistdelegate.h"

IndicesListWidget::IndicesListWidget(CentralWidget *screen) : QuoteListWidget(screen, 8)
{
    install(new QuoteListDelegate(8), new IndicesHoldMenuListWidget(screen));
}

IndicesListWidget::~IndicesListWidget() = default;
