// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flickableliststate.h"
#include "flickablelistwidget.h"
#include "focusframe.h"
#include "iitemdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every row is 50 pixels high and the count is read from m_rows, so a test can change the list's
// length and then call updateList. Each paint call appends the row's index to painted, which is
// how paintsOnlyVisibleRows sees which rows were drawn.
class RowsDelegate final : public IItemDelegate
{
public:
    explicit RowsDelegate(int rows) : m_rows(rows) {}
    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &) override
    {
        painter->drawText(row, QString::number(index));
        painted << int(index);
    }
    // With the 300-pixel-high widget from init, this height gives six full rows per screen, and
    // every expected offset below is built from these two numbers: for example, the last offset is
    // 100 * 50 - 300 = 4700.
    int rowHeight() const override { return 50; }
    int count() const override { return m_rows; }

    // Public so that tests can shrink or grow the list; the widget sees a new value only after
    // updateList.
    int m_rows;
    QList<int> painted;
};

// Records every offset the flickable asks for, so the coasting sequence can be checked tick by tick.
class RecordingList final : public FlickableListWidget
{
public:
    // The value recorded is what offset() reports after the base class has applied the request, so
    // a clamped request is recorded at its clamped value.
    void setScrollOffset(const QPoint &offset) override
    {
        FlickableListWidget::setScrollOffset(offset);
        offsets << this->offset();
    }
    // releaseSpeedCoastsAndStops clears this on release, so that only the coasting ticks are left
    // in it.
    QList<int> offsets;
};

} // namespace

// init and cleanup give each test function, and each data row, a new list of 100 rows at offset
// zero.
class TestFlickableListWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void tapGivesOneClickPair_data();
    void tapGivesOneClickPair();
    void holdGivesHoldAndNoClick();
    void holdLetsGoWhenTheLiftGoesElsewhere();
    void releaseSpeedCoastsAndStops();
    void pressDuringAutoScrollStopsWithoutClick();
    void offsetsClamp();
    void keysMoveTheCurrentRow_data();
    void keysMoveTheCurrentRow();
    void enterTapsAndMenuKeyHolds();
    void keysOnAnEmptyOrLoadingListDoNothing();
    void keyboardFocusIsShownUntilATap();
    void stateRestoreClampsAtNextUpdate();
    void paintsOnlyVisibleRows();
    void wheelScrolls_data();
    void wheelScrolls();
    void wheelStopsACoast();
    void wheelLeavesTheFingerAlone();

private:
    // Presses at the first point, moves through the others and releases at the last; see the
    // definition for the pause.
    void drag(const QList<QPoint> &points, int pauseBeforeLast = 0);
    // Sends one wheel event straight to the list; a test that passes Qt::LeftButton makes it look
    // like a wheel turned while the finger is down.
    void wheel(const QPoint &angle, const QPoint &pixels = QPoint(), Qt::MouseButtons buttons = Qt::NoButton);

    // Owned by the test rather than the list; cleanup deletes the list first, so the list never
    // outlives the delegate it was given.
    RowsDelegate *m_delegate = nullptr;
    RecordingList *m_list = nullptr;
};

// One hundred rows in a 200 by 300 widget, so maxOffset is 4700. Waiting until the window is
// exposed lets the mouse events, the repaints and the grabs reach a real window.
void TestFlickableListWidget::init()
{
    m_delegate = new RowsDelegate(100);
    m_list = new RecordingList;
    m_list->setDelegate(m_delegate);
    m_list->resize(200, 300);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
}

void TestFlickableListWidget::cleanup()
{
    delete m_list;
    delete m_delegate;
}

// With no pause, all the moves arrive at once. A pause before the last move puts that move in a
// later sample interval, and releaseSpeedCoastsAndStops builds its release speed from that move.
void TestFlickableListWidget::drag(const QList<QPoint> &points, int pauseBeforeLast)
{
    QTest::mousePress(m_list, Qt::LeftButton, {}, points.first());
    for (int i = 1; i < points.size(); ++i) {
        // The pause applies only to the final move, and a value of zero or less skips it.
        if (i == points.size() - 1 && pauseBeforeLast > 0)
            QTest::qWait(pauseBeforeLast);
        QTest::mouseMove(m_list, points.at(i));
    }
    QTest::mouseRelease(m_list, Qt::LeftButton, {}, points.last());
}

