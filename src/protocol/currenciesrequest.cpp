#include "currenciesrequest.h"

#include "endpointcatalogue.h"
#include "quotelistanswer.h"

CurrenciesRequest::CurrenciesRequest(bool fromRefresh, QObject *parent) : HTTPRequestForGUIObject(parent)
{
    setFromRefresh(fromRefresh);
}

QString CurrenciesRequest::getUrl() const
{
    return EndpointCatalogue::instance()->currenciesUrl(fromRefresh());
}

void CurrenciesRequest::requestSuccess(const QByteArray &body)
{
    if (!QuoteListAnswer::parse(body, 5, 9))
        return;
    Q_EMIT listRefreshed(5);
    Q_EMIT signalUpdateWidget();
}
