// A quote-list answer through the requests' common success path, then the list's sort as a screen asks.
#include "fuzzsupport.h"

#include "dataprovider.h"
#include "quotelist.h"
#include "quotelistanswer.h"

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The search list (10) is filled like every list but never written to the settings file.
    constexpr int SearchList = 10;
    if (QuoteListAnswer::parse(FuzzSupport::body(data, size), 3, SearchList))
        DataProvider::instance()->getQuoteList(SearchList)->sort(int(size % 4));
    return 0;
}
