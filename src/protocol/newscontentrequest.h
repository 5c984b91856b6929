// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequestforguiobject.h"

// Built from an id that it keeps in m_id. Like the other HTTPRequestForGUIObject requests, it
// gives its address through getUrl() and handles the answer body in requestSuccess().
class NewsContentRequest final : public HTTPRequestForGUIObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsContentRequest)

public:
    explicit NewsContentRequest(const QString &id, QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;

private:
    QString m_id;
};
