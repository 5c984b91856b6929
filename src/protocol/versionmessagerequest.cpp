// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "versionmessagerequest.h"

#include "endpointcatalogue.h"
#include "versionmessageparser.h"

// Unlike PageListRequest, the address is asked for through getUrl() rather than fixed at
// construction.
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
    // Nothing is emitted if the header is refused or no record gives a message in the device's
    // language.
    if (parser.found())
        Q_EMIT showVersionMessageWidget(parser.message(), parser.kill());
}
