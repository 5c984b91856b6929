// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "indicesrequest.h"

#include "endpointcatalogue.h"
#include "quotelistanswer.h"

IndicesRequest::IndicesRequest(bool fromRefresh, QObject *parent) : HTTPRequestForGUIObject(parent)
{
    setListTab(Tab::Indices);
    setFromRefresh(fromRefresh);
}

QString IndicesRequest::getUrl() const
{
    // The URL depends on the fromRefresh flag given to the constructor.
    return EndpointCatalogue::instance()->indicesUrl(fromRefresh());
}

void IndicesRequest::requestSuccess(const QByteArray &body)
{
    // The answer is parsed for the indices tab, and the result goes straight to listAnswered().
    listAnswered(QuoteListAnswer::parse(body, listTab()));
}
