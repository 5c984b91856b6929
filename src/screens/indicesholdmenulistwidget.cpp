#include "indicesholdmenulistwidget.h"

#include "quote.h"

#include <QCoreApplication>

IndicesHoldMenuListWidget::IndicesHoldMenuListWidget(CentralWidget *screen, QWidget *parent)
    : HoldMenuListWidget(screen, 8, parent)
{
}

IndicesHoldMenuListWidget::~IndicesHoldMenuListWidget() = default;

void IndicesHoldMenuListWidget::rebuild(uint index)
{
    setHeldIndex(index);
    clearEntries();
    Quote quote;
    if (heldQuote(quote))
        addEntry(LatestNews, QCoreApplication::translate("HoldMenuListWidget", "latest_news"));
}
