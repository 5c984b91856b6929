// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currenciesrequest.h"

#include "endpointcatalogue.h"
#include "quotelistanswer.h"

CurrenciesRequest::CurrenciesRequest(bool fromRefresh, QObject *parent) : HTTPRequestForGUIObject(parent)
{
    setListTab(Tab::Currencies);
    setFromRefresh(fromRefresh);
}

QString CurrenciesRequest::getUrl() const
{
    // The URL depends on the fromRefresh flag given to the constructor.
    return EndpointCatalogue::instance()->currenciesUrl(fromRefresh());
}

void CurrenciesRequest::requestSuccess(const QByteArray &body)
{
    // The answer is parsed for the currencies tab set in the constructor, and the parse result
    // goes straight to listAnswered().
    listAnswered(QuoteListAnswer::parse(body, listTab()));
}
