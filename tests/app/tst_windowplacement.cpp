// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"
#include "windowplacement.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Returns an empty array when the file cannot be opened, so a missing fixture fails the contains
// check below instead of passing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates first; true only when every byte was written.
bool writeAll(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

// The window's place in the settings file, and where a stored window goes on the screens of this run.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private:
    // One directory lives as long as the test object, so all rows share this path; each test
    // writes the file afresh before making its Settings.
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("Calvento.conf")); }

private Q_SLOTS:
    void load_data();
    void load();
    void fileOfTheReleasedClientIsWrittenBackUnchanged();
    void resetForgetsThePlace();
    void fit_data();
    void fit();
};

// Invalid expected: the whole stored place is dropped, and maximized reads as false even when the
// file says true (last row).
void TestWindowPlacement::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("expectMaximized");

    QTest::newRow("the window's place")
        << QByteArray("[Window]\nx=-10\ny=20\nwidth=640\nheight=400\nmaximized=true\n")
        << QRect(-10, 20, 640, 400) << true;
    QTest::newRow("a window place with a word for a number is ignored")
        << QByteArray("[Window]\nx=left\ny=20\nwidth=640\nheight=400\nmaximized=false\n") << QRect() << false;
    QTest::newRow("a window place without its height is ignored")
        << QByteArray("[Window]\nx=10\ny=20\nwidth=640\nmaximized=false\n") << QRect() << false;
    QTest::newRow("a window of no width is ignored")
        << QByteArray("[Window]\nx=10\ny=20\nwidth=0\nheight=400\nmaximized=false\n") << QRect() << false;
    QTest::newRow("a garbled maximised flag is ignored")
        << QByteArray("[Window]\nx=10\ny=20\nwidth=640\nheight=400\nmaximized=perhaps\n") << QRect() << false;
    QTest::newRow("far beyond any screen is ignored")
        << QByteArray("[Window]\nx=200000\ny=20\nwidth=640\nheight=400\nmaximized=true\n") << QRect()
        << false;
}

void TestWindowPlacement::load()
{
    QFETCH(QByteArray, file);
    QFETCH(QRect, expected);
    QFETCH(bool, expectMaximized);
    QVERIFY(writeAll(path(), file));
    // ignoreMessage also fails the row if that warning is never printed, so every damaged file
    // must be reported.
    if (!expected.isValid())
        QTest::ignoreMessage(QtWarningMsg,
                             "[Settings : loadWindowGeometry] : Damaged window geometry ignored");
    Settings settings(path());
    const WindowPlacement placement(&settings);
    QCOMPARE(placement.geometry(), expected);
    QCOMPARE(placement.isMaximized(), expectMaximized);
}

void TestWindowPlacement::fileOfTheReleasedClientIsWrittenBackUnchanged()
{
    // CALVENTO_SOURCE_DIR is a string literal joined to the relative path at compile time.
    const QByteArray written =
        readAll(QStringLiteral(CALVENTO_SOURCE_DIR "/tests/common/settings-as-main-writes-it.conf"));
    QVERIFY(written.contains("[Window]"));
    QVERIFY(writeAll(path(), written));
    Settings settings(path());
    const WindowPlacement placement(&settings);
    QCOMPARE(placement.geometry(), QRect(10, 20, 640, 400));
    // saveAll prints this debug line; declaring it keeps the test output free of it.
    QTest::ignoreMessage(QtDebugMsg, "SAVE ALL SETTINGS, SYNC");
    settings.saveAll();
    QCOMPARE(readAll(path()), written);
}

// The placement is made before the reset, so geometry() must reflect a reset that happened
// afterwards; the file must then lack the Window group entirely.
void TestWindowPlacement::resetForgetsThePlace()
{
    QVERIFY(writeAll(path(), "[Window]\nx=1\ny=2\nwidth=300\nheight=200\nmaximized=false\n"));
    Settings settings(path());
    WindowPlacement placement(&settings);
    QTest::ignoreMessage(QtDebugMsg, "SAVE ALL SETTINGS, SYNC");
    settings.reset(true);
    QVERIFY(!placement.geometry().isValid());
    QVERIFY(!QSettings(path(), QSettings::IniFormat).childGroups().contains(QStringLiteral("Window")));
}

// Worked: 1600 + 640 = 2240 passes 1920 by 320, so x becomes 1280; 1700..2340 lies 220 on the
// first screen and 420 on the second, so it moves to x 1920; at x 1900 only 20 pixels show, which
// counts as off.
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
    // A screen rectangle starting at y 30 pushes a window stored at y 0 down to 30.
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
    // has_value must match the validity of expected, so an invalid expected means no placement at
    // all.
    QCOMPARE(placed.has_value(), expected.isValid());
    if (placed)
        QCOMPARE(*placed, expected);
}

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
