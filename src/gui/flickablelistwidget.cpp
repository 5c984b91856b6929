// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flickablelistwidget.h"

#include "accessiblefactory.h"
#include "flickablelistaccessible.h"
#include "flickableliststate.h"
#include "focusframe.h"
#include "guicontroller.h"
#include "iitemdelegate.h"
#include "keyboardnavigator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {

enum class KeyAction { None, Previous, Next, PageUp, PageDown, First, Last, Activate, RowMenu };

// The keypad modifier is dropped so keypad arrows and Enter act like the main ones; Shift+F10 is
// the only combination with a modifier that counts. Arrows across the scrolling axis give None, so
// a horizontal list passes Up and Down on to QWidget::keyPressEvent.
KeyAction keyAction(const QKeyEvent *event, bool vertical)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)
        return KeyAction::RowMenu;
    if (modifiers != Qt::NoModifier)
        return KeyAction::None;
    switch (event->key()) {
    case Qt::Key_Up:
        return vertical ? KeyAction::Previous : KeyAction::None;
    case Qt::Key_Down:
        return vertical ? KeyAction::Next : KeyAction::None;
    case Qt::Key_Left:
        return vertical ? KeyAction::None : KeyAction::Previous;
    case Qt::Key_Right:
        return vertical ? KeyAction::None : KeyAction::Next;
    case Qt::Key_PageUp:
        return KeyAction::PageUp;
    case Qt::Key_PageDown:
        return KeyAction::PageDown;
    case Qt::Key_Home:
        return KeyAction::First;
    case Qt::Key_End:
        return KeyAction::Last;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAction::Activate;
    case Qt::Key_Menu:
        return KeyAction::RowMenu;
    default:
        return KeyAction::None;
    }
}

} // namespace

// The list names itself as the click target, so a tap that was no drag comes back to its own mouse
// handlers.
FlickableListWidget::FlickableListWidget(QWidget *parent) : QWidget(parent)
{
    AccessibleFactory::install();
    // Clicks and the Tab key both reach a list.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAcceptMouseClick(this);
}

// Detaching first keeps the accessible interface from reaching into the list while it is
// destroyed; the list owns m_state.
FlickableListWidget::~FlickableListWidget()
{
    if (m_accessible)
        m_accessible->detach();
    delete m_state;
}

// Row height and count are cached here and reread only by updateList, so a delegate whose rows
// change must be followed by updateList.
void FlickableListWidget::setDelegate(IItemDelegate *delegate)
{
    m_delegate = delegate;
    m_rowHeight = delegate ? delegate->rowHeight() : 0;
    m_rowCount = delegate ? delegate->count() : 0;
}

