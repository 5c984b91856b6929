// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mobilestatsrequest.h"

#include "endpointcatalogue.h"
#include "pipeparser.h"

#include <QDebug>

MobileStatsRequest::MobileStatsRequest(QObject *parent) : HTTPRequest(parent)
{
}

QString MobileStatsRequest::getUrl() const
{
    return EndpointCatalogue::instance()->mobileStatsUrl();
}

void MobileStatsRequest::requestSuccess(const QByteArray &body)
{
    // The answer is only logged. With noquote() the explicit quotes mark where it begins and ends,
    // so an empty or blank-padded answer still shows. Nothing is stored or signalled.
    qDebug().noquote() << "MobileStats:"
                       << QLatin1Char('"') + PipeParser::textFromBody(body) + QLatin1Char('"');
}
