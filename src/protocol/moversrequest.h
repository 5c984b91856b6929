// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequestforguiobject.h"

// Fetches the movers list of one market; the market number goes unchanged into the URL.
class MoversRequest final : public HTTPRequestForGUIObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoversRequest)

public:
    MoversRequest(int market, bool fromRefresh, QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;

private:
    int m_market;
    // Read only by getUrl(); the base's fromRefresh() keeps its default.
    bool m_moversFromRefresh;
};
