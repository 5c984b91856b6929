// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "holdmenulistwidget.h"

// The row menu of the watch list: news, trade, moves (local list in the user's order only) and removal.
class QuoteHoldMenuListWidget final : public HoldMenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteHoldMenuListWidget)

public:
    enum Action { Delete = 29, MoveTop = 30, MoveUp = 31, MoveBottom = 32, MoveDown = 33 };

    explicit QuoteHoldMenuListWidget(CentralWidget *screen, QWidget *parent = nullptr);
    ~QuoteHoldMenuListWidget() override;

    void rebuild(uint index) override;

public Q_SLOTS:
    void handleMenuClick(uint index) override;

private:
    void removeHeldQuote();
};
