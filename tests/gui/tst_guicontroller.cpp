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

// When the start tab is None the last tab is used; any other start tab takes precedence over the
// last tab.
void TestGUIController::startTab_data()
{
    QTest::addColumn<Tab>("startTab");
    QTest::addColumn<Tab>("lastTab");
    QTest::addColumn<Tab>("expected");
    QTest::newRow("no start tab: the last tab") << Tab::None << Tab::Indices << Tab::Indices;
    QTest::newRow("a start tab wins") << Tab::News << Tab::Indices << Tab::News;
    QTest::newRow("start on currencies") << Tab::Currencies << Tab::Quotes << Tab::Currencies;
}

// Both values are written to the shared Settings instance before GUIController::startTab reads
// them.
void TestGUIController::startTab()
{
    QFETCH(Tab, startTab);
    QFETCH(Tab, lastTab);
    QFETCH(Tab, expected);
    Settings::instance()->setStartTab(startTab);
    Settings::instance()->setLastTab(lastTab);
    QCOMPARE(GUIController::startTab(), expected);
}

// close is queued to run once exec starts its event loop. exec must return 0, and the settings
// file, read back as INI, must hold the mobile id under General.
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
