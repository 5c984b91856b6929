// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "networkconfiguration.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using Reachability = QNetworkInformation::Reachability;

// Collects what is logged while it lives.
class LogCapture final
{
public:
    LogCapture()
    {
        // s_lines is static because the handler has to be a capture-less lambda to convert to a
        // QtMessageHandler function pointer. Clearing it here drops whatever an earlier capture
        // left behind.
        s_lines.clear();
        // The handler that was installed before is kept so the destructor can put it back. Two
        // captures alive at once would share the one static list.
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { s_lines << text; });
    }
    // Restoring in the destructor ends the capture at scope exit, so later messages go to the
    // earlier handler again.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    // A copy would restore the previous handler a second time when it is destroyed.
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const { return s_lines; }
    // Returns what has been logged so far and empties the list, so a later check sees only lines
    // logged after this point.
    QStringList take()
    {
        const QStringList lines = s_lines;
        s_lines.clear();
        return lines;
    }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Matches the first line a successful open logs. The configuration name is any non-empty quoted
// text. Group 1 captures one of five bearer names, and group 2 captures one of three flag
// combinations.
const QRegularExpression ConfigurationLine(QStringLiteral(
    R"re(^\[Network Configuration\] Use default configuration  "[^"]+" -bearer: )re"
    R"re("(Unknown|Ethernet|Cellular|WLAN|Bluetooth)" (Undefined|Defined|Defined\|Discovered\|Active)$)re"));
const QString DisableLine = QStringLiteral(
    "***DISABLE NETWORK: Fail to open network session: \"The session was aborted by the system\" 3");

// The expected second line after a successful open, where count is the number of active
// configurations.
QString activeLine(int count)
{
    return QStringLiteral("[NetworkConfiguration]Successfully open network session. Active configuration: %1")
        .arg(count);
}

} // namespace

// The network state and its log lines. The backend of this machine decides the start; what it reports
// later is handed to the configuration directly.
class TestNetworkConfiguration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openingNamesTheConfiguration();
    void followsTheNetworkWhileOpen();
    void closedSessionIgnoresTheNetwork();
};

void TestNetworkConfiguration::openingNamesTheConfiguration()
{
    NetworkConfiguration configuration;
    // The capture starts after construction, so only what openSession logs is compared.
    LogCapture log;
    configuration.openSession();
    const QStringList lines = log.lines();
    // The starting state comes from this machine's backend, so both outcomes are accepted. Without
    // a network, exactly one line is logged.
    if (configuration.state() == NetworkConfiguration::NoNetwork) {
        QCOMPARE(lines, QStringList{QStringLiteral("***NO NETWORK: Available Access Points not found")});
        return;
    }
    // With a network there are two lines: the configuration line, then the active-configuration
    // line.
    QCOMPARE(lines.size(), 2);
    const QRegularExpressionMatch match = ConfigurationLine.match(lines.at(0));
    QVERIFY2(match.hasMatch(), qPrintable(lines.at(0)));
    // An active configuration is counted only when the flags say so.
    QCOMPARE(lines.at(1), activeLine(match.captured(2).endsWith(QLatin1String("Active")) ? 1 : 0));
}

void TestNetworkConfiguration::followsTheNetworkWhileOpen()
{
    NetworkConfiguration configuration;
    configuration.openSession();
    // Online after opening makes the state Available before any logging is captured.
    configuration.reachabilityChanged(Reachability::Online);
    QCOMPARE(configuration.state(), int(NetworkConfiguration::Available));

    LogCapture log;
    configuration.reachabilityChanged(Reachability::Disconnected);
    QVERIFY(!configuration.isNetworkAvailable());
    // The second Disconnected repeats the state already reached, and the comparison below allows
    // only one disable line for both calls.
    configuration.reachabilityChanged(Reachability::Disconnected);
    QCOMPARE(log.take(), QStringList{DisableLine});

    // Site counts as available. The new configuration line carries the full flag set, and one
    // active configuration is reported.
    configuration.reachabilityChanged(Reachability::Site);
    QVERIFY(configuration.isNetworkAvailable());
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 2);
    QVERIFY2(ConfigurationLine.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).endsWith(QLatin1String("Defined|Discovered|Active")), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), activeLine(1));

    // Going from Site to Online stays available and must log nothing.
    configuration.reachabilityChanged(Reachability::Online);
    QVERIFY(log.lines().isEmpty());
}

void TestNetworkConfiguration::closedSessionIgnoresTheNetwork()
{
    NetworkConfiguration configuration;
    configuration.openSession();
    LogCapture log;
    configuration.closeSession();
    // A second close on an already closed session adds no line; exactly one "Close network
    // session" is expected.
    configuration.closeSession();
    QCOMPARE(log.take(), QStringList{QStringLiteral("Close network session")});
    // Once closed, a reachability change neither changes the state nor logs anything.
    configuration.reachabilityChanged(Reachability::Online);
    QCOMPARE(configuration.state(), int(NetworkConfiguration::NoNetwork));
    QVERIFY(log.lines().isEmpty());
}

QTEST_GUILESS_MAIN(TestNetworkConfiguration)
#include "tst_networkconfiguration.moc"
