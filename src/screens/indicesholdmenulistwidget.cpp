// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "indicesholdmenulistwidget.h"

#include <QCoreApplication>

IndicesHoldMenuListWidget::IndicesHoldMenuListWidget(CentralWidget *screen, QWidget *parent)
    : HoldMenuListWidget(screen, ListId::Indices, parent)
{
}

IndicesHoldMenuListWidget::~IndicesHoldMenuListWidget() = default;

void IndicesHoldMenuListWidget::rebuild(uint index)
{
    // The entries are cleared on each rebuild, so nothing from the last held row remains.
    clearEntries();
    // The news entry appears only when the held row is accepted; otherwise the menu stays empty.
    if (hold(index))
        addEntry(LatestNews, QCoreApplication::translate("HoldMenuListWidget", "latest_news"));
}
