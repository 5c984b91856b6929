// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flickable.h"

#include "flickableticker.h"
#include "kineticmotion.h"

#include <QElapsedTimer>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cmath>

// The state behind Flickable's pointer, shared by the three mouse handlers, tick() and the stop
// calls.
struct FlickableData
{
    // The threshold is how many pixels a press may move on either axis and still count as a tap.
    Flickable::FlickState state = Flickable::Steady;
    int threshold = 10;
    // The press point, moved to the latest point when a drag starts and when it ends.
    QPoint pressPosition;
    // The scroll offset at the drag's start, from which the drag distance is subtracted.
    QPoint offset;
    // The drag distance at the last speed sample.
    QPoint delta;
    KineticMotion motion;
    std::unique_ptr<FlickableTicker> ticker;
    QElapsedTimer timeStamp;
    // The widget a tap is replayed to; a QPointer, so a deleted target reads as null.
    QPointer<QWidget> target;
    // Events sent by the tap replay; each handler lets such an event through once and takes it off
    // the list.
    QList<const QEvent *> ignored;
};

namespace {

// Divides by four, halves away from zero.
int quarter(int value)
{
    // E.g. 10 gives 3 (2.5 rounds away from zero), -10 gives -3, 6 gives 2, 5 gives 1.
    return int(std::lround(value / 4.0));
}

} // namespace

Flickable::Flickable() : d(std::make_unique<FlickableData>())
{
    d->ticker = std::make_unique<FlickableTicker>(this);
    // The sample timer runs from construction, so elapsed() is valid at any time.
    d->timeStamp.start();
}

Flickable::~Flickable() = default;

void Flickable::setThreshold(int threshold)
{
    d->threshold = threshold;
}

int Flickable::threshold() const
{
    return d->threshold;
}

void Flickable::setAcceptMouseClick(QWidget *target)
{
    d->target = target;
}

void Flickable::setOffset(const QPoint &offset)
{
    d->offset = offset;
}

void Flickable::setOffsetY(int y)
{
    d->offset.setY(y);
}

void Flickable::stopMotion()
{
    // Only a coast is stopped here; a finger still down is left to releaseTouch().
    if (d->state != AutoScroll)
        return;
    d->ticker->stop();
    d->motion.stop();
    d->state = Steady;
    // The offset follows where the coast left the view, so the next drag starts from there.
    d->offset = scrollOffset();
}

void Flickable::releaseTouch()
{
    // Covers Pressed, ManualScroll and Stop; the ticker is left alone, as tick() stops it by
    // itself outside AutoScroll.
    if (!isTouched())
        return;
    d->motion.stop();
    d->state = Steady;
    d->offset = scrollOffset();
}

void Flickable::disable()
{
    d->ticker->stop();
    // Nothing here sets m_enabled back to true; every handler then ignores its event.
    m_enabled = false;
}

bool Flickable::isEnabled() const
{
    return m_enabled;
}

Flickable::FlickState Flickable::state() const
{
    return d->state;
}

QPoint Flickable::speed() const
{
    return d->motion.speed();
}

bool Flickable::isTicking() const
{
    return d->ticker->isActive();
}

bool Flickable::isTouched() const
{
    return d->state == Pressed || d->state == ManualScroll || d->state == Stop;
}

void Flickable::dropIgnored(QEvent *event)
{
    d->ignored.removeOne(event);
}

void Flickable::handleMousePress(QMouseEvent *event)
{
    // Ignored first, so every early return leaves the event to the widget underneath.
    event->ignore();
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    // A press sent by the tap replay is passed on once, so the target sees a plain press.
    if (d->ignored.removeOne(event))
        return;

    switch (d->state) {
    case Steady:
        event->accept();
        d->state = Pressed;
        d->pressPosition = event->position().toPoint();
        break;
    // A press during a coast halts it and enters Stop: a release then only ends the halt, while a
    // move past the threshold starts a new drag from the present offset.
    case AutoScroll:
        event->accept();
        d->state = Stop;
        d->motion.stop();
        d->pressPosition = event->position().toPoint();
        d->offset = scrollOffset();
        d->ticker->stop();
        break;
    default:
        break;
    }
}

