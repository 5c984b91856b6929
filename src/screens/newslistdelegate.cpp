// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newslistdelegate.h"

#include "dataprovider.h"
#include "newsitem.h"
#include "newsliststate.h"

// Starts in market mode: the key is MarketKey and the market is 0.
NewsListDelegate::NewsListDelegate() : m_key(QLatin1String(NewsListState::MarketKey))
{
    m_titleFont.setFamily(QStringLiteral("Arial"));
    m_titleFont.setPixelSize(16);
    m_titleFont.setWeight(QFont::Bold);
    m_dateFont.setFamily(QStringLiteral("Arial"));
    m_dateFont.setPixelSize(14);
    m_dateFont.setWeight(QFont::Normal);
}

// Market mode depends only on the key: any key other than MarketKey is used as an instrument's
// ISIN.
bool NewsListDelegate::isMarket() const
{
    return m_key == QLatin1String(NewsListState::MarketKey);
}

void NewsListDelegate::setMarket(int market)
{
    // Resets the key, so a previous ISIN is dropped, then fetches that market's list.
    m_key = QLatin1String(NewsListState::MarketKey);
    m_market = market;
    refresh();
}

void NewsListDelegate::setIsin(const QString &isin)
{
    // Leaves m_market as it was, so getState still reports the last market.
    m_key = isin;
    refresh();
}

void NewsListDelegate::refresh()
{
    DataProvider *provider = DataProvider::instance();
    // The key decides which provider list is fetched: by market number or by ISIN.
    setList(isMarket() ? provider->getNewsList(m_market) : provider->getNewsList(m_key));
}

QString NewsListDelegate::idAt(int row) const
{
    QString id;
    // Without a list, or for a row that is negative or at least the size, the id stays empty. For
    // example, with 3 items, row 3 gives "".
    if (m_list && row >= 0 && row < m_list->size())
        m_list->copyDataTo(row, id);
    return id;
}

QString NewsListDelegate::accessibleText(uint index) const
{
    const QString id = idAt(int(index));
    // An empty id, or an id the provider has no item for, gives an empty text.
    const NewsItem *item = id.isEmpty() ? nullptr : DataProvider::instance()->getNewsItem(id);
    if (!item)
        return QString();
    return spokenText({item->title(), item->date()});
}

void NewsListDelegate::paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state)
{
    // The base draws the row first. If it set no m_item, there is no item for that index and
    // nothing more is drawn.
    ListItemDelegate::paint(painter, row, index, state);
    if (!m_item)
        return;
    // The article is looked up after the list's lock is released: the provider's lock comes first.
    const QString id = idAt(int(index));
    const NewsItem *item = id.isEmpty() ? nullptr : DataProvider::instance()->getNewsItem(id);
    if (!item)
        return;
    // Saving and restoring the painter keeps the font and pen changes from reaching the next row.
    painter->save();
    painter->setFont(m_titleFont);
    painter->setPen(Qt::black);
    // The 45 given for the title and the 15 given for the date add up to the 60 of RowHeight. Both
    // boxes are 10 pixels narrower than the row.
    const QRect title = CellPlacement::textRect(row, CellPlacement::TopLeft, QFontMetrics(m_titleFont), 5, 0,
                                                row.width() - 10, 45);
    painter->drawText(title, Qt::AlignLeft | Qt::TextWordWrap, item->title());
    painter->setFont(m_dateFont);
    painter->setPen(Qt::gray);
    const QRect date = CellPlacement::textRect(row, CellPlacement::BottomLeft, QFontMetrics(m_dateFont), 5, 5,
                                               row.width() - 10, 15);
    painter->drawText(date, Qt::AlignLeft, item->date());
    painter->restore();
}