// The offset is clamped to the new length and the current row pulled back inside it: with 10 rows
// a current row 12 becomes 9, and with no rows it becomes -1, which the keyboard code reads as no
// current row.
void FlickableListWidget::updateList()
{
    m_loading = false;
    if (m_delegate) {
        m_rowHeight = m_delegate->rowHeight();
        m_rowCount = m_delegate->count();
    }
    clampOffset();
    if (m_currentRow >= m_rowCount)
        m_currentRow = m_rowCount - 1;
    GUIController::instance()->refreshStatusWidget();
    update();
    notifyAccessibleChange();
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

// The list keeps one state object of its own and refreshes its offset on each call; the caller
// gets that same pointer.
State *FlickableListWidget::getState()
{
    if (!m_state)
        m_state = new FlickableListState;
    m_state->setOffset(m_offset);
    return m_state;
}

// Only a FlickableListState is used; its offset is taken as is and handed to Flickable so the next
// drag starts from it.
void FlickableListWidget::setState(State *state)
{
    const auto *listState = dynamic_cast<FlickableListState *>(state);
    if (!listState)
        return;
    m_offset = listState->offset();
    setOffset(scrollOffset());
}

// Takes ownership: a state of another type is deleted at once, and the previous own state is
// deleted unless it is the same object.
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

// An unchanged value returns before clamping. Otherwise the offset is capped at the content length
// minus the view, and anything under 1 becomes 0, which also covers content shorter than the view.
// Example: 10 rows of 40 in a view 300 high cap at 100, so 150 becomes 100; with 5 rows the cap is
// -100 and the offset becomes 0.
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

// In list coordinates after scrolling, so rows above or below the view get rectangles outside
// rect().
QRect FlickableListWidget::rowRect(int row) const
{
    const int start = row * m_rowHeight - m_offset;
    return m_vertical ? QRect(0, start, width(), m_rowHeight) : QRect(start, 0, m_rowHeight, height());
}

QString FlickableListWidget::rowText(int row) const
{
    if (!m_delegate || row < 0 || row >= m_rowCount)
        return QString();
    return m_delegate->accessibleText(uint(row));
}

// Rows out of range, or any row with no delegate, count as entries.
IItemDelegate::RowKind FlickableListWidget::rowKind(int row) const
{
    if (!m_delegate || row < 0 || row >= m_rowCount)
        return IItemDelegate::RowKind::Item;
    return m_delegate->rowKind(uint(row));
}

// Does nothing on an empty list; otherwise clamps the row, scrolls it into view, and tells a
// screen reader only when the row changed while the list has focus.
void FlickableListWidget::setCurrentRow(int row)
{
    if (m_rowCount <= 0)
        return;
    row = qBound(0, row, m_rowCount - 1);
    const bool changed = row != m_currentRow;
    m_currentRow = row;
    scrollToRow(row);
    update();
    if (changed && m_accessible && hasFocus()) {
        // Told through the interface Qt resolves now (see notifyAccessibleChange).
        QAccessible::queryAccessibleInterface(this);
        m_accessible->currentRowChanged();
    }
}

void FlickableListWidget::setKeyboardFocusShown(bool shown)
{
    if (shown == m_keyboardFocusShown)
        return;
    m_keyboardFocusShown = shown;
    update();
}

void FlickableListWidget::setAccessibleRoles(QAccessible::Role list, QAccessible::Role row)
{
    m_listRole = list;
    m_rowRole = row;
}

bool FlickableListWidget::activateRow(int row)
{
    if (m_loading || row < 0 || row >= m_rowCount || rowKind(row) != IItemDelegate::RowKind::Item)
        return false;
    const QRect rect = rowRect(row);
    Q_EMIT simpleClicked(uint(row));
    Q_EMIT simpleClicked(uint(row), rect.center(), rect.width());
    return true;
}

bool FlickableListWidget::openRowMenu(int row)
{
    if (!m_holdEnabled || m_loading || row < 0 || row >= m_rowCount ||
        rowKind(row) != IItemDelegate::RowKind::Item)
        return false;
    Q_EMIT holdedClick(uint(row), rowRect(row).intersected(rect()).center());
    return true;
}

// Scans from the top and returns the first marked row, or -1.
int FlickableListWidget::markedRow() const
{
    for (int row = 0; m_delegate && row < m_rowCount; ++row) {
        if (m_delegate->isMarked(uint(row)))
            return row;
    }
    return -1;
}

// Without a marked row, the first row whose top is in view: with offset 50 and height 40, (50 +
// 39) / 40 gives row 2, since row 1 starts at 40 and is cut off.
int FlickableListWidget::initialRow() const
{
    const int marked = markedRow();
    if (marked >= 0)
        return marked;
    return m_rowHeight > 0 ? (qMax(0, m_offset) + m_rowHeight - 1) / m_rowHeight : 0;
}

// From the clamped row, looks in the step direction for a row that is no spacer, then the other
// way; -1 if every row is a spacer. Example: with row 0 a spacer, stopRow(0, -1) finds nothing
// going up and returns row 1 going down.
int FlickableListWidget::stopRow(int row, int step) const
{
    if (m_rowCount <= 0)
        return -1;
    row = qBound(0, row, m_rowCount - 1);
    for (const int direction : {step, -step}) {
        for (int candidate = row; candidate >= 0 && candidate < m_rowCount; candidate += direction) {
            if (rowKind(candidate) != IItemDelegate::RowKind::Spacer)
                return candidate;
        }
    }
    return -1;
}

// Scrolls as little as needed: a row above the view comes to the top edge, one below has its
// bottom brought to the bottom edge. Example: height 40, view 300, offset 0, row 8 spans 320 to
// 360, so the target is 60.
void FlickableListWidget::scrollToRow(int row)
{
    stopMotion();
    const int top = row * m_rowHeight;
    int target = m_offset;
    if (top < m_offset)
        target = top;
    else if (top + m_rowHeight > m_offset + extent())
        target = top + m_rowHeight - extent();
    if (target != m_offset)
        scrollTo(target);
}

void FlickableListWidget::scrollTo(int offset)
{
    // setScrollOffset clamps the request, so the offset read back may differ from it.
    setScrollOffset(m_vertical ? QPoint(0, offset) : QPoint(offset, 0));
    // The next drag starts from here.
    setOffset(scrollOffset());
}

// A pressed row always shows selected; the keyboard's current row only while keyboard focus is
// shown and the list has focus.
bool FlickableListWidget::isRowSelected(int row) const
{
    return row == m_highlightedRow || (row == m_currentRow && m_keyboardFocusShown && hasFocus());
}

void FlickableListWidget::notifyAccessibleChange()
{
    // Nobody asked yet: nobody listens. Otherwise tell through the interface Qt resolves for the list now:
    // one made while a base class was being built has handed over to the newer one (made here if need be),
    // and rows told of through it would hang from a parent Qt no longer gives out.
    if (!m_accessible)
        return;
    QAccessible::queryAccessibleInterface(this);
    m_accessible->listChanged();
}

int FlickableListWidget::extent() const
{
    return m_vertical ? height() : width();
}

// The result is not checked against the row count; the mouse handlers compare it with the range or
// the pressed row.
int FlickableListWidget::rowAt(const QPoint &position) const
{
    if (m_rowHeight <= 0)
        return -1;
    return (m_offset + (m_vertical ? position.y() : position.x())) / m_rowHeight;
}

// Only lowers the offset, after the rows or the view shrink, and keeps Flickable's remembered
// offset in step.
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
        // Example: offset 50, height 40, view 300: drawing starts at row 1 at y -10, seven rows
        // fit, and rows 1 to 9 (fewer at the list's end) cover the view down to 350.
        const int first = m_offset < 1 ? 0 : m_offset / m_rowHeight;
        int y = m_offset < 1 ? -m_offset : first * m_rowHeight - m_offset;
        const int visible = extent() / m_rowHeight;
        const int last = qMin(first + visible + 1, m_rowCount - 1);
        for (int i = first; i <= last; ++i) {
            if (m_vertical)
                m_rowRect.setCoords(0, y, width() - 1, y + m_rowHeight - 1);
            else
                m_rowRect.setCoords(y, 0, y + m_rowHeight - 1, height() - 1);
            // m_rowRect keeps the last painted row's rectangle; the release handler takes its
            // width for the click signal.
            m_delegate->paint(&painter, m_rowRect, uint(i),
                              isRowSelected(i) ? QStyle::State_Selected : QStyle::State_Active);
            y += m_rowHeight;
        }
    } else if (!m_messageHidden) {
        painter.setPen(Qt::black);
        // Once loading has ended a failure text wins over the empty message; during loading the
        // loading text shows.
        if (!m_loading && !m_failureText.isEmpty()) {
            const QRect area(QPoint(20, height() / 2 - 100), QPoint(width() - 21, height() / 2 + 49));
            painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, m_failureText);
        } else {
            const QString text = m_loading ? tr("loading") : tr("list_is_empty");
            const QRect area(QPoint(20, height() / 2 - 50), QPoint(width() - 21, height() / 2 - 1));
            painter.drawText(area, Qt::AlignCenter, text);
        }
    }
    // The frame follows the current row, clipped to the view, or frames the whole list when there
    // is no valid current row or it is loading.
    if (m_keyboardFocusShown && hasFocus())
        paintFocusFrame(&painter, m_currentRow >= 0 && m_currentRow < m_rowCount && !m_loading
                                      ? rowRect(m_currentRow).intersected(rect())
                                      : rect());
}

