// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QPainter;
class QRect;

// The keyboard focus as every painted widget shows it: a two-pixel frame in a blue that stands out on the
// white rows, the orange highlight and the gray panels alike.
inline const QColor FocusFrameColour(0, 84, 166);

void paintFocusFrame(QPainter *painter, const QRect &area);
