// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wheeldelta.h"

#include <QApplication>
#include <QWheelEvent>

namespace {

int along(const QPoint &delta, Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical)
        return delta.y();
    // A horizontal strip uses x when it is non-zero and otherwise takes y, so a plain vertical
    // wheel scrolls it sideways.
    return delta.x() != 0 ? delta.x() : delta.y();
}

} // namespace

int WheelDelta::offsetChange(const QWheelEvent *event, Qt::Orientation orientation, int rowHeight)
{
    const int pixels = along(event->pixelDelta(), orientation);
    if (pixels != 0) {
        // Pixel scrolling drops any pending fraction of a notch.
        m_remainder = 0;
        return -pixels;
    }
    const double notches =
        along(event->angleDelta(), orientation) / double(QWheelEvent::DefaultDeltasPerStep);
    // Example: angleDelta 60 is half of the 120-unit step; with 3 lines and rowHeight 92 that adds
    // 0.5 * 3 * 92 = 138 pixels.
    m_remainder += notches * QApplication::wheelScrollLines() * rowHeight;
    // int() truncates toward zero, so a fraction of either sign stays in m_remainder until it
    // reaches a whole pixel.
    const int whole = int(m_remainder);
    m_remainder -= whole;
    return -whole;
}
