// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flickableticker.h"

#include "flickable.h"

#include <QTimerEvent>

// Starting while already running keeps the running timer and its interval, because
// QBasicTimer::start would restart it.
FlickableTicker::FlickableTicker(Flickable *flickable) : m_flickable(flickable)
{
}

void FlickableTicker::start(int interval)
{
    if (!m_timer.isActive())
        m_timer.start(interval, this);
}

void FlickableTicker::stop()
{
    m_timer.stop();
}

bool FlickableTicker::isActive() const
{
    return m_timer.isActive();
}

void FlickableTicker::timerEvent(QTimerEvent *event)
{
    // Other timers of this object go to the base class; only this timer ticks the flickable.
    if (event->timerId() == m_timer.timerId())
        m_flickable->tick();
    else
        QObject::timerEvent(event);
}
