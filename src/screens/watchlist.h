// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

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

    // The page the list shows: the local list, or a personal page by folder and name.
    struct Page
    {
        bool local = true;
        QString folder;
        QString name;
        bool operator==(const Page &) const = default;
    };
    static Page currentPage();

    static QuoteList *list();
    static bool isLocalPage();
    static bool contains(const QString &key);
    // Adds a copy of the quote unless the list holds its key already; false when nothing was added. Without
    // an access key the local list takes it whatever page is chosen, since no page can be edited then.
    static bool add(const Quote &quote);
    // Adds the instrument to the page shown: the local list takes a copy as add() does; a personal page is
    // only asked to take it, and the list follows with the page's next answer.
    static bool addToPage(const Quote &quote);
    // Removes the instrument from the page the user saw: its key leaves the local list, or the personal page
    // is asked to drop it. The rows of that key leave the list while it still shows that page.
    static void remove(const QString &key, const Page &page);
    // Moves the instrument within the user's order, from wherever it is now; false when it is gone or the
    // action unknown.
    static bool move(const QString &key, int action);
    // Empties the local list.
    static void clear();

private:
    // The keys of the list in the user's order. Caller holds the list's lock.
    static QStringList itemsOrderKeys(QuoteList *list);
    static void storeLocalKeys(const QStringList &keys);
};
