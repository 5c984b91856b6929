// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "iitemdelegate.h"
#include "quote.h"

#include <QFont>
#include <QObject>

// The details table: five rows of two labelled figures each.
class QuoteDetailsListDelegate final : public QObject, public IItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteDetailsListDelegate)

public:
    static constexpr int RowHeight = 50;
    static constexpr int Rows = 5;

    explicit QuoteDetailsListDelegate(QObject *parent = nullptr);
    ~QuoteDetailsListDelegate() override;

    void setQuote(const Quote &quote) { m_quote = quote; }
    const Quote &quote() const { return m_quote; }

    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) override;
    int rowHeight() const override { return RowHeight; }
    int count() const override { return Rows; }
    // The two labelled figures of the row.
    QString accessibleText(uint index) const override;
    // A figure as a screen reader says it: a blank is "none".
    static QString spokenValue(const QString &value);

private:
    struct Cells
    {
        QString leftLabel;
        QString leftValue;
        QString rightLabel;
        QString rightValue;
    };
    bool cells(uint index, Cells &cells) const;

    Quote m_quote;
    QFont m_labelFont;
    QFont m_valueFont;
};
