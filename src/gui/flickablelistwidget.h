#pragma once

#include "flickable.h"
#include "istatefulwidget.h"

#include <QBasicTimer>
#include <QPoint>
#include <QRect>
#include <QWidget>

class FlickableListState;
class IItemDelegate;

// A list of equally high rows painted by a delegate, scrolled by finger. A tap becomes simpleClicked, a
// finger held still for a second (when holds are enabled) becomes holdedClick.
class FlickableListWidget : public QWidget, public Flickable, public IStatefulWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlickableListWidget)

public:
    static constexpr int HoldTime = 1000;
    static constexpr int HoldWobble = 9;
    static constexpr int KeyStep = 20;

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
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

    int extent() const;
    int rowAt(const QPoint &position) const;
    void clampOffset();

private:
    bool m_vertical = true;
    bool m_holdEnabled = false;
    int m_offset = 0;
    int m_rowHeight = 0;
    int m_rowCount = 0;
    int m_highlightedRow = -1;
    int m_pressedRow = -1;
    int m_releasedRow = -1;
    bool m_swallowNextPress = false;
    QPoint m_holdPressPosition;
    QPoint m_holdLastPosition;
    QRect m_rowRect;
    QBasicTimer m_holdTimer;
    bool m_loading = false;
    bool m_messageHidden = false;
    QString m_failureText;
    IItemDelegate *m_delegate = nullptr;
    FlickableListState *m_state = nullptr;
};
