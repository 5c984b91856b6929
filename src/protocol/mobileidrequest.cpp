// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mobileidrequest.h"

#include "endpointcatalogue.h"
#include "pipeparser.h"
#include "settings.h"

MobileIDRequest::MobileIDRequest(QObject *parent) : HTTPRequest(parent)
{
}

QString MobileIDRequest::getUrl() const
{
    return EndpointCatalogue::instance()->mobileIdUrl();
}

void MobileIDRequest::requestSuccess(const QByteArray &body)
{
    auto *settings = Settings::instance();
    // The answer text becomes the mobile id without any check on its content, and saveAll() writes
    // it at once.
    settings->setMobileId(PipeParser::textFromBody(body));
    settings->saveAll();
}
