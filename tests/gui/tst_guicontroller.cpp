// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guicontroller.h"
#include "settings.h"

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <QTimer>

class TestGUIController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startTab_data();
    void startTab();
    void closeSavesAllAndExitsWithZero();
};

void TestGUIController::startTab_data()
{
    QTest::addColumn<int>("startTab");
    QTest::addColumn<int>("lastTab");
    QTest::addColumn<int>("expected");
    QTest::newRow("no start tab: the last tab") << 0 << 4 << 4;
    QTest::newRow("a start tab wins") << 2 << 4 << 2;
    QTest::newRow("start on currencies") << 5 << 1 << 5;
}

void TestGUIController::startTab()
{
    QFETCH(int, startTab);
    QFETCH(int, lastTab);
    QFETCH(int, expected);
    Settings::instance()->setStartTab(startTab);
    Settings::instance()->setLastTab(lastTab);
    QCOMPARE(GUIController::startTab(), expected);
}

void TestGUIController::closeSavesAllAndExitsWithZero()
{
    Settings::instance()->setMobileId(QStringLiteral("4711"));
    QTimer::singleShot(0, GUIController::instance(), &GUIController::close);
    QCOMPARE(QApplication::exec(), 0);
    QSettings file(Settings::instance()->fileName(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("General/mobileId")).toString(), QStringLiteral("4711"));
}

QTEST_MAIN(TestGUIController)
#include "tst_guicontroller.moc"
