#include "searchrequest.h"

#include "endpointcatalogue.h"
#include "quotelistanswer.h"

SearchRequest::SearchRequest(const QString &text, bool counterFlag, QObject *parent)
    : HTTPRequestForGUIObject(parent), m_text(text), m_counterFlag(counterFlag)
{
}

QString SearchRequest::getUrl() const
{
    return EndpointCatalogue::instance()->searchUrl(m_text, !m_counterFlag);
}

void SearchRequest::requestSuccess(const QByteArray &body)
{
    if (!QuoteListAnswer::parse(body, 6, 10))
        return;
    Q_EMIT signalUpdateWidget();
}
