#include "flickcharm.h"

#include "flickable.h"
#include "wheeldelta.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QList>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

struct FlickCharmRecord
{
    Flickable::FlickState state = Flickable::Steady;
    QAbstractScrollArea *area = nullptr;
    QPoint pressPosition;
    QPoint offset;
    QPoint dragPosition;
    QPoint speed;
    QList<const QEvent *> ignored;
    WheelDelta wheel;
};

namespace {

QPoint scrollOffset(const QAbstractScrollArea *area)
{
    return {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

void setScrollOffset(QAbstractScrollArea *area, const QPoint &offset)
{
    area->horizontalScrollBar()->setValue(offset.x());
    area->verticalScrollBar()->setValue(offset.y());
}

int decelerate(int value)
{
    value = qBound(-Flickable::MaxSpeed, value, Flickable::MaxSpeed);
    return value > 0 ? value - 1 : (value < 0 ? value + 1 : 0);
}

} // namespace

FlickCharm::FlickCharm(QObject *parent) : QObject(parent)
{
}

FlickCharm::~FlickCharm()
{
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
    QWidget *viewport = area->viewport();
    if (m_records.contains(viewport))
        return;
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport->installEventFilter(this);
    auto *record = new FlickCharmRecord;
    record->area = area;
    m_records.insert(viewport, record);
    connect(viewport, &QObject::destroyed, this, [this, viewport] { delete m_records.take(viewport); });
}

void FlickCharm::deactivateFrom(QWidget *widget)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    if (!area)
        return;
    QWidget *viewport = area->viewport();
    viewport->removeEventFilter(this);
    disconnect(viewport, &QObject::destroyed, this, nullptr);
    delete m_records.take(viewport);
}

bool FlickCharm::eventFilter(QObject *object, QEvent *event)
{
    if (!object->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Wheel)
        return handleWheel(m_records.value(static_cast<QWidget *>(object)),
                           static_cast<QWheelEvent *>(event));
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->modifiers() != Qt::NoModifier)
        return false;
    FlickCharmRecord *record = m_records.value(static_cast<QWidget *>(object));
    if (!record)
        return false;
    if (record->ignored.removeOne(event))
        return false;

    const QPoint position = mouse->position().toPoint();
    bool consumed = false;
    switch (record->state) {
    case Flickable::Steady:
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
            // Replay the tap so that links and the like still see an ordinary click.
            auto *press =
                new QMouseEvent(QEvent::MouseButtonPress, QPointF(record->pressPosition),
                                static_cast<QWidget *>(object)->mapToGlobal(QPointF(record->pressPosition)),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QEvent *release = mouse->clone();
            record->ignored << press << release;
            QCoreApplication::postEvent(object, press);
            QCoreApplication::postEvent(object, release);
        } else if (type == QEvent::MouseMove) {
            consumed = true;
            record->state = Flickable::ManualScroll;
            record->dragPosition = QCursor::pos();
            if (!m_ticker.isActive())
                m_ticker.start(Flickable::TickInterval, this);
        }
        break;
    case Flickable::ManualScroll:
        if (type == QEvent::MouseMove) {
            consumed = true;
            setScrollOffset(record->area, record->offset - (position - record->pressPosition));
        } else if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            record->state = Flickable::AutoScroll;
        }
        break;
    case Flickable::AutoScroll:
        if (type == QEvent::MouseButtonPress) {
            consumed = true;
            record->state = Flickable::Stop;
            record->speed = QPoint(0, 0);
            record->pressPosition = position;
            record->offset = scrollOffset(record->area);
        } else if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            record->state = Flickable::Steady;
            record->speed = QPoint(0, 0);
        }
        break;
    case Flickable::Stop:
        if (type == QEvent::MouseButtonRelease) {
            consumed = true;
            record->state = Flickable::Steady;
        } else if (type == QEvent::MouseMove) {
            consumed = true;
            record->state = Flickable::ManualScroll;
            record->dragPosition = QCursor::pos();
            record->pressPosition = position;
            if (!m_ticker.isActive())
                m_ticker.start(Flickable::TickInterval, this);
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
    switch (record->state) {
    case Flickable::Pressed:
    case Flickable::ManualScroll:
    case Flickable::Stop:
        // A finger is on the text: it alone moves it.
        return true;
    case Flickable::AutoScroll:
        record->state = Flickable::Steady;
        record->speed = QPoint(0, 0);
        break;
    case Flickable::Steady:
        break;
    }
    const int line = record->area->fontMetrics().lineSpacing();
    const int change = record->wheel.offsetChange(event, Qt::Vertical, line);
    if (change != 0)
        setScrollOffset(record->area, scrollOffset(record->area) + QPoint(0, change));
    return true;
}

void FlickCharm::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_ticker.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    bool moving = false;
    for (FlickCharmRecord *record : std::as_const(m_records)) {
        if (record->state == Flickable::ManualScroll) {
            moving = true;
            record->speed = QCursor::pos() - record->dragPosition;
            record->dragPosition = QCursor::pos();
        } else if (record->state == Flickable::AutoScroll) {
            moving = true;
            record->speed = QPoint(decelerate(record->speed.x()), decelerate(record->speed.y()));
            const QPoint offset = scrollOffset(record->area);
            setScrollOffset(record->area, offset - record->speed);
            if (record->speed.isNull())
                record->state = Flickable::Steady;
        }
    }
    if (!moving)
        m_ticker.stop();
}
