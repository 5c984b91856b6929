// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertinstrument.h"

#include "dataprovider.h"
#include "guicontroller.h"
#include "pricealert.h"
#include "quote.h"
#include "quotelist.h"

#include <QMutexLocker>

namespace {

// Looked through in this order; the search list last, as the one that takes in an instrument no list holds.
constexpr ListId DetailLists[] = {ListId::Quotes, ListId::Indices, ListId::Currencies, ListId::Movers,
                                  ListId::Search};
// The list that receives the fallback quote when no list holds the instrument.
constexpr ListId SpareList = ListId::Search;

// Scans under the list's lock and returns the position of the first quote with the key, or -1 if
// there is none.
int indexOf(QuoteList *list, const QString &key)
{
    QMutexLocker locker(list);
    for (int i = 0; i < list->size(); ++i) {
        const Quote *quote = list->data(i);
        if (quote && quote->key() == key)
            return i;
    }
    return -1;
}

} // namespace

// Only these five fields are set, so the quote's other attributes stay empty.
Quote AlertInstrument::quoteOf(const PriceAlert &alert)
{
    Quote quote;
    quote.setKey(alert.key());
    quote.setSymbol(alert.symbol());
    quote.setName(alert.name());
    quote.setCurrency(alert.currency());
    quote.setLast(alert.lastPriceText());
    return quote;
}

bool AlertInstrument::showDetails(const QString &key, const Quote &fallback)
{
    DataProvider *provider = DataProvider::instance();
    // Lists are tried in DetailLists order, and the first that holds the key wins. An instrument
    // in both Quotes and Search opens from Quotes.
    for (const ListId listId : DetailLists) {
        QuoteList *list = provider->getQuoteList(listId);
        const int index = list ? indexOf(list, key) : -1;
        if (index >= 0) {
            GUIController::instance()->showQuoteDetailsWidget(listId, uint(index));
            return true;
        }
    }
    QuoteList *spare = provider->getQuoteList(SpareList);
    // The fallback is used only when it carries the same key, so a quote of another instrument is
    // never added.
    if (fallback.key() != key || !spare)
        return false;
    int index = 0;
    {
        // The append and the index are taken under one lock, so the index points at the quote just
        // added.
        QMutexLocker locker(spare);
        spare->append(new Quote(fallback));
        index = spare->size() - 1;
    }
    GUIController::instance()->showQuoteDetailsWidget(SpareList, uint(index));
    return true;
}