// sendEvent delivers the event synchronously, so the offset can be compared as soon as this
// returns. The event carries no scroll phase, as a mouse wheel's would.
void TestFlickableListWidget::wheel(const QPoint &angle, const QPoint &pixels, Qt::MouseButtons buttons)
{
    const QPointF at(50, 100);
    QWheelEvent event(at, m_list->mapToGlobal(at), pixels, angle, buttons, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(m_list, &event);
}

// The expected row is y / 50. In the still row, 75 gives row 1. In the wobble row, the finger
// moves by 10 in each direction and both points lie in row 2, so the gesture must still count as a
// tap.
void TestFlickableListWidget::tapGivesOneClickPair_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("row");

    QTest::newRow("still") << QPoint(50, 75) << QPoint(50, 75) << 1;
    QTest::newRow("wobble within threshold") << QPoint(50, 120) << QPoint(60, 130) << 2;
}

// A tap must emit each overload of simpleClicked once and must neither scroll nor leave a
// highlight. The overload with the point also passes an int, and here that int equals the widget's
// width of 200.
void TestFlickableListWidget::tapGivesOneClickPair()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(int, row);
    QSignalSpy clicked(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked));
    QSignalSpy clickedAt(m_list, qOverload<uint, QPoint, int>(&FlickableListWidget::simpleClicked));

    QTest::mousePress(m_list, Qt::LeftButton, {}, press);
    QTest::mouseMove(m_list, release);
    QTest::mouseRelease(m_list, Qt::LeftButton, {}, release);

    // Polled, because the click need not be emitted while the release event is still being
    // handled.
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toUInt(), uint(row));
    QCOMPARE(clickedAt.count(), 1);
    QCOMPARE(clickedAt.first().at(0).toUInt(), uint(row));
    QCOMPARE(clickedAt.first().at(2).toInt(), 200);
    // A wobble that stays under the drag threshold must not move the list.
    QCOMPARE(m_list->offset(), 0);
    // The count is checked again after the wait, so a second emission would fail the test.
    QTest::qWait(50); // nothing more may arrive
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(m_list->highlightedRow(), -1);
}

// A press at y 160 lies in row 3 (160 / 50). That row is highlighted at once, and after the hold
// delay holdedClick passes the row and the press position; the later release must not become a
// click.
void TestFlickableListWidget::holdGivesHoldAndNoClick()
{
    m_list->setHoldEnabled(true);
    QSignalSpy held(m_list, &FlickableListWidget::holdedClick);
    QSignalSpy clicked(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked));

    QTest::mousePress(m_list, Qt::LeftButton, {}, QPoint(40, 160));
    QCOMPARE(m_list->highlightedRow(), 3);
    // Up to three seconds for the hold timer to fire; the test does not depend on its exact delay.
    QVERIFY(held.wait(3000));
    QCOMPARE(held.first().at(0).toUInt(), 3u);
    QCOMPARE(held.first().at(1).toPoint(), QPoint(40, 160));
    QTest::mouseRelease(m_list, Qt::LeftButton, {}, QPoint(40, 160));
    QTest::qWait(100); // the lift must not become a click
    QCOMPARE(clicked.count(), 0);

    // The next tap is an ordinary click again.
    QTest::mouseClick(m_list, Qt::LeftButton, {}, QPoint(40, 20));
    // A tap at y 20 is row 0, and the hold count stays 1, so the earlier hold left nothing behind.
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(held.count(), 1);
}

// No release is sent after the hold: the list must reset itself when the hold fires, with no
// highlight, the Steady state and no touch, and the next tap must still work.
void TestFlickableListWidget::holdLetsGoWhenTheLiftGoesElsewhere()
{
    m_list->setHoldEnabled(true);
    QSignalSpy held(m_list, &FlickableListWidget::holdedClick);
    QSignalSpy clicked(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked));

    QTest::mousePress(m_list, Qt::LeftButton, {}, QPoint(40, 160));
    QVERIFY(held.wait(3000));
    // The row menu's popup took the lift: the list is as before the press.
    QCOMPARE(m_list->highlightedRow(), -1);
    QCOMPARE(m_list->state(), Flickable::Steady);
    QVERIFY(!m_list->isTouched());

    // mouseClick sends a fresh press and release at row 0.
    QTest::mouseClick(m_list, Qt::LeftButton, {}, QPoint(40, 20));
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toUInt(), 0u);
    QCOMPARE(held.count(), 1);
}

