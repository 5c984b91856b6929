#include "currencieslistwidget.h"

#include "currencieslistdelegate.h"

CurrenciesListWidget::CurrenciesListWidget(CentralWidget *screen) : QuoteListWidget(screen, 9)
{
    install(new CurrenciesListDelegate(9), nullptr);
}

CurrenciesListWidget::~CurrenciesListWidget() = default;
