// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newscontentrequest.h"

#include "dataprovider.h"
#include "endpointcatalogue.h"
#include "newslist.h"
#include "newsparser.h"
#include "settings.h"

NewsContentRequest::NewsContentRequest(const QString &id, QObject *parent)
    : HTTPRequestForGUIObject(parent), m_id(id)
{
}

QString NewsContentRequest::getUrl() const
{
    return EndpointCatalogue::instance()->newsArticleUrl(m_id);
}

void NewsContentRequest::requestSuccess(const QByteArray &body)
{
    auto *provider = DataProvider::instance();
    // The article goes into the news list of the market currently in the settings. When that
    // market has no list yet, one is created and handed to the provider.
    const int market = Settings::instance()->getNewsMarket();
    NewsList *list = provider->getNewsList(market);
    if (!list) {
        list = new NewsList;
        provider->setNewsList(market, list);
    }
    // The widget is told to update only when the parse succeeds; a failed parse sends no signal.
    if (NewsParser().parse(body, list, true))
        Q_EMIT signalUpdateWidget();
}
