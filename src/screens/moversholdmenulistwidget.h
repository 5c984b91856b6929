// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "holdmenulistwidget.h"

// The row menu of the movers list: trade (tradable instruments) and news.
class MoversHoldMenuListWidget final : public HoldMenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoversHoldMenuListWidget)

public:
    explicit MoversHoldMenuListWidget(CentralWidget *screen, QWidget *parent = nullptr);
    ~MoversHoldMenuListWidget() override;
};
