// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quotewidget.h"

// Currency pairs (tab 5).
class CurrenciesWidget final : public QuoteWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CurrenciesWidget)

public:
    explicit CurrenciesWidget(QWidget *parent = nullptr);
    ~CurrenciesWidget() override;

    HTTPRequest *handleRefresh(bool force) override;
};
