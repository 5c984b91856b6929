// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flickcharm.h"

#include "flickable.h"
#include "kineticmotion.h"
#include "wheeldelta.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QDebug>
#include <QList>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

// The drag state of one viewport. The press point and the scroll offset at the press anchor a
// drag, dragPosition is the cursor's screen position at the last tick, and ignored holds replayed
// events that the filter must let through once.
struct FlickCharmRecord
{
    Flickable::FlickState state = Flickable::Steady;
    QAbstractScrollArea *area = nullptr;
    QPoint pressPosition;
    QPoint offset;
    QPoint dragPosition;
    KineticMotion motion;
    QList<const QEvent *> ignored;
    WheelDelta wheel;
};

namespace {

QPoint scrollOffset(const QAbstractScrollArea *area)
{
    // The offset is the values of the two scroll bars: x from the horizontal one, y from the
    // vertical one.
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

void setScrollOffset(QAbstractScrollArea *area, const QPoint &offset)
{
    // The scroll bars clamp each value to their range, so an offset past either end stops there.
    area->horizontalScrollBar()->setValue(offset.x());
    area->verticalScrollBar()->setValue(offset.y());
}

} // namespace

FlickCharm::FlickCharm(QObject *parent) : QObject(parent)
{
}

FlickCharm::~FlickCharm()
{
    // Only the records are deleted; the viewports and scroll areas belong to their owners.
    qDeleteAll(m_records);
}

void FlickCharm::activateOn(QWidget *widget)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    if (!area) {
        qWarning() << "FlickCharm only works on QAbstractScrollArea (and derived classes)";
        qWarning() << "or QWebView (and derived classes)";
        return;
    }
    // The filter sits on the viewport because the mouse events arrive there, and the viewport is
    // the key, so a second call for the same area does nothing.
    QWidget *viewport = area->viewport();
    if (m_records.contains(viewport))
        return;
    // The scroll bars are hidden, but their values still move the content.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport->installEventFilter(this);
    auto *record = new FlickCharmRecord;
    record->area = area;
    m_records.insert(viewport, record);
    // The record is dropped with its viewport, so the hash never keeps a key for a destroyed
    // widget.
    connect(viewport, &QObject::destroyed, this, [this, viewport] { delete m_records.take(viewport); });
}

void FlickCharm::deactivateFrom(QWidget *widget)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    if (!area)
        return;
    QWidget *viewport = area->viewport();
    viewport->removeEventFilter(this);
    // This ends the destroyed connection made in activateOn; take returns null for a viewport that
    // was never activated, and deleting null does nothing.
    disconnect(viewport, &QObject::destroyed, this, nullptr);
    delete m_records.take(viewport);
}