// The first 20 pixels only cross the drag threshold, so the offset is the later 40 pixels. A
// quarter of that is 10, and the speed is negative because the finger moved up. In the coast, each
// tick first lowers the speed by one, so the steps are 9, 8, ... 1, 0, and 40 + 45 ends at 85.
void TestFlickableListWidget::releaseSpeedCoastsAndStops()
{
    // Past the threshold, then 40 pixels more after one sample interval: speed 40, a quarter of it on
    // release.
    drag({QPoint(50, 150), QPoint(50, 130), QPoint(50, 90)}, Flickable::SampleInterval + 20);
    QCOMPARE(m_list->offset(), 40);
    QCOMPARE(m_list->state(), Flickable::AutoScroll);
    QCOMPARE(m_list->speed(), QPoint(0, -10));
    // Cleared here so that only the coasting ticks are recorded, not the offsets from the drag.
    m_list->offsets.clear();

    // Waits until the coast ends; the tick timer decides how long that takes.
    QTRY_COMPARE(m_list->state(), Flickable::Steady);
    // The offset after each tick; the last tick adds nothing, which is why 85 appears twice.
    const QList<int> expected{49, 57, 64, 70, 75, 79, 82, 84, 85, 85};
    QCOMPARE(m_list->offsets, expected);
    // Once the coast is Steady, no timer may keep running.
    QVERIFY(!m_list->isTicking());
}

// The drag goes 200 pixels past the threshold, so the list coasts. A press during the coast stops
// it, and the release after that must neither click the row under the finger nor start the list
// moving again.
void TestFlickableListWidget::pressDuringAutoScrollStopsWithoutClick()
{
    QSignalSpy clicked(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked));
    drag({QPoint(50, 250), QPoint(50, 230), QPoint(50, 30)}, Flickable::SampleInterval + 20);
    QCOMPARE(m_list->state(), Flickable::AutoScroll);

    QTest::mousePress(m_list, Qt::LeftButton, {}, QPoint(50, 100));
    QCOMPARE(m_list->state(), Flickable::Stop);
    // Recorded at the stop, so that any further coasting would show up after the wait.
    const int stoppedAt = m_list->offset();
    QTest::mouseRelease(m_list, Qt::LeftButton, {}, QPoint(50, 100));
    QCOMPARE(m_list->state(), Flickable::Steady);
    QTest::qWait(100); // no click and no further motion
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(m_list->offset(), stoppedAt);
}

// Setting an offset above the end or below zero clamps it to the range 0 to 4700.
void TestFlickableListWidget::offsetsClamp()
{
    // Total height minus the visible height: 5000 - 300.
    const int end = 100 * 50 - 300;
    QCOMPARE(m_list->maxOffset(), end);
    m_list->setScrollOffset(QPoint(0, 100000));
    QCOMPARE(m_list->offset(), end);
    m_list->setScrollOffset(QPoint(0, -30));
    QCOMPARE(m_list->offset(), 0);

    // A list shorter than the widget cannot be scrolled.
    m_delegate->m_rows = 3;
    m_list->updateList();
    drag({QPoint(50, 140), QPoint(50, 100), QPoint(50, 20)});
    QCOMPARE(m_list->offset(), 0);
}

// Columns are the starting offset, the keys pressed, and the expected current row and offset. The
// view scrolls only as far as it must to show the current row: nine Downs end on row 8, whose
// bottom is at 450, so the offset is 450 - 300 = 150. From 1025, row 20 is only half in view, so
// the first key picks row 21.
void TestFlickableListWidget::keysMoveTheCurrentRow_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("offset");

    // Six rows of 50 pixels fill the list; a hundred rows in all.
    QTest::newRow("the first key picks the first row in view") << 0 << QList<int>{Qt::Key_Down} << 0 << 0;
    QTest::newRow("down row by row") << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 2 << 0;
    QTest::newRow("down below the view scrolls it") << 0 << QList<int>(9, Qt::Key_Down) << 8 << 9 * 50 - 300;
    QTest::newRow("up at the top stays") << 0 << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up} << 0 << 0;
    QTest::newRow("page down moves a screenful")
        << 0 << QList<int>{Qt::Key_Down, Qt::Key_PageDown} << 6 << 7 * 50 - 300;
    // End goes to row 99 at offset 4700; Page Up then moves six rows to 93, and the view scrolls
    // up until that row's top, 4650, is the top of the view.
    QTest::newRow("end then page up") << 0 << QList<int>{Qt::Key_End, Qt::Key_PageUp} << 93 << 93 * 50;
    QTest::newRow("home") << 0 << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << 0;
    QTest::newRow("after a scroll the first key starts in view")
        << 1025 << QList<int>{Qt::Key_Down} << 21 << 1025;
    QTest::newRow("a row above the view scrolls it down to the row")
        << 1025 << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up} << 19 << 950;
}

