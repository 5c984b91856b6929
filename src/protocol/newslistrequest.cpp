// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newslistrequest.h"

#include "dataprovider.h"
#include "endpointcatalogue.h"
#include "newslist.h"
#include "newsparser.h"

// A market request stores MarketMarker in m_isin. getUrl() and requestSuccess() tell the two kinds
// apart by comparing m_isin with it, and only then read m_market.
NewsListRequest::NewsListRequest(int market, QObject *parent)
    : HTTPRequestForGUIObject(parent), m_isin(QLatin1String(MarketMarker)), m_market(market)
{
    setListTab(Tab::News);
}

// An instrument request leaves m_market at its default of 0, and nothing on this path reads it.
NewsListRequest::NewsListRequest(const QString &isin, QObject *parent)
    : HTTPRequestForGUIObject(parent), m_isin(isin)
{
    setListTab(Tab::News);
}

QString NewsListRequest::getUrl() const
{
    auto *catalogue = EndpointCatalogue::instance();
    if (m_isin == QLatin1String(MarketMarker))
        return catalogue->marketNewsUrl(m_market);
    return catalogue->instrumentNewsUrl(m_isin);
}

void NewsListRequest::requestSuccess(const QByteArray &body)
{
    auto *provider = DataProvider::instance();
    const bool byMarket = m_isin == QLatin1String(MarketMarker);
    // The provider keeps one news list per market and one per isin. The first answer creates the
    // list, and each later answer is parsed into that same list.
    NewsList *list = byMarket ? provider->getNewsList(m_market) : provider->getNewsList(m_isin);
    if (!list) {
        list = new NewsList;
        if (byMarket)
            provider->setNewsList(m_market, list);
        else
            provider->setNewsList(m_isin, list);
    }
    // With contentOnly false, the parser first empties the list and then refills it with the ids
    // of this answer.
    listAnswered(NewsParser().parse(body, list, false));
}
