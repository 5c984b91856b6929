#pragma once

#include <QStringList>

class Quote;
class QuoteList;

// Edits the quote tab's watch list (list 2): on the local list the stored keys follow every change, on a
// personal page the server is told through an edit request.
class WatchList final
{
public:
    enum Move { MoveTop = 30, MoveUp = 31, MoveBottom = 32, MoveDown = 33 };

    static QuoteList *list();
    static bool isLocalPage();
    static bool contains(const QString &key);
    // Adds a copy of the quote unless the list holds its key already; false when nothing was added. Without
    // an access key the local list takes it whatever page is chosen, since no page can be edited then.
    static bool add(const Quote &quote);
    // Adds the instrument to the page shown: the local list takes a copy as add() does; a personal page is
    // only asked to take it, and the list follows with the page's next answer.
    static bool addToPage(const Quote &quote);
    // Removes the instrument at that row (of the list as shown); false when the row is gone.
    static bool removeRow(uint row);
    // Moves the row within the user's order; false when the row is gone or the action unknown.
    static bool moveRow(uint row, int action);
    // Empties the local list.
    static void clear();

private:
    // The keys of the list in the user's order. Caller holds the list's lock.
    static QStringList itemsOrderKeys(QuoteList *list);
    static void storeLocalKeys(const QStringList &keys);
};
