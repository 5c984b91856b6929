// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QWheelEvent;

// Turns wheel events into a scroll distance along one direction: a touchpad's pixel deltas as they come, a
// wheel's notches as QApplication::wheelScrollLines() rows each. Parts of a notch (high-resolution wheels)
// add up until they make a whole pixel.
class WheelDelta final
{
public:
    // How far the offset moves, in pixels (positive towards the end of the content). A horizontal strip
    // also takes the usual vertical wheel.
    int offsetChange(const QWheelEvent *event, Qt::Orientation orientation, int rowHeight);

private:
    double m_remainder = 0;
};