// No row is current until the first key. After the keys, a drag of 200 to 180 to 160 moves the
// list 20 pixels on from the offset the keys left, which shows that the drag starts from that
// offset. The drag is skipped at the end of the list, where it could not move.
void TestFlickableListWidget::keysMoveTheCurrentRow()
{
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(int, row);
    QFETCH(int, offset);
    m_list->setScrollOffset(QPoint(0, start));
    // Both the scroll offset and the offset are set to the start value before any key is pressed.
    m_list->setOffset(m_list->scrollOffset());
    QCOMPARE(m_list->currentRow(), -1);

    for (const int key : keys)
        QTest::keyClick(m_list, Qt::Key(key));
    QCOMPARE(m_list->currentRow(), row);
    QCOMPARE(m_list->offset(), offset);
    QVERIFY(m_list->isKeyboardFocusShown());
    // The next drag starts from where the keys left the list.
    if (offset < m_list->maxOffset()) {
        drag({QPoint(50, 200), QPoint(50, 180), QPoint(50, 160)});
        QCOMPARE(m_list->offset(), offset + 20);
    }
}

// With no current row, Return and Menu do nothing. Two Downs make row 1 current; the first Down
// only picks row 0.
void TestFlickableListWidget::enterTapsAndMenuKeyHolds()
{
    QSignalSpy clicked(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked));
    QSignalSpy clickedAt(m_list, qOverload<uint, QPoint, int>(&FlickableListWidget::simpleClicked));
    QSignalSpy held(m_list, &FlickableListWidget::holdedClick);

    // Nothing is current yet: Enter and the Menu key have no row to act on.
    QTest::keyClick(m_list, Qt::Key_Return);
    QTest::keyClick(m_list, Qt::Key_Menu);
    QCOMPARE(clicked.count(), 0);

    QTest::keyClick(m_list, Qt::Key_Down);
    QTest::keyClick(m_list, Qt::Key_Down);
    QTest::keyClick(m_list, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toUInt(), 1u);
    QCOMPARE(clickedAt.first().at(2).toInt(), 200);
    // Enter held down repeats; it must not open a screen per repeat.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(m_list, &repeat);
    QCOMPARE(clicked.count(), 1);

    // Without holds there is no row menu; with them the Menu key and Shift+F10 act as a hold on the row.
    QTest::keyClick(m_list, Qt::Key_Menu);
    QCOMPARE(held.count(), 0);
    m_list->setHoldEnabled(true);
    QTest::keyClick(m_list, Qt::Key_Menu);
    QTest::keyClick(m_list, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(held.count(), 2);
    QCOMPARE(held.first().at(0).toUInt(), 1u);
    // Without a press position, a key hold gives the centre of row 1's rectangle, which spans the
    // full width and runs from y 50 to 100.
    QCOMPARE(held.first().at(1).toPoint(), QRect(0, 50, 200, 50).center());
    QCOMPARE(clicked.count(), 1);
}

// While loading and while the list is empty, navigation and activation keys change nothing and
// emit nothing, even with holds enabled.
void TestFlickableListWidget::keysOnAnEmptyOrLoadingListDoNothing()
{
    QSignalSpy clicked(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked));
    QSignalSpy held(m_list, &FlickableListWidget::holdedClick);
    m_list->setHoldEnabled(true);
    m_list->setLoading();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Return, Qt::Key_Menu})
        QTest::keyClick(m_list, key);
    QCOMPARE(m_list->currentRow(), -1);
    QCOMPARE(m_list->offset(), 0);

    m_delegate->m_rows = 0;
    m_list->updateList();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Return, Qt::Key_Menu})
        QTest::keyClick(m_list, key);
    QCOMPARE(m_list->currentRow(), -1);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(held.count(), 0);

    // A list that shrinks under the current row keeps a row that exists.
    m_delegate->m_rows = 10;
    m_list->updateList();
    QTest::keyClick(m_list, Qt::Key_End);
    QCOMPARE(m_list->currentRow(), 9);
    m_delegate->m_rows = 4;
    m_list->updateList();
    QCOMPARE(m_list->currentRow(), 3);
    QTest::keyClick(m_list, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toUInt(), 3u);
}

