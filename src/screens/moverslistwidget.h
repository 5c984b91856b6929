// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quotelistwidget.h"

class MoversListWidget final : public QuoteListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoversListWidget)

public:
    explicit MoversListWidget(CentralWidget *screen);
    ~MoversListWidget() override;
};
