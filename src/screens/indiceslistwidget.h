// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quotelistwidget.h"

class IndicesListWidget final : public QuoteListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndicesListWidget)

public:
    explicit IndicesListWidget(CentralWidget *screen);
    ~IndicesListWidget() override;
};