// The window must be active and the list must have the focus before the frame is drawn. After two
// Downs row 1 is current, so x 1 at y 75 (inside row 1, y 50 to 99) shows the frame colour, and
// the same x in row 0 does not.
void TestFlickableListWidget::keyboardFocusIsShownUntilATap()
{
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list));
    m_list->setFocus();
    QTest::keyClick(m_list, Qt::Key_Down);
    QTest::keyClick(m_list, Qt::Key_Down);
    QVERIFY(m_list->isKeyboardFocusShown());
    // The current row is framed.
    const QImage shown = m_list->grab().toImage();
    QCOMPARE(shown.pixelColor(1, 75), FocusFrameColour);
    QVERIFY(shown.pixelColor(1, 25) != FocusFrameColour);

    // A tap at y 220, in row 4, turns off the keyboard frame; the grab checks that row 1's frame
    // is gone from the screen too.
    QTest::mouseClick(m_list, Qt::LeftButton, {}, QPoint(50, 220));
    QVERIFY(!m_list->isKeyboardFocusShown());
    QVERIFY(m_list->grab().toImage().pixelColor(1, 75) != FocusFrameColour);
}

// The saved state holds offset 1200. Restoring it over a list that now has 20 rows keeps 1200
// until the next updateList, which clamps it to 20 * 50 - 300 = 700.
void TestFlickableListWidget::stateRestoreClampsAtNextUpdate()
{
    m_list->setScrollOffset(QPoint(0, 1200));
    // The clone is owned here through unique_ptr; the cast is needed to read the offset stored in
    // the state.
    std::unique_ptr<State> saved(m_list->getState()->clone());
    QCOMPARE(static_cast<FlickableListState *>(saved.get())->offset(), 1200);

    m_delegate->m_rows = 20;
    m_list->setState(saved.get());
    QCOMPARE(m_list->offset(), 1200);
    m_list->updateList();
    QCOMPARE(m_list->offset(), 20 * 50 - 300);
}

// At offset 1025 the view covers 1025 to 1325. repaint paints synchronously, so painted is
// complete when it returns.
void TestFlickableListWidget::paintsOnlyVisibleRows()
{
    m_list->setScrollOffset(QPoint(0, 1025));
    m_delegate->painted.clear();
    m_list->repaint();
    // Rows 20 to 27: the six that fit, the partial one at the top and one more.
    QCOMPARE(m_delegate->painted, (QList<int>{20, 21, 22, 23, 24, 25, 26, 27}));
}

// Expected offsets assume three lines a notch, as wheelScrolls sets. Eight events of 15 add up to
// one notch of 120, so parts of a notch must build up rather than be dropped. When a pixel delta
// is present it is used in place of the angle, which gives 100 + 37.
void TestFlickableListWidget::wheelScrolls_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("expected");

    const int end = 100 * 50 - 300;
    // Three rows of 50 pixels a notch; a notch is 120.
    QTest::newRow("notch down") << false << 0 << QPoint(0, -120) << QPoint() << 1 << 150;
    QTest::newRow("notch up") << false << 1000 << QPoint(0, 120) << QPoint() << 1 << 850;
    QTest::newRow("up at the top") << false << 0 << QPoint(0, 120) << QPoint() << 1 << 0;
    QTest::newRow("down at the end") << false << end - 10 << QPoint(0, -120) << QPoint() << 1 << end;
    QTest::newRow("eighths of a notch add up") << false << 0 << QPoint(0, -15) << QPoint() << 8 << 150;
    QTest::newRow("touchpad pixels") << false << 100 << QPoint(0, -24) << QPoint(0, -37) << 1 << 137;
    // A horizontal wheel does not move a vertical list.
    QTest::newRow("sideways on a vertical list") << false << 0 << QPoint(-120, 0) << QPoint() << 1 << 0;
    QTest::newRow("vertical wheel on a horizontal list")
        << true << 0 << QPoint(0, -120) << QPoint() << 1 << 150;
}

