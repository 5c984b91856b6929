#include "watchlist.h"

#include "credentialholder.h"
#include "dataprovider.h"
#include "networkcontroller.h"
#include "quotelist.h"
#include "settings.h"

#include <QMutexLocker>

namespace {

int quoteSortAttribute()
{
    return Settings::instance()->getSortAttribute(1);
}

// Index of the quote in the items order; the list is unsorted and locked by the caller.
int itemsIndexOf(QuoteList *list, const Quote *quote)
{
    for (int i = 0; i < list->size(); ++i) {
        if (list->data(i) == quote)
            return i;
    }
    return -1;
}

} // namespace

QuoteList *WatchList::list()
{
    return DataProvider::instance()->getQuoteList(2);
}

bool WatchList::isLocalPage()
{
    return Settings::instance()->getPageFolder() == QLatin1String(Settings::LocalPageFolder);
}

bool WatchList::contains(const QString &key)
{
    QuoteList *quotes = list();
    if (!quotes)
        return false;
    QMutexLocker locker(quotes);
    for (int i = 0; i < quotes->size(); ++i) {
        if (const Quote *quote = quotes->data(i); quote && quote->key() == key)
            return true;
    }
    return false;
}

QStringList WatchList::itemsOrderKeys(QuoteList *quotes)
{
    // The sorted view is only a view: read the user's order with it switched off.
    quotes->sort(0);
    QStringList keys;
    for (int i = 0; i < quotes->size(); ++i)
        keys << quotes->data(i)->key();
    quotes->sort(quoteSortAttribute());
    return keys;
}

void WatchList::storeLocalKeys(const QStringList &keys)
{
    Settings *settings = Settings::instance();
    settings->setLocalListQuoteKeys(keys);
    settings->saveLocalList();
}

bool WatchList::add(const Quote &quote)
{
    QuoteList *quotes = list();
    if (!quotes || contains(quote.key()))
        return false;
    const bool local = isLocalPage() || CredentialHolder::instance()->status() == 0;
    QStringList keys;
    {
        QMutexLocker locker(quotes);
        quotes->append(new Quote(quote));
        keys = itemsOrderKeys(quotes);
    }
    if (local) {
        storeLocalKeys(keys);
        DataProvider::instance()->saveQuoteList(2);
    } else {
        Settings *settings = Settings::instance();
        NetworkController::instance()->sendEditPersonalPageRequest(false, settings->getPageFolder(),
                                                                   settings->getPageName(), quote.key());
    }
    return true;
}

bool WatchList::addToPage(const Quote &quote)
{
    if (isLocalPage())
        return add(quote);
    if (contains(quote.key()))
        return false;
    Settings *settings = Settings::instance();
    NetworkController::instance()->sendEditPersonalPageRequest(false, settings->getPageFolder(),
                                                               settings->getPageName(), quote.key());
    return true;
}

bool WatchList::removeRow(uint row)
{
    QuoteList *quotes = list();
    if (!quotes)
        return false;
    QString key;
    {
        QMutexLocker locker(quotes);
        const Quote *quote = quotes->data(int(row));
        if (!quote)
            return false;
        key = quote->key();
        quotes->sort(0);
        quotes->remove(itemsIndexOf(quotes, quote));
        quotes->sort(quoteSortAttribute());
    }
    if (isLocalPage()) {
        QStringList keys = Settings::instance()->getLocalListQuoteKeys();
        keys.removeAll(key);
        storeLocalKeys(keys);
    } else {
        Settings *settings = Settings::instance();
        NetworkController::instance()->sendEditPersonalPageRequest(true, settings->getPageFolder(),
                                                                   settings->getPageName(), key);
    }
    DataProvider::instance()->saveQuoteList(2);
    return true;
}

bool WatchList::moveRow(uint row, int action)
{
    QuoteList *quotes = list();
    if (!quotes)
        return false;
    QStringList keys;
    {
        QMutexLocker locker(quotes);
        const int from = int(row);
        const int last = quotes->size() - 1;
        if (from < 0 || from > last)
            return false;
        int to = from;
        switch (action) {
        case MoveTop:
            to = 0;
            break;
        case MoveUp:
            to = qMax(0, from - 1);
            break;
        case MoveBottom:
            to = last;
            break;
        case MoveDown:
            to = qMin(last, from + 1);
            break;
        default:
            return false;
        }
        quotes->insert(to, quotes->take(from));
        keys = itemsOrderKeys(quotes);
    }
    // The next answer comes in the order of the stored keys, so they must follow the move.
    if (isLocalPage())
        storeLocalKeys(keys);
    DataProvider::instance()->saveQuoteList(2);
    return true;
}

void WatchList::clear()
{
    storeLocalKeys({});
    if (QuoteList *quotes = list())
        quotes->clear();
    DataProvider::instance()->saveQuoteList(2);
}
