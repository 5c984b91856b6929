// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QFontMetrics;

// Places pictures and text cells in a corner of a row, with margins; shared by the row painters.
class CellPlacement final
{
public:
    enum Corner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    // The top-left point of an item of this size in the given corner of the row.
    static QPoint point(const QRect &row, int corner, const QSize &size, int dx, int dy);
    // A text cell in the given corner; a height of 0 takes the font's line height, a width of 0 the row
    // width times the ratio (truncated).
    static QRect textRect(const QRect &row, int corner, const QFontMetrics &metrics, int dx, int dy,
                          int width = 0, int height = 0, double ratio = 1.0);
};
