// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moversholdmenulistwidget.h"

MoversHoldMenuListWidget::MoversHoldMenuListWidget(CentralWidget *screen, QWidget *parent)
    : HoldMenuListWidget(screen, ListId::Movers, parent)
{
}

MoversHoldMenuListWidget::~MoversHoldMenuListWidget() = default;