// A press means the mouse is in use, so the keyboard frame hides. The pressed row repaints at once
// so its highlight shows before any drag, and with holds enabled the hold timer starts from the
// press position. A left press is accepted even when Flickable leaves it, so the release comes
// back here.
void FlickableListWidget::mousePressEvent(QMouseEvent *event)
{
    KeyboardNavigator::setKeyboardInUse(false);
    setKeyboardFocusShown(false);
    if (m_rowCount <= 0)
        return;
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
    // Tracks the pointer so the hold timer can tell a steady finger from a drag.
    if (m_holdEnabled)
        m_holdLastPosition = event->position().toPoint();
}

void FlickableListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_rowCount <= 0)
        return;
    // Any release ends a pending hold.
    m_holdTimer.stop();
    if (event->button() == Qt::LeftButton) {
        m_highlightedRow = -1;
        update();
    }
    handleMouseRelease(event);
    // A release Flickable accepted ends here; a tap's release is let through unaccepted and
    // checked as a click.
    if (event->isAccepted())
        return;
    if (event->button() == Qt::LeftButton) {
        const int row = rowAt(event->position().toPoint());
        m_releasedRow = row;
        // A click needs the release on the pressed row; a hold that fired has set m_pressedRow to
        // -1, so its lift is no click.
        if (row >= 0 && row == m_pressedRow) {
            Q_EMIT simpleClicked(uint(row));
            Q_EMIT simpleClicked(uint(row), event->position().toPoint(), m_rowRect.width());
        }
        m_pressedRow = -1;
    }
}

