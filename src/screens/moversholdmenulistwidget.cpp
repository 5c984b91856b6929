// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moversholdmenulistwidget.h"

MoversHoldMenuListWidget::MoversHoldMenuListWidget(CentralWidget *screen, QWidget *parent)
    : HoldMenuListWidget(screen, 7, parent)
{
}

MoversHoldMenuListWidget::~MoversHoldMenuListWidget() = default;
