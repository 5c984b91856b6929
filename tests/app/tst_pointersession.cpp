// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demoserver.h"
#include "requestrelay.h"
#include "xdisplay.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The client as its own process on a display server, used with a real pointer: XTest presses and
// releases, so that a row menu's popup grabs the pointer as it does for a user. The requests the client
// sends to the public web host (lists and charts, logged out) pass a relay, which tells the test which
// screen opened for which instrument.
class TestPointerSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowMenuLeavesTheNextTapAlone();

private:
    std::unique_ptr<DemoServer> m_server;
    std::unique_ptr<RequestRelay> m_relay;
};

namespace {

// Portrait, so that an instrument's details ask for their small chart, which names the instrument.
constexpr int Width = 480;
constexpr int Height = 800;
// Below the header (35) and the tab bar (60), rows of 50 pixels.
constexpr int ListTop = 95;
constexpr int RowHeight = 50;
constexpr int RowX = 100;

int rowY(int row)
{
    return ListTop + row * RowHeight + RowHeight / 2;
}

// A held row's menu opens at the finger; this place lies inside it, right of its entries' titles, where it
// shows its own grey.
const QPoint MenuProbe(RowX + 190, ListTop + RowHeight + RowHeight / 2 + 1 + 3 * 40 + 3);
const QString MenuGrey = QStringLiteral("#cbcbcb");

} // namespace

void TestPointerSession::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    m_relay = std::make_unique<RequestRelay>(m_server->publicWebPort());
    QVERIFY(m_relay->isListening());
}

void TestPointerSession::rowMenuLeavesTheNextTapAlone()
{
    const QString binary = XDisplay::clientBinary();
    if (binary.isEmpty())
        QSKIP("the calvento executable is not built");
    XDisplay display(QSize(Width, Height));
    if (!display.isValid())
        QSKIP(qPrintable(display.errorString()));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString iniPath = XDisplay::clientSettingsPath(home.path());
    m_server->writeClientSettings(iniPath);
    {
        QSettings settings(iniPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Servers/publicWebHost"), m_relay->authority());
        // The whole screen, at a known place: pointer positions are window positions.
        settings.setValue(QStringLiteral("Window/x"), 0);
        settings.setValue(QStringLiteral("Window/y"), 0);
        settings.setValue(QStringLiteral("Window/width"), Width);
        settings.setValue(QStringLiteral("Window/height"), Height);
        settings.setValue(QStringLiteral("Window/maximized"), false);
    }
    const auto localKeys = [&iniPath] {
        return QSettings(iniPath, QSettings::IniFormat)
            .value(QStringLiteral("QuoteList/localListQuoteKeys"))
            .toStringList();
    };
    const auto listRequests = [this] { return m_relay->count({QStringLiteral("Quote.action?listType=")}); };
    const auto detailsOpened = [this](const QString &key) {
        return m_relay->count({QStringLiteral("IntradayChartServlet"), QStringLiteral("stock=") + key});
    };

    QProcess client;
    client.setProcessEnvironment(display.clientEnvironment(home.path()));
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(binary, {});
    QVERIFY(client.waitForStarted());
    const auto end = qScopeGuard([&] {
        client.terminate();
        if (!client.waitForFinished(10000))
            client.kill();
    });

    // The first start shows the bank's selection, which becomes the local list.
    QTRY_VERIFY_WITH_TIMEOUT(localKeys().size() >= 4, 20000);
    const QStringList keys = localKeys();
    QTest::qWait(500); // the rows reach the screen
    if (display.colourAt(MenuProbe.x(), MenuProbe.y()).isEmpty())
        QSKIP("the screen cannot be read (ImageMagick's import is missing)");
    const auto menuShown = [&display] { return display.colourAt(MenuProbe.x(), MenuProbe.y()) == MenuGrey; };
    QVERIFY(!menuShown());

    // Each way of closing a held row's menu, then a single tap on another row: its details open.
    enum Close { Escape, TapOutside, Choice };
    for (const Close close : {Escape, TapOutside, Choice}) {
        const int requests = listRequests();
        const int opened = detailsOpened(keys.at(2));
        display.press(RowX, rowY(1));
        QTRY_VERIFY_WITH_TIMEOUT(menuShown(), 10000);
        display.release();
        switch (close) {
        case Escape:
            QVERIFY(display.key(QStringLiteral("Escape")));
            break;
        case TapOutside:
            // The status bar, away from the menu and the rows.
            display.click(Width - 100, Height - 11);
            break;
        case Choice:
            // "Move to top", the third entry (after "Trade it" and "News"), one pixel inside the frame.
            display.click(RowX + 50, rowY(1) + 1 + 2 * 40 + 20);
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!menuShown(), 10000);
        display.click(RowX, rowY(2));
        QTRY_VERIFY2_WITH_TIMEOUT(detailsOpened(keys.at(2)) > opened,
                                  qPrintable(QStringLiteral("closing way %1").arg(int(close))), 10000);
        if (close == Choice)
            QTRY_COMPARE_WITH_TIMEOUT(localKeys().mid(0, 3),
                                      (QStringList{keys.at(1), keys.at(0), keys.at(2)}), 10000);
        // Back to the list through its tab, which asks the bank again.
        display.click(46, 35 + 30);
        QTRY_VERIFY_WITH_TIMEOUT(listRequests() > requests, 10000);
        QTest::qWait(500);
    }
}

QTEST_GUILESS_MAIN(TestPointerSession)
#include "tst_pointersession.moc"
