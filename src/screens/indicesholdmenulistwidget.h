// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "holdmenulistwidget.h"

// The row menu of the indices list: news only, since an index cannot be traded.
class IndicesHoldMenuListWidget final : public HoldMenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndicesHoldMenuListWidget)

public:
    explicit IndicesHoldMenuListWidget(CentralWidget *screen, QWidget *parent = nullptr);
    ~IndicesHoldMenuListWidget() override;

    void rebuild(uint index) override;
};
