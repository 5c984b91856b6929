// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartrequest.h"

#include "dataprovider.h"
#include "endpointcatalogue.h"

ChartRequest::ChartRequest(const QString &key, int width, int height, int kind, const QString &frequency,
                           const QString &period, QObject *parent)
    : HTTPRequestForGUIObject(parent), m_key(key), m_width(width), m_height(height), m_kind(kind),
      m_frequency(frequency), m_period(period)
{
}

QString ChartRequest::getUrl() const
{
    // Only kind 0 passes false; portrait and landscape, like any other nonzero kind, pass true.
    return EndpointCatalogue::instance()->chartUrl(m_key, m_width, m_height, m_frequency, m_period,
                                                   m_kind != 0);
}

void ChartRequest::requestSuccess(const QByteArray &body)
{
    // A null body stores nothing, while an empty but non-null one is still stored; the update
    // signal below is sent in both cases.
    if (!body.isNull())
        DataProvider::instance()->putChart(m_key, m_kind, body);
    Q_EMIT signalUpdateWidget();
}
