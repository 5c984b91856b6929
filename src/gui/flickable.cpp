#include "flickable.h"

#include "flickableticker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cmath>

struct FlickableData
{
    Flickable::FlickState state = Flickable::Steady;
    int threshold = 10;
    QPoint pressPosition;
    QPoint offset;
    QPoint delta;
    QPoint speed;
    std::unique_ptr<FlickableTicker> ticker;
    QElapsedTimer timeStamp;
    QPointer<QWidget> target;
    QList<const QEvent *> ignored;
};

namespace {

// Divides by four, halves away from zero.
int quarter(int value)
{
    return int(std::lround(value / 4.0));
}

int decelerate(int value)
{
    value = qBound(-Flickable::MaxSpeed, value, Flickable::MaxSpeed);
    if (value > 0)
        return value - 1;
    if (value < 0)
        return value + 1;
    return 0;
}

} // namespace

Flickable::Flickable() : d(std::make_unique<FlickableData>())
{
    d->ticker = std::make_unique<FlickableTicker>(this);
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
    if (d->state != AutoScroll)
        return;
    d->ticker->stop();
    d->speed = QPoint(0, 0);
    d->state = Steady;
    d->offset = scrollOffset();
}

void Flickable::releaseTouch()
{
    if (!isTouched())
        return;
    d->speed = QPoint(0, 0);
    d->state = Steady;
    d->offset = scrollOffset();
}

void Flickable::disable()
{
    d->ticker->stop();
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
    return d->speed;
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
    event->ignore();
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    if (d->ignored.removeOne(event))
        return;

    switch (d->state) {
    case Steady:
        event->accept();
        d->state = Pressed;
        d->pressPosition = event->position().toPoint();
        break;
    case AutoScroll:
        event->accept();
        d->state = Stop;
        d->speed = QPoint(0, 0);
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
        if (std::abs(delta.x()) <= d->threshold && std::abs(delta.y()) <= d->threshold)
            break;
        d->timeStamp.start();
        d->delta = QPoint(0, 0);
        d->state = ManualScroll;
        d->pressPosition = position;
        event->accept();
        break;
    }
    case ManualScroll: {
        event->accept();
        const QPoint delta = position - d->pressPosition;
        setScrollOffset(d->offset - delta);
        if (d->timeStamp.elapsed() > SampleInterval) {
            d->timeStamp.start();
            d->speed = delta - d->delta;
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
        if (d->timeStamp.elapsed() > SampleInterval) {
            d->timeStamp.start();
            d->speed = delta - d->delta;
            d->delta = delta;
        }
        d->offset = scrollOffset();
        d->pressPosition = position;
        if (d->speed.isNull()) {
            d->state = Steady;
        } else {
            d->speed = QPoint(quarter(d->speed.x()), quarter(d->speed.y()));
            d->state = AutoScroll;
            d->ticker->start(TickInterval);
        }
        break;
    }
    case Stop:
        event->accept();
        d->state = Steady;
        d->offset = scrollOffset();
        break;
    case Pressed: {
        event->accept();
        d->state = Steady;
        if (!d->target)
            break;
        // Replay the tap as an ordinary click now that it is known not to be a drag.
        auto *press = new QMouseEvent(QEvent::MouseButtonPress, QPointF(d->pressPosition),
                                      d->target->mapToGlobal(QPointF(d->pressPosition)), Qt::LeftButton,
                                      Qt::LeftButton, Qt::NoModifier);
        QEvent *release = event->clone();
        d->ignored << press << release;
        QCoreApplication::postEvent(d->target, press);
        QCoreApplication::postEvent(d->target, release);
        break;
    }
    default:
        break;
    }
}

void Flickable::tick()
{
    if (d->state != AutoScroll) {
        d->ticker->stop();
        return;
    }
    d->speed = QPoint(decelerate(d->speed.x()), decelerate(d->speed.y()));
    setScrollOffset(d->offset - d->speed);
    d->offset = scrollOffset();
    if (d->speed.isNull()) {
        d->state = Steady;
        d->ticker->stop();
    }
}
