// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "idata.h"
#include "listid.h"
#include "threadsanitizer.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

class NewsItem;
class NewsList;
class QuoteList;

// Everything the server sent, held for the screens: one quote list per list screen, the news lists and
// articles, and a few chart images. The last answer of every stored list is kept in the settings file
// ("Data/quoteList<list id>").
// Lock order: the provider's lock before a list's lock.
class DataProvider final : public IData
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DataProvider)

public:
    // Tests construct their own; the program uses instance().
    explicit DataProvider(QObject *parent = nullptr);
    ~DataProvider() override;

    static DataProvider *instance();

    // A list being filled is handed out all the same.
    QuoteList *getQuoteList(ListId list) const;
    void saveQuoteList(ListId list);
    // True when a stored list was found and read.
    bool loadQuoteList(ListId list);
    void clearStoredQuoteLists();

    NewsList *getNewsList(int market) const;
    NewsList *getNewsList(const QString &isin) const;
    // Takes ownership; the list stored under the key before is deleted.
    void setNewsList(int market, NewsList *list);
    void setNewsList(const QString &isin, NewsList *list);

    // Takes ownership of item. With contentOnly and an article of that id already stored, only its content
    // is taken over (and item deleted); otherwise item replaces any article of its id.
    void putNewsItem(NewsItem *item, bool contentOnly);
    // The pointer stays valid until an article of the same id replaces it.
    NewsItem *getNewsItem(const QString &id) const;
    QString getNewsContent(const QString &id) const;

    void putChart(const QString &prefix, int number, const QByteArray &data);
    QByteArray getChart(const QString &prefix, int number) const;

private:
    mutable RecursiveMutex m_lock;
    QMap<ListId, QuoteList *> m_quoteLists;
    QHash<QString, NewsItem *> m_newsItems;
    QHash<int, NewsList *> m_newsListsByMarket;
    QHash<QString, NewsList *> m_newsListsByIsin;
    QHash<QString, QByteArray> m_charts;
    int m_chartCapacity = 0;
};
