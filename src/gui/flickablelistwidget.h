// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickable.h"
#include "iitemdelegate.h"
#include "istatefulwidget.h"
#include "wheeldelta.h"

#include <QAccessible>
#include <QBasicTimer>
#include <QPoint>
#include <QRect>
#include <QWidget>

class FlickableListAccessible;
class FlickableListState;

// A list of equally high rows painted by a delegate, scrolled by finger, wheel or keys. A tap becomes
// simpleClicked, a finger held still for a second (when holds are enabled) becomes holdedClick. The keyboard
// moves a current row, opens it with Enter as a tap would and its menu with the Menu key as a hold would.
class FlickableListWidget : public QWidget, public Flickable, public IStatefulWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlickableListWidget)

public:
    static constexpr int HoldTime = 1000;
    static constexpr int HoldWobble = 9;

    explicit FlickableListWidget(QWidget *parent = nullptr);
    ~FlickableListWidget() override;

    void setDelegate(IItemDelegate *delegate);
    IItemDelegate *delegate() const { return m_delegate; }
    // Re-reads the rows after the data changed, clamps the offset and repaints.
    void updateList();
    // Shows "loading" instead of the rows until the next updateList().
    void setLoading();
    bool isLoading() const { return m_loading; }
    void setMessageHidden(bool hidden);
    // Shown in place of "list_is_empty" while the list is empty because its request failed; empty: none.
    void setFailureText(const QString &text);
    QString failureText() const { return m_failureText; }
    void setHoldEnabled(bool enabled);
    bool isHoldEnabled() const { return m_holdEnabled; }
    void setHorizontal();
    bool isVertical() const { return m_vertical; }

    State *getState() override;
    void setState(State *state) override;
    void setStateObject(State *state);
    void deleteStateObject();

    QPoint scrollOffset() const override;
    void setScrollOffset(const QPoint &offset) override;
    int offset() const { return m_offset; }
    int rowCount() const { return m_rowCount; }
    int rowHeight() const { return m_rowHeight; }
    int highlightedRow() const { return m_highlightedRow; }
    // The largest offset that still fills the widget.
    int maxOffset() const;
    // A row's rectangle in the widget, inside or outside its visible part.
    QRect rowRect(int row) const;
    // What a screen reader says for a row.
    QString rowText(int row) const;
    // What the row is to the keyboard and a screen reader (an entry unless the delegate says otherwise).
    IItemDelegate::RowKind rowKind(int row) const;
    // The first row that is the current choice (current tab, chosen option); -1 when none is.
    int markedRow() const;

    // The row the keyboard acts on; -1 before the first key. Moving it scrolls the row into view.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row);
    // Shows the current row and the focus as a keyboard user needs them; a tap hides them again.
    void setKeyboardFocusShown(bool shown);
    bool isKeyboardFocusShown() const { return m_keyboardFocusShown; }
    // What a screen reader calls the list and its rows (a list of items unless set otherwise).
    void setAccessibleRoles(QAccessible::Role list, QAccessible::Role row);
    QAccessible::Role accessibleListRole() const { return m_listRole; }
    QAccessible::Role accessibleRowRole() const { return m_rowRole; }
    // The row's tap and hold, as the keys and screen readers give them; false when there is nothing to do
    // (also on a row that is no entry).
    bool activateRow(int row);
    bool openRowMenu(int row);

Q_SIGNALS:
    void simpleClicked(uint index);
    void simpleClicked(uint index, QPoint position, int width);
    void doubleClicked(uint index);
    void holdedClick(uint index, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

    int extent() const;
    int rowAt(const QPoint &position) const;
    void clampOffset();
    // Tells a screen reader that the rows or their marks changed.
    void notifyAccessibleChange();

private:
    friend class FlickableListAccessible;

    // The row a first key selects: the marked one (current tab, chosen option), else the first one in view.
    int initialRow() const;
    // The row the keyboard stops on nearest to row (limited to the list), looking in the direction step
    // first: blank rows are passed over. -1 when there is none.
    int stopRow(int row, int step) const;
    void scrollToRow(int row);
    // Scrolls as a drag would, clamped to the ends.
    void scrollTo(int offset);
    bool isRowSelected(int row) const;

    bool m_vertical = true;
    bool m_holdEnabled = false;
    int m_offset = 0;
    int m_rowHeight = 0;
    int m_rowCount = 0;
    int m_highlightedRow = -1;
    int m_pressedRow = -1;
    int m_releasedRow = -1;
    int m_currentRow = -1;
    bool m_keyboardFocusShown = false;
    QPoint m_holdPressPosition;
    QPoint m_holdLastPosition;
    QRect m_rowRect;
    QBasicTimer m_holdTimer;
    bool m_loading = false;
    bool m_messageHidden = false;
    QString m_failureText;
    IItemDelegate *m_delegate = nullptr;
    FlickableListState *m_state = nullptr;
    WheelDelta m_wheel;
    FlickableListAccessible *m_accessible = nullptr;
    QAccessible::Role m_listRole = QAccessible::List;
    QAccessible::Role m_rowRole = QAccessible::ListItem;
};
