#include "windowplacement.h"

#include <QTest>

#include <optional>

// Where a stored window goes on the screens of this run.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fit_data();
    void fit();
};

void TestWindowPlacement::fit_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("expected"); // an invalid rectangle: not placed at all

    const QRect full(0, 0, 1920, 1080);
    const QRect second(1920, 0, 1280, 1024);
    QTest::newRow("inside stays") << QRect(100, 100, 640, 400) << QList{full} << QRect(100, 100, 640, 400);
    QTest::newRow("over the right edge comes back")
        << QRect(1600, 100, 640, 400) << QList{full} << QRect(1280, 100, 640, 400);
    QTest::newRow("above the top comes down")
        << QRect(100, -200, 640, 400) << QList{full} << QRect(100, 0, 640, 400);
    QTest::newRow("larger than the screen shrinks") << QRect(-10, -10, 3000, 2000) << QList{full} << full;
    QTest::newRow("below a panel") << QRect(100, 0, 640, 400) << QList{QRect(0, 30, 1920, 1050)}
                                   << QRect(100, 30, 640, 400);
    QTest::newRow("on the second screen")
        << QRect(2000, 100, 640, 400) << QList{full, second} << QRect(2000, 100, 640, 400);
    QTest::newRow("across two screens goes to the larger part")
        << QRect(1700, 100, 640, 400) << QList{full, second} << QRect(1920, 100, 640, 400);
    QTest::newRow("off every screen") << QRect(5000, 5000, 640, 400) << QList{full, second} << QRect();
    QTest::newRow("a sliver at the edge is off") << QRect(1900, 100, 640, 400) << QList{full} << QRect();
    QTest::newRow("the screen it was on is gone") << QRect(2000, 100, 640, 400) << QList{full} << QRect();
    QTest::newRow("nothing stored") << QRect() << QList{full} << QRect();
    QTest::newRow("no screens") << QRect(100, 100, 640, 400) << QList<QRect>{} << QRect();
}

void TestWindowPlacement::fit()
{
    QFETCH(QRect, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, expected);
    const std::optional<QRect> placed = WindowPlacement::fit(stored, screens);
    QCOMPARE(placed.has_value(), expected.isValid());
    if (placed)
        QCOMPARE(*placed, expected);
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
