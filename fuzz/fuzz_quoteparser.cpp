// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// A quote-list answer through the requests' common success path, then the list's sort as a screen asks.
// The answer read as text must give the same records as read from its bytes.
#include "fuzzsupport.h"

#include "dataprovider.h"
#include "quotelist.h"
#include "quotelistanswer.h"
#include "quoteparser.h"

#include <cstdlib>

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The search list is filled like every list but never written to the settings file; no tab, no sort.
    constexpr ListId SearchList = ListId::Search;
    constexpr Tab Unsorted = Tab::None;
    const QByteArray body = FuzzSupport::body(data, size);
    const bool parsed = QuoteListAnswer::parse(body, Unsorted, SearchList);

    QuoteList fromText;
    QuoteParser parser;
    parser.setSortingContext(Unsorted, SearchList);
    QuoteList *fromBytes = DataProvider::instance()->getQuoteList(SearchList);
    if (parser.parse(QuoteParser::textFromBody(body), &fromText) != parsed)
        std::abort();
    if (parsed) {
        if (fromText.size() != fromBytes->size())
            std::abort();
        for (int i = 0; i < fromText.size(); ++i) {
            if (!(*fromText.data(i) == *fromBytes->data(i)))
                std::abort();
        }
        fromBytes->sort(SortAttribute(size % 4));
    }
    return 0;
}
