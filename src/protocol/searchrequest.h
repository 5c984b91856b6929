// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequestforguiobject.h"

class SearchRequest final : public HTTPRequestForGUIObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchRequest)

public:
    // counterFlag false asks the server to count the search ("&updateCounter=true").
    SearchRequest(const QString &text, bool counterFlag, QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;

private:
    QString m_text;
    bool m_counterFlag;
};
