// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"

// Fetches the mobile statistics endpoint and logs its answer.
class MobileStatsRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MobileStatsRequest)

public:
    explicit MobileStatsRequest(QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;
};