void FlickableListWidget::keyPressEvent(QKeyEvent *event)
{
    const KeyAction action = keyAction(event, m_vertical);
    if (action == KeyAction::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Mapped keys are accepted even when nothing happens, so they never reach the parent.
    event->accept();
    KeyboardNavigator::setKeyboardInUse(true);
    // Nothing to act on yet, or a finger is on the list.
    if (m_loading || m_rowCount <= 0 || isTouched())
        return;
    setKeyboardFocusShown(true);
    // Rows that fit in the view, at least one: a view 300 high with rows of 40 pages 7 rows, so
    // PageUp from row 10 looks up from row 3.
    const int page = qMax(1, extent() / qMax(1, m_rowHeight));
    const int current = m_currentRow;
    int target = -1;
    switch (action) {
    case KeyAction::Previous:
    case KeyAction::Next:
    case KeyAction::PageUp:
    case KeyAction::PageDown:
        // With no current row yet, any move key only lands on the marked row or the first row in
        // view.
        if (current < 0)
            target = stopRow(initialRow(), 1);
        else if (action == KeyAction::Previous)
            target = current > 0 ? stopRow(current - 1, -1) : current;
        else if (action == KeyAction::Next)
            target = current < m_rowCount - 1 ? stopRow(current + 1, 1) : current;
        else if (action == KeyAction::PageUp)
            target = stopRow(current - page, -1);
        else
            target = stopRow(current + page, 1);
        break;
    case KeyAction::First:
        target = stopRow(0, 1);
        break;
    case KeyAction::Last:
        target = stopRow(m_rowCount - 1, -1);
        break;
    case KeyAction::Activate:
        // A held Enter opens one screen, not one per repeat.
        if (!event->isAutoRepeat())
            activateRow(current);
        break;
    case KeyAction::RowMenu:
        if (!event->isAutoRepeat())
            openRowMenu(current);
        break;
    case KeyAction::None:
        break;
    }
    // Activate and the menu key leave target at -1 and so never move the current row.
    if (target >= 0)
        setCurrentRow(target);
}

void FlickableListWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Focus that came with the keyboard shows; focus that came with a tap stays out of sight.
    setKeyboardFocusShown(event->reason() != Qt::MouseFocusReason && KeyboardNavigator::isKeyboardInUse());
    update();
    // Qt tells a screen reader of the list's focus after this; the current row is told after that, or the
    // list's news would hide it (a menu opened from the keyboard would not say its entry).
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_accessible && hasFocus() && m_keyboardFocusShown && m_currentRow >= 0) {
                QAccessible::queryAccessibleInterface(this);
                m_accessible->currentRowChanged();
            }
        },
        Qt::QueuedConnection);
}

void FlickableListWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void FlickableListWidget::wheelEvent(QWheelEvent *event)
{
    // Accepted always, so a wheel over the list never scrolls a parent.
    event->accept();
    // A finger on the list owns it: the wheel neither scrolls it nor disturbs the drag or the hold.
    if (!Flickable::isEnabled() || isTouched() || m_loading || m_rowCount <= 0 || m_rowHeight <= 0)
        return;
    stopMotion();
    const int change = m_wheel.offsetChange(event, m_vertical ? Qt::Vertical : Qt::Horizontal, m_rowHeight);
    // scrollTo clamps the new offset to the list's length.
    if (change != 0)
        scrollTo(m_offset + change);
}

void FlickableListWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A taller view lowers the largest offset, so the offset is clamped to it.
    clampOffset();
}

void FlickableListWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_holdTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_holdTimer.stop();
    // Only vertical movement counts: more than HoldWobble pixels since the press means a drag, and
    // no menu opens.
    if (std::abs(m_holdLastPosition.y() - m_holdPressPosition.y()) > HoldWobble)
        return;
    const uint row = uint(m_pressedRow);
    // The row menu that opens now takes the rest of the gesture (its popup grabs the pointer, so the lift may
    // never come here): the list lets go of it at once, and a lift that does come is no tap.
    m_pressedRow = -1;
    m_highlightedRow = -1;
    releaseTouch();
    update();
    Q_EMIT holdedClick(row, m_holdLastPosition);
}