bool FlickCharm::eventFilter(QObject *object, QEvent *event)
{
    if (!object->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    // Wheel events skip the mouse modifier check, so handleWheel decides about Ctrl itself; a
    // viewport without a record gets null and the event passes.
    if (type == QEvent::Wheel)
        return handleWheel(m_records.value(static_cast<QWidget *>(object)),
                           static_cast<QWheelEvent *>(event));
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    // A mouse event with any modifier is left to the viewport and does not change the state.
    if (mouse->modifiers() != Qt::NoModifier)
        return false;
    FlickCharmRecord *record = m_records.value(static_cast<QWidget *>(object));
    if (!record)
        return false;
    // An event that replayTap sent is in ignored; removing it lets exactly that event reach the
    // viewport once.
    if (record->ignored.removeOne(event))
        return false;

    const QPoint position = mouse->position().toPoint();
    bool consumed = false;
    // A press is held back. A release without a move replays it as a tap, and the first move
    // starts a drag and the shared ticker. A release after a drag starts the coast, and a press
    // during the coast stops it and may start a new drag.
    switch (record->state) {
    case Flickable::Steady:
        // Only a left-button press with no other button held starts tracking; any other press
        // passes through.
        if (type == QEvent::MouseButtonPress && mouse->buttons() == Qt::LeftButton) {
            consumed = true;
            record->state = Flickable::Pressed;
            record->pressPosition = position;
            record->offset = scrollOffset(record->area);
        }
        break;
    case Flickable::Pressed:
        if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            record->state = Flickable::Steady;
            // Links and the like still see an ordinary click.
            KineticMotion::replayTap(static_cast<QWidget *>(object), record->pressPosition, mouse,
                                     &record->ignored);
        } else if (type == QEvent::MouseMove) {
            consumed = true;
            record->state = Flickable::ManualScroll;
            // These are screen coordinates, because the timer samples QCursor::pos() with no event
            // at hand.
            record->dragPosition = QCursor::pos();
            if (!m_ticker.isActive())
                m_ticker.start(KineticMotion::TickInterval, this);
        }
        break;
    case Flickable::ManualScroll:
        if (type == QEvent::MouseMove) {
            consumed = true;
            // Pressed at y 100 with offset 500 and now at y 60: 500 - (60 - 100) gives 540, so the
            // content follows the finger upwards.
            setScrollOffset(record->area, record->offset - (position - record->pressPosition));
        } else if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            // The ticker keeps running and coasts with the speed measured in the last tick.
            record->state = Flickable::AutoScroll;
        }
        break;
    case Flickable::AutoScroll:
        // The press is consumed, so stopping a coast never clicks what is under the finger; the
        // offset where it stopped anchors any new drag.
        if (type == QEvent::MouseButtonPress) {
            consumed = true;
            record->state = Flickable::Stop;
            record->motion.stop();
            record->pressPosition = position;
            record->offset = scrollOffset(record->area);
        } else if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            record->state = Flickable::Steady;
            record->motion.stop();
        }
        break;
    case Flickable::Stop:
        if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            // Lifting the finger after stopping a coast is consumed as well, so it gives no click.
            record->state = Flickable::Steady;
        } else if (type == QEvent::MouseMove) {
            consumed = true;
            record->state = Flickable::ManualScroll;
            record->dragPosition = QCursor::pos();
            // The drag starts from the first move and not from the press, so the travel between
            // press and move does not jump the content.
            record->pressPosition = position;
            if (!m_ticker.isActive())
                m_ticker.start(KineticMotion::TickInterval, this);
        }
        break;
    }
    return consumed;
}

bool FlickCharm::handleWheel(FlickCharmRecord *record, QWheelEvent *event)
{
    // Ctrl and the wheel zoom the text, as the text view does by itself.
    if (!record || event->modifiers() != Qt::NoModifier)
        return false;
    // While a finger is down the wheel event is swallowed and scrolls nothing.
    switch (record->state) {
    case Flickable::Pressed:
    case Flickable::ManualScroll:
    case Flickable::Stop:
        // A finger is on the text: it alone moves it.
        return true;
    case Flickable::AutoScroll:
        // The wheel ends a coast, then scrolls from where the coast stopped.
        record->state = Flickable::Steady;
        record->motion.stop();
        break;
    case Flickable::Steady:
        break;
    }
    // The line spacing of the area's font is the unit that offsetChange gets for the wheel.
    const int line = record->area->fontMetrics().lineSpacing();
    const int change = record->wheel.offsetChange(event, Qt::Vertical, line);
    if (change != 0)
        setScrollOffset(record->area, scrollOffset(record->area) + QPoint(0, change));
    // The event is consumed even when the change is 0, so the viewport never scrolls by itself as
    // well.
    return true;
}

void FlickCharm::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_ticker.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // One timer serves every viewport; it stops only when no record is dragging or coasting.
    bool moving = false;
    for (FlickCharmRecord *record : std::as_const(m_records)) {
        if (record->state == Flickable::ManualScroll) {
            moving = true;
            // Unlike a list, which samples its drag, the cursor's travel in the last tick is the speed.
            record->motion.setSpeed(QCursor::pos() - record->dragPosition);
            record->dragPosition = QCursor::pos();
        } else if (record->state == Flickable::AutoScroll) {
            moving = true;
            // The step is subtracted as in a drag, so a finger moving upwards, which gives a
            // negative speed, raises the offset.
            setScrollOffset(record->area, scrollOffset(record->area) - record->motion.decelerate());
            if (!record->motion.isMoving())
                record->state = Flickable::Steady;
        }
    }
    if (!moving)
        m_ticker.stop();
}
