#include "moversrequest.h"

#include "endpointcatalogue.h"
#include "quotelistanswer.h"

MoversRequest::MoversRequest(int market, bool fromRefresh, QObject *parent)
    : HTTPRequestForGUIObject(parent), m_market(market), m_moversFromRefresh(fromRefresh)
{
}

QString MoversRequest::getUrl() const
{
    return EndpointCatalogue::instance()->moversUrl(m_market, m_moversFromRefresh);
}

void MoversRequest::requestSuccess(const QByteArray &body)
{
    if (!QuoteListAnswer::parse(body, 3, 7))
        return;
    Q_EMIT listRefreshed(3);
    Q_EMIT signalUpdateWidget();
}
