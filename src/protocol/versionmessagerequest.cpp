#include "versionmessagerequest.h"

#include "endpointcatalogue.h"
#include "versionmessageparser.h"

VersionMessageRequest::VersionMessageRequest(QObject *parent) : HTTPRequest(parent)
{
}

QString VersionMessageRequest::getUrl() const
{
    return EndpointCatalogue::instance()->versionMessageUrl();
}

void VersionMessageRequest::requestSuccess(const QByteArray &body)
{
    VersionMessageParser parser;
    parser.parse(PipeParser::textFromBody(body));
    if (parser.found())
        Q_EMIT showVersionMessageWidget(parser.message(), parser.kill());
}
