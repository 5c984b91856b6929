#include "moverslistwidget.h"

#include "moversholdmenulistwidget.h"
#include "quotelistdelegate.h"

MoversListWidget::MoversListWidget(CentralWidget *screen) : QuoteListWidget(screen, 7)
{
    install(new QuoteListDelegate(7), new MoversHoldMenuListWidget(screen));
}

MoversListWidget::~MoversListWidget() = default;
