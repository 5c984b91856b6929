// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotelistanswer.h"

#include "dataprovider.h"
#include "quoteparser.h"

bool QuoteListAnswer::parse(const QByteArray &body, int sortTab, int listId)
{
    QuoteParser parser;
    parser.setSortingContext(sortTab, listId);
    QuoteList *list = DataProvider::instance()->getQuoteList(listId);
    return parser.parseBody(body, list);
}
