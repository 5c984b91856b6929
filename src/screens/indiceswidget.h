// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quotewidget.h"

// The bank's index list (tab 4).
class IndicesWidget final : public QuoteWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndicesWidget)

public:
    explicit IndicesWidget(QWidget *parent = nullptr);
    ~IndicesWidget() override;

    HTTPRequest *handleRefresh(bool force) override;
};
