// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flickcharm.h"

#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>

// The wheel on a text with kinetic finger scrolling (articles, the info page).
class TestFlickCharm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // init sets three lines a notch and fills the browser with 300 lines, and the charm is
    // activated on it; expectations are in lines of the current font.
    void init();
    void cleanup();
    void wheelScrollsByLinesOrPixels_data();
    void wheelScrollsByLinesOrPixels();
    void wheelStopsACoast();
    void wheelDuringADragIsIgnored();

private:
    void wheel(const QPoint &angle, const QPoint &pixels = QPoint(), Qt::MouseButtons buttons = Qt::NoButton);
    // The scroll offset is the vertical scroll bar's value.
    int offset() const { return m_text->verticalScrollBar()->value(); }
    // One line in pixels: a notch is expected to move three of these.
    int line() const { return m_text->fontMetrics().lineSpacing(); }

    QTextBrowser *m_text = nullptr;
    FlickCharm *m_charm = nullptr;
};

// 300 lines in a 300 by 200 browser give a scroll range of more than ten lines, which the final
// check makes sure of.
void TestFlickCharm::init()
{
    QApplication::setWheelScrollLines(3);
    m_text = new QTextBrowser;
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("Line %1 of the article").arg(i);
    m_text->setPlainText(lines.join(QLatin1Char('\n')));
    m_text->resize(300, 200);
    m_charm = new FlickCharm(m_text);
    m_charm->activateOn(m_text);
    m_text->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_text));
    QVERIFY(m_text->verticalScrollBar()->maximum() > 10 * line());
}

void TestFlickCharm::cleanup()
{
    delete m_text;
}

// Sent to the viewport, where the scroll area receives its mouse and wheel events.
void TestFlickCharm::wheel(const QPoint &angle, const QPoint &pixels, Qt::MouseButtons buttons)
{
    QWidget *viewport = m_text->viewport();
    const QPointF at(50, 50);
    QWheelEvent event(at, viewport->mapToGlobal(at), pixels, angle, buttons, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// The expected offset is max(0, lines * line() + extraPixels). From 100, a notch up gives 100 - 3
// lines, and at the top a notch up stays at 0. A touchpad's pixel delta of 37 moves exactly 37
// pixels and the angle is ignored.
void TestFlickCharm::wheelScrollsByLinesOrPixels_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("extraPixels");

    QTest::newRow("notch down") << 0 << QPoint(0, -120) << QPoint() << 3 << 0;
    QTest::newRow("notch up") << 100 << QPoint(0, 120) << QPoint() << -3 << 100;
    QTest::newRow("up at the top") << 0 << QPoint(0, 120) << QPoint() << 0 << 0;
    QTest::newRow("touchpad pixels") << 0 << QPoint(0, -24) << QPoint(0, -37) << 0 << 37;
}

void TestFlickCharm::wheelScrollsByLinesOrPixels()
{
    QFETCH(int, start);
    QFETCH(QPoint, angle);
    QFETCH(QPoint, pixels);
    QFETCH(int, lines);
    QFETCH(int, extraPixels);
    m_text->verticalScrollBar()->setValue(start);

    wheel(angle, pixels);
    // qMax clamps the case where the expected sum would be negative.
    QCOMPARE(offset(), qMax(0, lines * line() + extraPixels));

    // The end stops the wheel as it stops a drag.
    const int end = m_text->verticalScrollBar()->maximum();
    // One pixel short of the end plus a full notch down must stop at the maximum.
    m_text->verticalScrollBar()->setValue(end - 1);
    wheel(QPoint(0, -120));
    QCOMPARE(offset(), end);
}

// The offset starts at 2000 so that there is room to coast in both directions. A press, then moves
// of 8 pixels every 5 ms from y 30 to 190, then a release must start a coast, which the polled
// check confirms. A wheel notch then adds three lines and the coast must not move the text any
// further.
void TestFlickCharm::wheelStopsACoast()
{
    QWidget *viewport = m_text->viewport();
    m_text->verticalScrollBar()->setValue(2000);
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 20));
    // A steady fling: the ticker measures the cursor every 20 ms while the finger moves.
    for (int y = 30; y <= 190; y += 8) {
        // The real cursor is moved as well, since the ticker reads the cursor position rather than
        // the mouse events.
        QCursor::setPos(viewport->mapToGlobal(QPoint(100, y)));
        QTest::mouseMove(viewport, QPoint(100, y));
        QTest::qWait(5);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 190));
    const int released = offset();
    QTRY_VERIFY(offset() != released); // coasting

    const int before = offset();
    wheel(QPoint(0, -120));
    QCOMPARE(offset(), before + 3 * line());
    QTest::qWait(100); // the coast must not go on
    QCOMPARE(offset(), before + 3 * line());
}

// Here every move scrolls: 150 to 100 gives 50. A wheel event that reports the left button held is
// ignored, and the next move adds its 10 pixels as before.
void TestFlickCharm::wheelDuringADragIsIgnored()
{
    QWidget *viewport = m_text->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 150));
    QTest::mouseMove(viewport, QPoint(100, 140));
    QTest::mouseMove(viewport, QPoint(100, 100));
    QCOMPARE(offset(), 50);
    wheel(QPoint(0, -120), QPoint(), Qt::LeftButton);
    QCOMPARE(offset(), 50);
    QTest::mouseMove(viewport, QPoint(100, 90));
    QCOMPARE(offset(), 60);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(100, 90));
}

QTEST_MAIN(TestFlickCharm)
#include "tst_flickcharm.moc"
