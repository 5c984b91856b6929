// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>

class QEvent;
class QMouseEvent;
class QWidget;

// What the two kinetic scrollers share, Flickable for the lists and FlickCharm for scroll areas: the tick,
// the coast that loses a pixel of speed a tick, and a tap handed back to the widget as a click. They differ
// in how a drag's speed is measured: a list samples its drag every Flickable::SampleInterval and coasts at
// a quarter of the last sample; a scroll area takes the cursor's travel during the last tick as it is.
class KineticMotion final
{
public:
    static constexpr int TickInterval = 20;
    // Pixels per tick; a faster fling coasts at this speed.
    static constexpr int MaxSpeed = 64;

    QPoint speed() const { return m_speed; }
    void setSpeed(const QPoint &speed) { m_speed = speed; }
    void stop() { m_speed = QPoint(); }
    bool isMoving() const { return !m_speed.isNull(); }
    // One tick of a coast: the speed, limited to MaxSpeed, comes one pixel closer to rest in each
    // direction. Returns it: what the content moves by in this tick.
    QPoint decelerate();

    // Posts a left press at pressPosition and a copy of release to target, and lists both in ignored, so
    // that the scroller lets them through: a tap that turned out to be no drag reaches the widget as an
    // ordinary click.
    static void replayTap(QWidget *target, const QPoint &pressPosition, const QMouseEvent *release,
                          QList<const QEvent *> *ignored);

private:
    QPoint m_speed;
};
