// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequestforguiobject.h"

class ChartRequest final : public HTTPRequestForGUIObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChartRequest)

public:
    // kind: 0 the small chart of the details screen (no indicators), 1 chart screen portrait, 2 landscape.
    ChartRequest(const QString &key, int width, int height, int kind, const QString &frequency,
                 const QString &period, QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;

    int kind() const { return m_kind; }

private:
    QString m_key;
    int m_width;
    int m_height;
    int m_kind;
    QString m_frequency;
    QString m_period;
};
