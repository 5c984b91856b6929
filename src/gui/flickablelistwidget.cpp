#include "flickablelistwidget.h"

#include "flickableliststate.h"
#include "guicontroller.h"
#include "iitemdelegate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

FlickableListWidget::FlickableListWidget(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setAcceptMouseClick(this);
}

FlickableListWidget::~FlickableListWidget()
{
    delete m_state;
}

void FlickableListWidget::setDelegate(IItemDelegate *delegate)
{
    m_delegate = delegate;
    m_rowHeight = delegate ? delegate->rowHeight() : 0;
    m_rowCount = delegate ? delegate->count() : 0;
}

void FlickableListWidget::updateList()
{
    m_loading = false;
    if (m_delegate) {
        m_rowHeight = m_delegate->rowHeight();
        m_rowCount = m_delegate->count();
    }
    clampOffset();
    GUIController::instance()->refreshStatusWidget();
    update();
}

void FlickableListWidget::setLoading()
{
    m_loading = true;
    update();
}

void FlickableListWidget::setMessageHidden(bool hidden)
{
    m_messageHidden = hidden;
}

void FlickableListWidget::setFailureText(const QString &text)
{
    if (text == m_failureText)
        return;
    m_failureText = text;
    update();
}

void FlickableListWidget::setHoldEnabled(bool enabled)
{
    m_holdEnabled = enabled;
}

void FlickableListWidget::setHorizontal()
{
    m_vertical = false;
}

State *FlickableListWidget::getState()
{
    if (!m_state)
        m_state = new FlickableListState;
    m_state->setOffset(m_offset);
    return m_state;
}

void FlickableListWidget::setState(State *state)
{
    const auto *listState = dynamic_cast<FlickableListState *>(state);
    if (!listState)
        return;
    m_offset = listState->offset();
    setOffset(scrollOffset());
}

void FlickableListWidget::setStateObject(State *state)
{
    auto *listState = dynamic_cast<FlickableListState *>(state);
    if (state && !listState) {
        delete state;
        return;
    }
    if (listState != m_state)
        delete m_state;
    m_state = listState;
}

void FlickableListWidget::deleteStateObject()
{
    delete m_state;
    m_state = nullptr;
}

QPoint FlickableListWidget::scrollOffset() const
{
    return m_vertical ? QPoint(0, m_offset) : QPoint(m_offset, 0);
}

void FlickableListWidget::setScrollOffset(const QPoint &offset)
{
    int value = m_vertical ? offset.y() : offset.x();
    if (value == m_offset)
        return;
    value = qMin(value, m_rowCount * m_rowHeight - extent());
    if (value < 1)
        value = 0;
    m_offset = value;
    update();
}

int FlickableListWidget::maxOffset() const
{
    return qMax(0, m_rowCount * m_rowHeight - extent());
}

int FlickableListWidget::extent() const
{
    return m_vertical ? height() : width();
}

int FlickableListWidget::rowAt(const QPoint &position) const
{
    if (m_rowHeight <= 0)
        return -1;
    return (m_offset + (m_vertical ? position.y() : position.x())) / m_rowHeight;
}

void FlickableListWidget::clampOffset()
{
    const int limit = maxOffset();
    if (m_offset > limit) {
        m_offset = limit;
        setOffset(scrollOffset());
    }
}

void FlickableListWidget::paintEvent(QPaintEvent *)
{
    if (!m_delegate)
        return;
    QPainter painter(this);
    if (!m_loading && m_rowCount > 0 && m_rowHeight > 0) {
        const int first = m_offset < 1 ? 0 : m_offset / m_rowHeight;
        int y = m_offset < 1 ? -m_offset : first * m_rowHeight - m_offset;
        const int visible = extent() / m_rowHeight;
        const int last = qMin(first + visible + 1, m_rowCount - 1);
        for (int i = first; i <= last; ++i) {
            if (m_vertical)
                m_rowRect.setCoords(0, y, width() - 1, y + m_rowHeight - 1);
            else
                m_rowRect.setCoords(y, 0, y + m_rowHeight - 1, height() - 1);
            m_delegate->paint(&painter, m_rowRect, uint(i),
                              i == m_highlightedRow ? QStyle::State_Selected : QStyle::State_Active);
            y += m_rowHeight;
        }
        return;
    }
    if (m_messageHidden)
        return;
    painter.setPen(Qt::black);
    if (!m_loading && !m_failureText.isEmpty()) {
        const QRect area(QPoint(20, height() / 2 - 100), QPoint(width() - 21, height() / 2 + 49));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, m_failureText);
        return;
    }
    const QString text = m_loading ? tr("loading") : tr("list_is_empty");
    const QRect area(QPoint(20, height() / 2 - 50), QPoint(width() - 21, height() / 2 - 1));
    painter.drawText(area, Qt::AlignCenter, text);
}

void FlickableListWidget::mousePressEvent(QMouseEvent *event)
{
    if (m_rowCount <= 0)
        return;
    if (m_swallowNextPress) {
        // The lift that ended a hold must not turn into a click as well.
        m_swallowNextPress = false;
        m_pressedRow = -1;
        dropIgnored(event);
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_releasedRow = -1;
        const int row = rowAt(event->position().toPoint());
        if (row >= 0 && row < m_rowCount) {
            if (row != m_highlightedRow) {
                m_highlightedRow = row;
                repaint();
            }
            m_pressedRow = row;
            if (m_holdEnabled) {
                m_holdPressPosition = m_holdLastPosition = event->position().toPoint();
                m_holdTimer.start(HoldTime, this);
            }
        }
    }
    handleMousePress(event);
    if (event->button() == Qt::LeftButton && !event->isAccepted())
        event->accept();
}

void FlickableListWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_rowCount <= 0)
        return;
    handleMouseMove(event);
    if (m_holdEnabled)
        m_holdLastPosition = event->position().toPoint();
}

void FlickableListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_rowCount <= 0)
        return;
    m_holdTimer.stop();
    if (event->button() == Qt::LeftButton) {
        m_highlightedRow = -1;
        update();
    }
    handleMouseRelease(event);
    if (event->isAccepted())
        return;
    if (event->button() == Qt::LeftButton) {
        const int row = rowAt(event->position().toPoint());
        m_releasedRow = row;
        if (row >= 0 && row == m_pressedRow) {
            Q_EMIT simpleClicked(uint(row));
            Q_EMIT simpleClicked(uint(row), event->position().toPoint(), m_rowRect.width());
        }
        m_pressedRow = -1;
    }
}

void FlickableListWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Keys move freely, past the end too; the next drag or update brings the list back into range.
    m_offset += event->key() == Qt::Key_Down ? KeyStep : -KeyStep;
    setOffset(scrollOffset());
    event->accept();
    update();
}

void FlickableListWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    clampOffset();
}

void FlickableListWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_holdTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_holdTimer.stop();
    if (std::abs(m_holdLastPosition.y() - m_holdPressPosition.y()) > HoldWobble)
        return;
    m_swallowNextPress = true;
    Q_EMIT holdedClick(uint(m_pressedRow), m_holdLastPosition);
}
