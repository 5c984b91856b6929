// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currencieslistwidget.h"

#include "currencieslistdelegate.h"

CurrenciesListWidget::CurrenciesListWidget(CentralWidget *screen)
    : QuoteListWidget(screen, ListId::Currencies)
{
    // Currency rows get the flag-drawing delegate, and null is passed where a hold menu list would
    // go.
    install(new CurrenciesListDelegate(ListId::Currencies), nullptr);
}

CurrenciesListWidget::~CurrenciesListWidget() = default;
