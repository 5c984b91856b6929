#include "indicesrequest.h"

#include "endpointcatalogue.h"
#include "quotelistanswer.h"

IndicesRequest::IndicesRequest(bool fromRefresh, QObject *parent) : HTTPRequestForGUIObject(parent)
{
    setFromRefresh(fromRefresh);
}

QString IndicesRequest::getUrl() const
{
    return EndpointCatalogue::instance()->indicesUrl(fromRefresh());
}

void IndicesRequest::requestSuccess(const QByteArray &body)
{
    if (!QuoteListAnswer::parse(body, 4, 8))
        return;
    Q_EMIT listRefreshed(4);
    Q_EMIT signalUpdateWidget();
}
