// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "searchrequest.h"

#include "endpointcatalogue.h"
#include "quotelistanswer.h"

SearchRequest::SearchRequest(const QString &text, bool counterFlag, QObject *parent)
    : HTTPRequestForGUIObject(parent), m_text(text), m_counterFlag(counterFlag)
{
    // Results are no prices that age: a search leaves no last refresh behind.
    setListTab(Tab::Search, false);
}

QString SearchRequest::getUrl() const
{
    return EndpointCatalogue::instance()->searchUrl(m_text, !m_counterFlag);
}

void SearchRequest::requestSuccess(const QByteArray &body)
{
    listAnswered(QuoteListAnswer::parse(body, listTab()));
}
