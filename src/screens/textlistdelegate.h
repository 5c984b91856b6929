// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "iitemdelegate.h"

#include <QFont>
#include <QObject>
#include <QStringList>

// Rows of one line of text each.
class TextListDelegate final : public QObject, public IItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextListDelegate)

public:
    static constexpr int RowHeight = 50;

    explicit TextListDelegate(const QStringList &labels, QObject *parent = nullptr);
    ~TextListDelegate() override;

    // Returns the labels given at construction; there is no setter, so count stays fixed for the
    // delegate's life.
    QStringList labels() const { return m_labels; }

    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) override;
    int rowHeight() const override { return RowHeight; }
    int count() const override { return int(m_labels.size()); }
    // QStringList::value gives an empty string for an index past the labels, so out-of-range rows
    // read as empty.
    QString accessibleText(uint index) const override { return m_labels.value(int(index)); }

private:
    QStringList m_labels;
    // Set to 25 px in the constructor and used for every label.
    QFont m_font;
};