void Flickable::handleMouseMove(QMouseEvent *event)
{
    event->ignore();
    if (!m_enabled || !(event->buttons() & Qt::LeftButton))
        return;
    if (d->ignored.removeOne(event))
        return;

    const QPoint position = event->position().toPoint();
    switch (d->state) {
    case Pressed:
    case Stop: {
        const QPoint delta = position - d->pressPosition;
        // Within the threshold on both axes, e.g. a wobble of (8, -6) with the threshold at 10,
        // the press stays a tap and the event goes on unaccepted.
        if (std::abs(delta.x()) <= d->threshold && std::abs(delta.y()) <= d->threshold)
            break;
        d->timeStamp.start();
        d->delta = QPoint(0, 0);
        d->state = ManualScroll;
        // The drag starts from here, so the view does not jump by the distance already moved, and
        // the speed sampling starts again from zero.
        d->pressPosition = position;
        event->accept();
        break;
    }
    case ManualScroll: {
        event->accept();
        const QPoint delta = position - d->pressPosition;
        // The offset moves against the finger: dragging 30 pixels down lowers the offset by 30
        // from where the drag began.
        setScrollOffset(d->offset - delta);
        // At most one speed sample per SampleInterval, as the distance moved since the last one;
        // e.g. a drag distance going from 40 to 70 gives a speed of 30.
        if (d->timeStamp.elapsed() > SampleInterval) {
            d->timeStamp.start();
            d->motion.setSpeed(delta - d->delta);
            d->delta = delta;
        }
        break;
    }
    default:
        break;
    }
}

void Flickable::handleMouseRelease(QMouseEvent *event)
{
    event->ignore();
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    if (d->ignored.removeOne(event))
        return;

    const QPoint position = event->position().toPoint();
    switch (d->state) {
    case ManualScroll: {
        event->accept();
        const QPoint delta = position - d->pressPosition;
        // A last speed sample at the release.
        if (d->timeStamp.elapsed() > SampleInterval) {
            d->timeStamp.start();
            d->motion.setSpeed(delta - d->delta);
            d->delta = delta;
        }
        d->offset = scrollOffset();
        d->pressPosition = position;
        // A drag released with no speed ends at once; otherwise the speed is quartered, e.g. 30
        // gives 8, and the ticker coasts every TickInterval.
        if (!d->motion.isMoving()) {
            d->state = Steady;
        } else {
            const QPoint sampled = d->motion.speed();
            d->motion.setSpeed(QPoint(quarter(sampled.x()), quarter(sampled.y())));
            d->state = AutoScroll;
            d->ticker->start(KineticMotion::TickInterval);
        }
        break;
    }
    // A press that only halted a coast ends with no tap.
    case Stop:
        event->accept();
        d->state = Steady;
        d->offset = scrollOffset();
        break;
    case Pressed: {
        event->accept();
        d->state = Steady;
        // Without a target a tap does nothing more.
        if (!d->target)
            break;
        // The tap is replayed to the target at the press point, with the ignored list, which the
        // handlers check so the replayed events pass through them.
        KineticMotion::replayTap(d->target, d->pressPosition, event, &d->ignored);
        break;
    }
    default:
        break;
    }
}

void Flickable::tick()
{
    // Outside AutoScroll, e.g. after releaseTouch() or a press, the ticker stops itself.
    if (d->state != AutoScroll) {
        d->ticker->stop();
        return;
    }
    // Each tick moves by the decelerated speed, then reads scrollOffset() back, so the stored
    // offset follows the view rather than the value asked for.
    setScrollOffset(d->offset - d->motion.decelerate());
    d->offset = scrollOffset();
    // The coast ends when the motion reports no more movement.
    if (!d->motion.isMoving()) {
        d->state = Steady;
        d->ticker->stop();
    }
}
