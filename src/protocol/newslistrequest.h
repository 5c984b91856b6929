// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequestforguiobject.h"

class NewsListRequest final : public HTTPRequestForGUIObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsListRequest)

public:
    // The market constructor puts this in m_isin. Both getUrl() and requestSuccess() take the
    // market path when m_isin equals it.
    static constexpr auto MarketMarker = "MARKET";

    explicit NewsListRequest(int market, QObject *parent = nullptr);
    explicit NewsListRequest(const QString &isin, QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;

private:
    QString m_isin;
    // Read only when m_isin holds MarketMarker.
    int m_market = 0;
};
