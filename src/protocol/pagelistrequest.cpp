// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagelistrequest.h"

#include "endpointcatalogue.h"
#include "pagelistparser.h"

// The address is taken from the catalogue once, when the request is built, and is sent with Get.
PageListRequest::PageListRequest(QObject *parent)
    : HTTPRequest(EndpointCatalogue::instance()->pageListUrl(), Get, QString(), parent)
{
}

void PageListRequest::requestSuccess(const QByteArray &body)
{
    PageListParser parser;
    // The parse result is not checked. A rejected record still leads to the signal, carrying the
    // pages read before it, and a rejected header leads to it with none.
    parser.parse(PipeParser::textFromBody(body));
    Q_EMIT showSelectPageWidget(parser.pages());
}
