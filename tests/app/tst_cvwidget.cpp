// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cvwidget.h"
#include "settings.h"
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

// The main window's place, kept in the settings from one run to the next.
class TestCVWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsWhereTheLastRunEnded_data();
    void showsWhereTheLastRunEnded();
    void placeSurvivesTheSettingsFile();
};

void TestCVWidget::init()
{
    WindowPlacement::instance()->setGeometry(QRect(), false);
}

void TestCVWidget::showsWhereTheLastRunEnded_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QRect>("expected"); // invalid: maximised as on a first start
    QTest::addColumn<bool>("expectMaximized");

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("first start") << QRect() << false << QRect() << true;
    QTest::newRow("a normal window") << QRect(30, 40, 400, 300) << false << QRect(30, 40, 400, 300) << false;
    QTest::newRow("maximised") << QRect(30, 40, 400, 300) << true << QRect() << true;
    QTest::newRow("partly off the screen") << QRect(screen.right() - 100, 40, 400, 300) << false
                                           << QRect(screen.right() - 399, 40, 400, 300) << false;
    QTest::newRow("off every screen")
        << QRect(screen.right() + 500, 40, 400, 300) << false << QRect() << true;
}

void TestCVWidget::showsWhereTheLastRunEnded()
{
    QFETCH(QRect, stored);
    QFETCH(bool, maximized);
    QFETCH(QRect, expected);
    QFETCH(bool, expectMaximized);
    WindowPlacement::instance()->setGeometry(stored, maximized);

    CVWidget window;
    window.showAtStoredPlace();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.isMaximized(), expectMaximized);
    if (expected.isValid())
        QCOMPARE(window.geometry(), expected);
    if (maximized && stored.isValid())
        QCOMPARE(window.normalGeometry(), stored);
}

void TestCVWidget::placeSurvivesTheSettingsFile()
{
    {
        CVWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(50, 60, 500, 300);
        QTRY_COMPARE(WindowPlacement::instance()->geometry(), QRect(50, 60, 500, 300));
        QVERIFY(!WindowPlacement::instance()->isMaximized());
    }
    // What the end of the run saves, the next run reads.
    QTest::ignoreMessage(QtDebugMsg, "SAVE ALL SETTINGS, SYNC");
    Settings::instance()->saveAll();
    // A second Settings object on the same file reads what is on disk, as the next run would.
    Settings next(Settings::instance()->fileName());
    // Reads the place through that object, not through the shared singleton.
    const WindowPlacement nextPlace(&next);
    QCOMPARE(nextPlace.geometry(), QRect(50, 60, 500, 300));
    QVERIFY(!nextPlace.isMaximized());
    // Reads the INI file directly to check the raw key that was written.
    QSettings file(Settings::instance()->fileName(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Window/width")).toInt(), 500);
}

QTEST_MAIN(TestCVWidget)
#include "tst_cvwidget.moc"
