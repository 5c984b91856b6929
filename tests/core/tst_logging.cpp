// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace {

// Set in the child's environment; main then runs runFatalChild instead of the tests.
constexpr auto s_fatalChild = "CALVENTO_LOGGING_FATAL_CHILD";

// Empty when the file cannot be opened, so a missing file compares as an empty log.
QByteArray logFileContents()
{
    QFile file(Logging::logFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prints and flushes the log path first, since qFatal ends the process before anything after it
// could run; the return is never reached.
int runFatalChild()
{
    std::printf("%s\n", qPrintable(Logging::logFilePath()));
    std::fflush(stdout);
    installFileLog();
    qDebug("before the end");
    qFatal("the end");
    return 0;
}

} // namespace

class TestLogging final : public QObject
{
    Q_OBJECT

private:
    // The handler QtTest installed, kept so each test can put it back.
    QtMessageHandler m_testHandler = nullptr;

private Q_SLOTS:
    void init()
    {
        // Installing null returns the current handler; installing it again at once reads it
        // without changing it.
        m_testHandler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(m_testHandler);
    }

    // Put back after every test, so a handler installed by one test catches no messages of the
    // next and ignoreMessage keeps working.
    void cleanup() { qInstallMessageHandler(m_testHandler); }

    // Runs first: the file handler has not written yet in this process.
    void discardingHandlerCreatesNoFile()
    {
        QFile::remove(Logging::logFilePath());
        // installIgnoreAllLog announces itself through the handler still in place before it takes
        // over.
        QTest::ignoreMessage(QtDebugMsg, "IgnoreAllLog");
        installIgnoreAllLog();
        qDebug("dropped");
        qCritical("dropped too");
        // Messages dropped by this handler never open the log file.
        QVERIFY(!QFile::exists(Logging::logFilePath()));
    }

    void fileHandlerTruncatesOnceThenAppends()
    {
        // The folder is made so a file from an earlier run can be placed there.
        QDir().mkpath(QFileInfo(Logging::logFilePath()).absolutePath());
        {
            QFile previousRun(Logging::logFilePath());
            QVERIFY(previousRun.open(QIODevice::WriteOnly));
            previousRun.write("[DEBUG]a line of the previous run\n");
        }
        const QByteArray announce =
            "Debug message is log to file  \"" + Logging::logFilePath().toUtf8() + '"';
        // installFileLog announces the file path through QtTest's handler before replacing it.
        QTest::ignoreMessage(QtDebugMsg, announce.constData());
        installFileLog();
        qDebug("SAVE ALL SETTINGS, SYNC");
        qWarning("a warning is formatted and dropped");
        qCritical() << "critical" << QStringLiteral("text") << 42;
        // QtTest's handler is back before the file is read, so the comparison's own messages stay
        // out of the file.
        qInstallMessageHandler(m_testHandler);

        // The previous run's line is gone, so the file was truncated; the warning is missing, and
        // qCritical's stream output keeps the quotes around the QString.
        QCOMPARE(logFileContents(), QByteArray("[DEBUG]SAVE ALL SETTINGS, SYNC\n"
                                               "[CRITICAL]critical \"text\" 42\n"));
    }

    void linesFromTwoThreadsNeverInterleave()
    {
        // The file already holds lines of the earlier test; the handler appends, so only what
        // follows them is checked.
        const QByteArray before = logFileContents();
        const QString line = QString(200, QLatin1Char('x'));
        auto writer = [&line](char tag) {
            for (int i = 0; i < 200; ++i)
                Logging::fileMessageHandler(QtDebugMsg, QMessageLogContext(), QLatin1Char(tag) + line);
        };
        QThread *other = QThread::create(writer, 'b');
        other->start();
        writer('a');
        QVERIFY(other->wait(60000));
        delete other;

        const QList<QByteArray> lines = logFileContents().mid(before.size()).split('\n');
        // 400 lines plus the empty piece after the last newline.
        QCOMPARE(lines.size(), 401);
        // Each line must be whole and carry a single tag; a write broken by the other thread would
        // match neither form.
        for (qsizetype i = 0; i < 400; ++i)
            QVERIFY(lines.at(i) == "[DEBUG]a" + line.toLatin1() ||
                    lines.at(i) == "[DEBUG]b" + line.toLatin1());
    }

    void fatalMessageIsWrittenBeforeTheProcessEnds()
    {
        QTemporaryDir dataHome;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(s_fatalChild), QStringLiteral("1"));
        // The child's log path then lies inside this temporary folder, which the check on the
        // printed path confirms.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        // qFatal aborts the child, so it ends with a crash exit, not a normal one.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QString path = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        QVERIFY(path.startsWith(dataHome.path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Both lines, the fatal one included, reached the file before the process ended.
        QCOMPARE(file.readAll(), QByteArray("[DEBUG]before the end\n[FATAL]the end\n"));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(s_fatalChild))
        return runFatalChild();
    TestLogging test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logging.moc"
