// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moversrequest.h"

#include "endpointcatalogue.h"
#include "quotelistanswer.h"

// fromRefresh is kept in a member of its own and is not passed to setFromRefresh(), so only the
// URL uses it.
MoversRequest::MoversRequest(int market, bool fromRefresh, QObject *parent)
    : HTTPRequestForGUIObject(parent), m_market(market), m_moversFromRefresh(fromRefresh)
{
    setListTab(Tab::Movers);
}

QString MoversRequest::getUrl() const
{
    return EndpointCatalogue::instance()->moversUrl(m_market, m_moversFromRefresh);
}

void MoversRequest::requestSuccess(const QByteArray &body)
{
    // The answer is parsed for the movers tab, and the result goes straight to listAnswered().
    listAnswered(QuoteListAnswer::parse(body, listTab()));
}
