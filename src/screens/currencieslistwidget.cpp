// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currencieslistwidget.h"

#include "currencieslistdelegate.h"

CurrenciesListWidget::CurrenciesListWidget(CentralWidget *screen) : QuoteListWidget(screen, 9)
{
    install(new CurrenciesListDelegate(9), nullptr);
}

CurrenciesListWidget::~CurrenciesListWidget() = default;
