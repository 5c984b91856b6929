#include "moversrequest.h"

#include "endpointcatalogue.h"
#include "networkcontroller.h"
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
    NetworkController::instance()->updateLastRefresh(3);
    Q_EMIT signalUpdateWidget();
}
