// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellplacement.h"

#include <QFontMetrics>

// The corner is a plain int; any value other than 1, 2 or 3 lands top-left. Right and bottom use
// QRect::right() and bottom(), one short of left plus width: a row at x 0 and 100 wide, with dx 5
// and an item 20 wide, gives x = 99 - 5 - 20 = 74.
QPoint CellPlacement::point(const QRect &row, int corner, const QSize &size, int dx, int dy)
{
    switch (corner) {
    case TopRight:
        return {row.right() - dx - size.width(), row.top() + dy};
    case BottomLeft:
        return {row.left() + dx, row.bottom() - dy - size.height()};
    case BottomRight:
        return {row.right() - dx - size.width(), row.bottom() - dy - size.height()};
    default:
        return {row.left() + dx, row.top() + dy};
    }
}

QRect CellPlacement::textRect(const QRect &row, int corner, const QFontMetrics &metrics, int dx, int dy,
                              int width, int height, double ratio)
{
    // With width 0 the row width is scaled and truncated: a 250-wide row with ratio 0.5 gives 125,
    // a 201-wide row with ratio 0.25 gives 50.
    const QSize size(width > 0 ? width : int(row.width() * ratio), height > 0 ? height : metrics.height());
    return QRect(point(row, corner, size, dx, dy), size);
}
