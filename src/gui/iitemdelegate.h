// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>

class QPainter;

// Paints the rows of a flickable list.
class IItemDelegate
{
public:
    // What a row is to the keyboard and a screen reader: an entry to act on; a section title or a line of
    // information, read but never pressed; or blank space, skipped and never read.
    enum class RowKind { Item, Heading, Text, Spacer };

    virtual ~IItemDelegate() = default;

    virtual void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) = 0;
    // Pixels per row; the width of one entry for a horizontal list.
    virtual int rowHeight() const = 0;
    virtual int count() const = 0;
    // What a sighted user reads in the row, for a screen reader; empty outside the list.
    virtual QString accessibleText(uint index) const
    {
        Q_UNUSED(index)
        return QString();
    }
    // Whether the row is the current choice: the current tab, a marked menu entry, the chosen option.
    virtual bool isMarked(uint index) const
    {
        Q_UNUSED(index)
        return false;
    }

    virtual RowKind rowKind(uint index) const
    {
        Q_UNUSED(index)
        return RowKind::Item;
    }

    // The texts of a row as a screen reader says them: the non-empty ones, one after the other.
    static QString spokenText(QStringList parts)
    {
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    }
};
