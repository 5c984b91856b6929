// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demoserver.h"
#include "xdisplay.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The client as its own process on a display server, used from the keyboard as a desktop user would:
// real X key events through XTest, the settings file as the witness.
class TestDesktopSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keysSwitchTabsAndCtrlQSavesAndEnds();

private:
    std::unique_ptr<DemoServer> m_server;
};

void TestDesktopSession::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
}

void TestDesktopSession::keysSwitchTabsAndCtrlQSavesAndEnds()
{
    const QString binary = XDisplay::clientBinary();
    if (binary.isEmpty())
        QSKIP("the calvento executable is not built");
    XDisplay display;
    if (!display.isValid())
        QSKIP(qPrintable(display.errorString()));

    // A first start: the file has no tab yet, so the start writes the one it shows.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString iniPath = XDisplay::clientSettingsPath(home.path());
    m_server->writeClientSettings(iniPath);
    const auto stored = [&iniPath](const QString &key) {
        return QSettings(iniPath, QSettings::IniFormat).value(key).toString();
    };

    QProcess client;
    client.setProcessEnvironment(display.clientEnvironment(home.path()));
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(binary, {});
    QVERIFY(client.waitForStarted());

    QTRY_COMPARE_WITH_TIMEOUT(stored(QStringLiteral("GUI/lastTab")), QStringLiteral("1"), 20000);
    // Without a window manager the keys go to the window under the pointer.
    display.moveTo(400, 240);
    // The window may still be on its way to the screen: the key is given again until the tab changes.
    QVERIFY(QTest::qWaitFor(
        [&] {
            display.key(QStringLiteral("ctrl+2"));
            return QTest::qWaitFor(
                [&] { return stored(QStringLiteral("GUI/lastTab")) == QLatin1String("2"); }, 500);
        },
        20000));

    QVERIFY(display.key(QStringLiteral("ctrl+q")));
    QVERIFY2(client.waitForFinished(20000), "Ctrl+Q did not end the client");
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
    // The whole settings were saved on the way out, the window's place among them.
    QSettings saved(iniPath, QSettings::IniFormat);
    QVERIFY(saved.contains(QStringLiteral("Sorting/quotesSortAttribute")));
    QCOMPARE(saved.value(QStringLiteral("GUI/lastTab")).toInt(), 2);
    QVERIFY(saved.contains(QStringLiteral("Window/maximized")));
    QVERIFY(saved.value(QStringLiteral("Window/width")).toInt() > 0);
}

QTEST_GUILESS_MAIN(TestDesktopSession)
#include "tst_desktopsession.moc"
