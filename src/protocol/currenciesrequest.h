// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequestforguiobject.h"

// Fetches the currencies list. fromRefresh is stored by the base and is read back when the URL is
// built.
class CurrenciesRequest final : public HTTPRequestForGUIObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CurrenciesRequest)

public:
    explicit CurrenciesRequest(bool fromRefresh, QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;
};
