// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "iitemdelegate.h"
#include "pricealert.h"

#include <QFont>
#include <QList>
#include <QObject>

// Rows of the alert list: symbol and name, the conditions, and whether the alert waits or when and at what
// price it fired, with when a price was last seen.
class AlertListDelegate final : public QObject, public IItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertListDelegate)

public:
    static constexpr int RowHeight = 84;

    explicit AlertListDelegate(QObject *parent = nullptr);
    ~AlertListDelegate() override;

    void setAlerts(const QList<PriceAlert> &alerts) { m_alerts = alerts; }
    const QList<PriceAlert> &alerts() const { return m_alerts; }

    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) override;
    int rowHeight() const override { return RowHeight; }
    int count() const override { return int(m_alerts.size()); }
    QString accessibleText(uint index) const override;

    static QString conditionsText(const PriceAlert &alert);
    static QString stateText(const PriceAlert &alert);

private:
    QList<PriceAlert> m_alerts;
    QFont m_titleFont;
    QFont m_textFont;
};