void TestFlickableListWidget::wheelScrolls()
{
    QFETCH(bool, horizontal);
    QFETCH(int, start);
    QFETCH(QPoint, angle);
    QFETCH(QPoint, pixels);
    QFETCH(int, events);
    QFETCH(int, expected);
    // The expected values depend on three lines a notch, so the platform default is overridden
    // here.
    QApplication::setWheelScrollLines(3);
    if (horizontal) {
        m_list->setHorizontal();
        // The width becomes 300, so the horizontal list has the same length in view as the
        // vertical one.
        m_list->resize(300, 200);
    }
    m_list->setScrollOffset(horizontal ? QPoint(start, 0) : QPoint(0, start));
    QCOMPARE(m_list->offset(), start);

    for (int i = 0; i < events; ++i)
        wheel(angle, pixels);
    QCOMPARE(m_list->offset(), expected);
    // A wheel step must not start a coast.
    QCOMPARE(m_list->state(), Flickable::Steady);
    // The next drag starts from where the wheel left the list.
    if (!horizontal) {
        drag({QPoint(50, 200), QPoint(50, 180), QPoint(50, 160)});
        // The drag adds 20 to wherever the wheel left the list; in the down-at-the-end row the sum
        // is clamped to maxOffset.
        QCOMPARE(m_list->offset(), qMin(expected + 20, m_list->maxOffset()));
    }
}

// During a coast, one wheel notch moves the list 150 from where it was, cancels the coast and
// stops its timer.
void TestFlickableListWidget::wheelStopsACoast()
{
    QApplication::setWheelScrollLines(3);
    drag({QPoint(50, 250), QPoint(50, 230), QPoint(50, 30)}, Flickable::SampleInterval + 20);
    QCOMPARE(m_list->state(), Flickable::AutoScroll);
    const int before = m_list->offset();

    wheel(QPoint(0, -120));
    QCOMPARE(m_list->state(), Flickable::Steady);
    QVERIFY(!m_list->isTicking());
    QCOMPARE(m_list->offset(), before + 150);
    QTest::qWait(100); // the coast must not go on
    QCOMPARE(m_list->offset(), before + 150);
}

// While the finger is down, the wheel is ignored. During the hold delay the list stays at offset 0
// in the Pressed state, and the hold still arrives for row 3. During a drag the offset follows
// only the finger: 200 to 180 crosses the threshold, 180 to 150 scrolls 30, and the move to 140
// adds 10.
void TestFlickableListWidget::wheelLeavesTheFingerAlone()
{
    m_list->setHoldEnabled(true);
    QSignalSpy held(m_list, &FlickableListWidget::holdedClick);
    QSignalSpy clicked(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked));

    // During a hold's timer: the hold still comes, for the row under the finger.
    QTest::mousePress(m_list, Qt::LeftButton, {}, QPoint(40, 160));
    wheel(QPoint(0, -120), QPoint(), Qt::LeftButton);
    QCOMPARE(m_list->offset(), 0);
    QCOMPARE(m_list->state(), Flickable::Pressed);
    QVERIFY(held.wait(3000));
    QCOMPARE(held.first().at(0).toUInt(), 3u);
    QTest::mouseRelease(m_list, Qt::LeftButton, {}, QPoint(40, 160));
    // Lets the release's queued events be handled before the next press, so that they do not mix
    // with the drag.
    QCoreApplication::processEvents(); // the lift's replayed tap, which the hold swallows

    // During a drag: the list follows the finger only.
    QTest::mousePress(m_list, Qt::LeftButton, {}, QPoint(50, 200));
    QTest::mouseMove(m_list, QPoint(50, 180));
    QTest::mouseMove(m_list, QPoint(50, 150));
    QCOMPARE(m_list->offset(), 30);
    wheel(QPoint(0, -120), QPoint(), Qt::LeftButton);
    QCOMPARE(m_list->offset(), 30);
    QCOMPARE(m_list->state(), Flickable::ManualScroll);
    QTest::mouseMove(m_list, QPoint(50, 140));
    QCOMPARE(m_list->offset(), 40);
    QTest::mouseRelease(m_list, Qt::LeftButton, {}, QPoint(50, 140));
    QTest::qWait(100); // neither gesture turns into a click
    // Neither the hold's release nor the drag may give a click, and there is still only the one
    // hold.
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(held.count(), 1);
}

QTEST_MAIN(TestFlickableListWidget)
#include "tst_flickablelistwidget.moc"
