// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dataprovider.h"

#include "newsitem.h"
#include "newslist.h"
#include "quotelist.h"
#include "settings.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QSettings>

namespace {

// Cache limit for chart images; putChart shows how it is enforced.
constexpr int ChartCapacity = 5;

// Example: the list with id 3 is stored under "Data/quoteList3". Every stored list sits in the
// Data group that clearStoredQuoteLists removes.
QString storedListKey(ListId list)
{
    return QStringLiteral("Data/quoteList") + QString::number(qToUnderlying(list));
}

// The stored lists live in the settings file, beside the user's preferences.
QString storeFileName()
{
    return Settings::instance()->fileName();
}

} // namespace

DataProvider::DataProvider(QObject *parent) : IData(parent)
{
    // Every list id gets an empty QuoteList first, so getQuoteList finds one for each known id
    // even when nothing was stored.
    for (const ListId list : ListIds)
        m_quoteLists.insert(list, new QuoteList);
    Settings *settings = Settings::instance();
    for (const ListId list : ListIds) {
        // Only stored lists are read back. Each is then sorted by the attribute chosen for its
        // tab, if that tab has one.
        if (!isStoredList(list))
            continue;
        loadQuoteList(list);
        if (const Tab tab = tabOfList(list); hasSortAttribute(tab))
            m_quoteLists.value(list)->sort(settings->getSortAttribute(tab));
    }
    m_chartCapacity = ChartCapacity;
}

DataProvider::~DataProvider()
{
    // The provider owns every list and article it holds; chart data are plain values held in the
    // hash.
    qDeleteAll(m_quoteLists);
    qDeleteAll(m_newsItems);
    qDeleteAll(m_newsListsByMarket);
    qDeleteAll(m_newsListsByIsin);
}

DataProvider *DataProvider::instance()
{
    // Created on the first call and never deleted.
    static DataProvider *const provider = new DataProvider;
    return provider;
}

QuoteList *DataProvider::getQuoteList(ListId id) const
{
    // The lock is recursive, so a method holding it may call another method that takes it again.
    QMutexLocker locker(&m_lock);
    // A number that names no list can still come in, from a saved screen state.
    QuoteList *list = m_quoteLists.value(id);
    if (!list) {
        qDebug() << "DataProvider::getQuoteList: QuoteList is NULL "
                 << "widget=" << qToUnderlying(id);
        return nullptr;
    }
    if (list->testHasLock())
        qDebug() << "DataProvider::getQuoteList: list is LOCKED "
                 << "widget=" << qToUnderlying(id);
    return list;
}

void DataProvider::saveQuoteList(ListId id)
{
    QMutexLocker locker(&m_lock);
    const QuoteList *list = m_quoteLists.value(id);
    if (!list)
        return;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        list->writeTo(out);
    }
    // A fresh QSettings on the file for each call; it writes its changes back when it is destroyed
    // at return.
    QSettings store(storeFileName(), QSettings::IniFormat);
    const QString key = storedListKey(id);
    // Every write rewrites the whole settings file, the other stored lists with it. Answers often repeat the
    // one before (prices move more slowly than lists refresh, markets close), and the file then holds these
    // very bytes already: reading them back costs a look at the file's date, not a parse.
    const QVariant stored = store.value(key);
    if (stored.typeId() == QMetaType::QByteArray && stored.toByteArray() == bytes)
        return;
    store.setValue(key, bytes);
}

bool DataProvider::loadQuoteList(ListId id)
{
    QMutexLocker locker(&m_lock);
    QuoteList *list = m_quoteLists.value(id);
    if (!list)
        return false;
    const QVariant value = QSettings(storeFileName(), QSettings::IniFormat).value(storedListKey(id));
    // A missing or non-binary value means nothing is stored, and the list keeps whatever it held.
    if (value.typeId() != QMetaType::QByteArray)
        return false;
    const QByteArray bytes = value.toByteArray();
    if (bytes.isEmpty())
        return false;
    QDataStream in(bytes);
    // readFrom returns how many quotes it read. A damaged stream still counts as loaded when at
    // least one quote came through.
    const int count = list->readFrom(in);
    if (in.status() == QDataStream::Ok)
        return true;
    qWarning() << "DataProvider::loadQuoteList: damaged stored list, kept" << count << "quotes"
               << "widget=" << qToUnderlying(id);
    return count > 0;
}

void DataProvider::clearStoredQuoteLists()
{
    QMutexLocker locker(&m_lock);
    // Removes the whole Data group, so every stored list goes at once; the lists in memory stay as
    // they are.
    QSettings(storeFileName(), QSettings::IniFormat).remove(QStringLiteral("Data"));
}

NewsList *DataProvider::getNewsList(int market) const
{
    QMutexLocker locker(&m_lock);
    return m_newsListsByMarket.value(market);
}

NewsList *DataProvider::getNewsList(const QString &isin) const
{
    QMutexLocker locker(&m_lock);
    return m_newsListsByIsin.value(isin);
}

void DataProvider::setNewsList(int market, NewsList *list)
{
    QMutexLocker locker(&m_lock);
    // The old list is deleted only when a different one takes its place, so setting the same
    // pointer again keeps it alive.
    NewsList *previous = m_newsListsByMarket.value(market);
    m_newsListsByMarket.insert(market, list);
    if (previous != list)
        delete previous;
}

void DataProvider::setNewsList(const QString &isin, NewsList *list)
{
    QMutexLocker locker(&m_lock);
    NewsList *previous = m_newsListsByIsin.value(isin);
    m_newsListsByIsin.insert(isin, list);
    if (previous != list)
        delete previous;
}

void DataProvider::putNewsItem(NewsItem *item, bool contentOnly)
{
    if (!item)
        return;
    QMutexLocker locker(&m_lock);
    NewsItem *stored = m_newsItems.value(item->id());
    // Storing the very pointer already held does nothing; otherwise the delete below would free
    // the article the map still points to.
    if (stored == item)
        return;
    // The stored article keeps its pointer, so pointers from getNewsItem stay valid, and only the
    // new content is copied into it.
    if (contentOnly && stored) {
        stored->setContent(item->content());
        delete item;
        return;
    }
    m_newsItems.insert(item->id(), item);
    // When the id was new, stored is null and the delete does nothing.
    delete stored;
}

NewsItem *DataProvider::getNewsItem(const QString &id) const
{
    QMutexLocker locker(&m_lock);
    return m_newsItems.value(id);
}

QString DataProvider::getNewsContent(const QString &id) const
{
    QMutexLocker locker(&m_lock);
    const NewsItem *item = m_newsItems.value(id);
    return item ? item->content() : QString();
}

void DataProvider::putChart(const QString &prefix, int number, const QByteArray &data)
{
    QMutexLocker locker(&m_lock);
    // The whole cache is emptied before an insert once it holds more than the capacity. With
    // capacity 5, the 7th distinct chart finds 6 stored, clears them and is then stored alone;
    // replacing a key never grows the cache.
    if (m_charts.size() > m_chartCapacity)
        m_charts.clear();
    m_charts.insert(prefix + QString::number(number), data);
}

QByteArray DataProvider::getChart(const QString &prefix, int number) const
{
    QMutexLocker locker(&m_lock);
    // A chart that was never stored, or was cleared, comes back as an empty QByteArray.
    return m_charts.value(prefix + QString::number(number));
}
