// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "watchlist.h"

#include "credentialholder.h"
#include "dataprovider.h"
#include "networkcontroller.h"
#include "quotelist.h"
#include "settings.h"

#include <QMutexLocker>

namespace {

// The sort the user chose for the quotes tab; every path below that switches the list to manual
// order puts this back before the lock is released.
SortAttribute quoteSortAttribute()
{
    return Settings::instance()->getSortAttribute(Tab::Quotes);
}

} // namespace

// Null when the data provider holds no quotes list; the methods below check for that before
// locking.
QuoteList *WatchList::list()
{
    return DataProvider::instance()->getQuoteList(ListId::Quotes);
}

// The local list is told apart from a personal page only by the page folder setting matching
// Settings::LocalPageFolder.
bool WatchList::isLocalPage()
{
    return Settings::instance()->getPageFolder() == QLatin1String(Settings::LocalPageFolder);
}

bool WatchList::contains(const QString &key)
{
    QuoteList *quotes = list();
    if (!quotes)
        return false;
    // The lock is held for the whole scan, so size and rows are read under the same lock the
    // editing methods take.
    QMutexLocker locker(quotes);
    for (int i = 0; i < quotes->size(); ++i) {
        // Null rows are skipped; a match on any row, in whatever sort order, is enough.
        if (const Quote *quote = quotes->data(i); quote && quote->key() == key)
            return true;
    }
    return false;
}

QStringList WatchList::itemsOrderKeys(QuoteList *quotes)
{
    // The sorted view is only a view: read the user's order with it switched off.
    quotes->sort(SortAttribute::Manual);
    QStringList keys;
    for (int i = 0; i < quotes->size(); ++i)
        keys << quotes->data(i)->key();
    // The returned keys keep the manual order even though the chosen sort is restored: rows
    // entered as B, C, A but shown as A, B, C come back as B, C, A.
    quotes->sort(quoteSortAttribute());
    return keys;
}

// Replaces the stored local keys as a whole and writes the local list out at once.
void WatchList::storeLocalKeys(const QStringList &keys)
{
    Settings *settings = Settings::instance();
    settings->setLocalListQuoteKeys(keys);
    settings->saveLocalList();
}

bool WatchList::add(const Quote &quote)
{
    QuoteList *quotes = list();
    // A duplicate key leaves the list untouched and sends nothing.
    if (!quotes || contains(quote.key()))
        return false;
    const bool local = isLocalPage() || CredentialHolder::instance()->status() == 0;
    QStringList keys;
    {
        QMutexLocker locker(quotes);
        // The copy joins the list on both paths, so on a personal page it shows before the server
        // has answered.
        quotes->append(new Quote(quote));
        // Taken under the same lock as the append, so the keys include the new row.
        keys = itemsOrderKeys(quotes);
    }
    if (local) {
        storeLocalKeys(keys);
        // Both the stored keys and the cached list are saved, so the two agree on order.
        DataProvider::instance()->saveQuoteList(ListId::Quotes);
    } else {
        Settings *settings = Settings::instance();
        // The first argument false asks the page to add the key; remove() passes true.
        NetworkController::instance()->sendEditPersonalPageRequest(false, settings->getPageFolder(),
                                                                   settings->getPageName(), quote.key());
    }
    return true;
}

bool WatchList::addToPage(const Quote &quote)
{
    // On the local page this is add(), duplicate check included; otherwise the list itself is not
    // touched here.
    if (isLocalPage())
        return add(quote);
    if (contains(quote.key()))
        return false;
    Settings *settings = Settings::instance();
    NetworkController::instance()->sendEditPersonalPageRequest(false, settings->getPageFolder(),
                                                               settings->getPageName(), quote.key());
    return true;
}

// The local page yields a default Page, so two Pages compare equal only when both are local or
// both name the same folder and page.
WatchList::Page WatchList::currentPage()
{
    const Settings *settings = Settings::instance();
    if (isLocalPage())
        return {};
    return {false, settings->getPageFolder(), settings->getPageName()};
}

void WatchList::remove(const QString &key, const Page &page)
{
    // The list is edited only while it still shows the page the user acted on; after a page switch
    // only the stored keys or the server change.
    QuoteList *quotes = currentPage() == page ? list() : nullptr;
    if (quotes) {
        QMutexLocker locker(quotes);
        quotes->sort(SortAttribute::Manual);
        // Walking backwards removes every row of the key, duplicates included, without skipping
        // the row that slides into a freed index.
        for (int i = quotes->size() - 1; i >= 0; --i) {
            if (quotes->data(i)->key() == key)
                quotes->remove(i);
        }
        quotes->sort(quoteSortAttribute());
    }
    if (page.local) {
        // The stored keys are edited even when the list was not touched, as when the list has
        // since moved to another page.
        QStringList keys = Settings::instance()->getLocalListQuoteKeys();
        keys.removeAll(key);
        storeLocalKeys(keys);
    } else {
        NetworkController::instance()->sendEditPersonalPageRequest(true, page.folder, page.name, key);
    }
    // Saved only when the cached list was changed above.
    if (quotes)
        DataProvider::instance()->saveQuoteList(ListId::Quotes);
}

bool WatchList::move(const QString &key, int action)
{
    QuoteList *quotes = list();
    if (!quotes)
        return false;
    QStringList keys;
    {
        QMutexLocker locker(quotes);
        // Positions count in the user's order, whatever order the list is shown in.
        quotes->sort(SortAttribute::Manual);
        int from = -1;
        // Stops at the first row of the key; from stays -1 when the key is gone.
        for (int i = 0; i < quotes->size() && from < 0; ++i) {
            if (quotes->data(i)->key() == key)
                from = i;
        }
        // With 5 rows and the key at index 0: MoveUp gives qMax(0, -1) = 0, MoveDown gives 1,
        // MoveBottom gives 4.
        const int last = quotes->size() - 1;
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
            // Marking from as -1 sends an unknown action down the same exit as a missing key.
            from = -1;
            break;
        }
        if (from < 0) {
            // The chosen sort is put back on this early exit too, before the locker releases the
            // lock.
            quotes->sort(quoteSortAttribute());
            return false;
        }
        // Moving from 0 to 4 in 5 rows: take() leaves 4 rows and insert() at 4 puts the row last.
        quotes->insert(to, quotes->take(from));
        keys = itemsOrderKeys(quotes);
    }
    // The next answer comes in the order of the stored keys, so they must follow the move.
    if (isLocalPage())
        storeLocalKeys(keys);
    // The cached list is saved on both pages; only the stored keys depend on the local page.
    DataProvider::instance()->saveQuoteList(ListId::Quotes);
    return true;
}

void WatchList::clear()
{
    // Stored keys are emptied whatever page is chosen; the cached list only when one exists.
    storeLocalKeys({});
    if (QuoteList *quotes = list())
        quotes->clear();
    DataProvider::instance()->saveQuoteList(ListId::Quotes);
}
