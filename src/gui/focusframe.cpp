// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusframe.h"

#include <QPainter>
#include <QPen>

void paintFocusFrame(QPainter *painter, const QRect &area)
{
    // Saving and restoring leaves the caller's pen and brush as they were.
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(FocusFrameColour, 2));
    // The two-pixel pen is centred on the rectangle's edge, so the one-pixel inset keeps the whole
    // frame inside area.
    painter->drawRect(area.adjusted(1, 1, -1, -1));
    painter->restore();
}
