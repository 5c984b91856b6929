// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotelistanswer.h"

#include "dataprovider.h"
#include "quoteparser.h"

// The sorting context must be set before parseBody(), because endParse() reads it to sort and save
// the list. The provider's list goes to the parser as it is.
bool QuoteListAnswer::parse(const QByteArray &body, Tab sortTab, ListId listId)
{
    QuoteParser parser;
    parser.setSortingContext(sortTab, listId);
    QuoteList *list = DataProvider::instance()->getQuoteList(listId);
    return parser.parseBody(body, list);
}

bool QuoteListAnswer::parse(const QByteArray &body, Tab tab)
{
    const std::optional<ListId> list = listOfTab(tab);
    // A tab without a list returns false without parsing anything.
    return list && parse(body, tab, *list);
}
