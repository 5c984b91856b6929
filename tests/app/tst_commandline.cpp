// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calventoversion.h"
#include "xdisplay.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The client's command line, asked as a user at a terminal asks it: the built executable as its own process,
// with no display to open a window on.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row runs the built executable as its own process with the environment below.
    void initTestCase();
    void answersWithoutStarting_data();
    void answersWithoutStarting();
    void withoutADisplaySaysWhy();
    void qtOptionsReachQt_data();
    void qtOptionsReachQt();

private:
    QProcessEnvironment environment() const;

    // Path of the built client; empty when it has not been built.
    QString m_binary;
    // HOME for every run; answersWithoutStarting checks that it stays empty.
    QTemporaryDir m_home;
};

void TestCommandLine::initTestCase()
{
    m_binary = XDisplay::clientBinary();
    QVERIFY2(!m_binary.isEmpty(), "the calvento executable is not built");
    QVERIFY(m_home.isValid());
}

// No display of any kind: a client that went on to start would end at once for want of one.
QProcessEnvironment TestCommandLine::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these leaves Qt no display and no platform from the environment.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    // Settings and data paths point inside the temporary home, so any file the client writes would
    // show up there.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    // With leak detection on, a leak report would change the exit code and add text to stderr,
    // which the rows compare.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}

void TestCommandLine::answersWithoutStarting_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // out and err hold the expected start of each stream; an empty value means that stream must
    // stay empty.
    const QString version = QStringLiteral("calvento ") + QLatin1String(CalventoVersion) + QLatin1Char('\n');
    const QString usage = QStringLiteral("Usage: calvento [options]\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    // Qt's options and their values are passed over, so --version still answers.
    QTest::newRow("after Qt's options")
        << QStringList{"-platform", "xcb", "-style=fusion", "-reverse", "--version"} << 0 << version
        << QString();
    // -qwindowtitle takes --help as its value, leaving -v to answer.
    QTest::newRow("Qt option's value is not ours")
        << QStringList{"-qwindowtitle", "--help", "-v"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << QString()
                                    << QStringLiteral("calvento: Unknown option 'bogus'.\n\n") + usage;
    // The unknown option is reported even with --version after it.
    QTest::newRow("unknown before --version")
        << QStringList{"--bogus", "--version"} << 1 << QString()
        << QStringLiteral("calvento: Unknown option 'bogus'.\n\n") + usage;
    QTest::newRow("argument") << QStringList{"quotes"} << 1 << QString()
                              << QStringLiteral("calvento: Unexpected argument 'quotes'.\n\n") + usage;
    // A Qt option missing its value is an error like an unknown option.
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << 1 << QString()
        << QStringLiteral("calvento: Missing value after '-platform'.\n\n") + usage;
}

void TestCommandLine::answersWithoutStarting()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess client;
    client.setProcessEnvironment(environment());
    client.start(m_binary, arguments);
    // 20 seconds for a process that should answer and end at once.
    QVERIFY(client.waitForFinished(20000));
    const QString stdOut = QString::fromLocal8Bit(client.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(client.readAllStandardError());
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), exitCode);
    // The help and the usage go on with the description and the options.
    QVERIFY2(stdOut.startsWith(out) && (out.isEmpty() == stdOut.isEmpty()), qPrintable(stdOut));
    QVERIFY2(stdErr.startsWith(err) && (err.isEmpty() == stdErr.isEmpty()), qPrintable(stdErr));
    // Whichever stream carries the usage must list the client's options and Qt's -platform.
    for (const QString &text : {stdOut, stdErr}) {
        if (text.contains(QLatin1String("Usage:"))) {
            QVERIFY(text.contains(QLatin1String("-h, --help")));
            QVERIFY(text.contains(QLatin1String("-v, --version")));
            QVERIFY(text.contains(QLatin1String("-platform")));
        }
    }
    // Nothing was read or written: no settings, no log.
    QCOMPARE(QDir(m_home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), {});
}

void TestCommandLine::withoutADisplaySaysWhy()
{
    QProcess client;
    client.setProcessEnvironment(environment());
    client.start(m_binary, {});
    QVERIFY(client.waitForFinished(20000));
    // Without a display the client may crash or exit with an error; both count as ending.
    QVERIFY(client.exitStatus() == QProcess::CrashExit || client.exitCode() != 0);
    const QString stdErr = QString::fromLocal8Bit(client.readAllStandardError());
    // stderr has to name the client and mention the platform plugin, so the user learns why it
    // ended.
    QVERIFY2(stdErr.contains(QLatin1String("calvento: ")) &&
                 stdErr.contains(QLatin1String("platform plugin"), Qt::CaseInsensitive),
             qPrintable(stdErr));
}

void TestCommandLine::qtOptionsReachQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"};
    QTest::newRow("--platform, -style, -reverse")
        << QStringList{"--platform", "offscreen", "-style", "fusion", "-reverse"};
}

void TestCommandLine::qtOptionsReachQt()
{
    QFETCH(QStringList, arguments);
    // A home of its own, since a client that really starts may write settings, and m_home must
    // stay empty.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));

    QProcess client;
    client.setProcessEnvironment(environment);
    // The client's stderr goes to the test's own, visible when the check fails.
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(m_binary, arguments);
    QVERIFY(client.waitForStarted());
    // Without a display the client ends at once unless Qt took the platform from the command line; a
    // client that runs on is the witness, so this waits for nothing to happen.
    QVERIFY2(!client.waitForFinished(3000),
             qPrintable(QStringLiteral("ended with %1").arg(client.exitCode())));
    // Ended by the test; waiting reaps the process.
    client.kill();
    client.waitForFinished();
}

// The test itself opens no window; only the spawned client needs a platform.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
