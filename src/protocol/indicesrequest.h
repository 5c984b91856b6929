// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequestforguiobject.h"

// Fetches the indices list. fromRefresh is kept by the base and is read back when the URL is
// built.
class IndicesRequest final : public HTTPRequestForGUIObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndicesRequest)

public:
    explicit IndicesRequest(bool fromRefresh, QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;
};
