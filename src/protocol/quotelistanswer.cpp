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
