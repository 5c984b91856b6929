// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atspisession.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

// Tries the known install locations in this order and returns the first that exists; an empty
// string means none was found, which the constructor reports as not installed.
QString findLauncher()
{
    for (const char *path : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                             "/usr/lib/at-spi2/at-spi-bus-launcher"}) {
        if (QFile::exists(QLatin1String(path)))
            return QLatin1String(path);
    }
    return QString();
}

} // namespace

// Steps run in order and each needs the one before: a private bus, its address, the launcher on
// that address, then polling until the accessibility bus answers. On any failure m_error is set
// and m_valid stays false; whatever already started is ended by the destructor.
AtSpiSession::AtSpiSession(const QString &display) : m_display(display)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString send = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
    const QString launcher = findLauncher();
    if (daemon.isEmpty() || send.isEmpty() || launcher.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon, dbus-send or at-spi2-core's bus launcher is not installed");
        return;
    }
    // A session bus of its own, so that no other test's client or listener meets this one. It starts no
    // services on demand: a keyring started so would wait for a password nobody types, so a client's key
    // stays in memory.
    if (!m_config.open()) {
        m_error = QStringLiteral("no room for the bus configuration");
        return;
    }
    // The bus listens on a fresh unix socket under /tmp with EXTERNAL authentication, and the
    // default policy lets any peer send anywhere, eavesdrop and own any name, so the launcher can
    // take its well-known name on this bus.
    m_config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>\n"
                   "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
    // QTemporaryFile keeps the file open, so the text is flushed before dbus-daemon opens the file
    // by name; otherwise it could read an empty or partial configuration.
    m_config.flush();
    // --nofork keeps the daemon as this QProcess's own child so stop() can end it, and
    // --print-address=1 writes the bus address to standard output, which is read below.
    m_bus.start(daemon, {QStringLiteral("--config-file=") + m_config.fileName(), QStringLiteral("--nofork"),
                         QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(10000)) {
        m_error = QStringLiteral("the private D-Bus session did not start");
        return;
    }
    // Only the first line is the address; trimmed() drops its newline before it goes into the
    // launcher's environment and later into clientEnvironment().
    m_address = QString::fromLocal8Bit(m_bus.readLine()).trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    m_launcher.setProcessEnvironment(environment);
    // Standard error goes straight to the test's output; standard output stays in the unread pipe.
    m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // --launch-immediately starts the accessibility bus now rather than on the first request, so
    // the polling below can succeed before any client exists.
    m_launcher.start(launcher, {QStringLiteral("--launch-immediately")});
    if (!m_launcher.waitForStarted()) {
        m_error = QStringLiteral("at-spi-bus-launcher did not start");
        return;
    }
    // The launcher owns org.a11y.Bus once the accessibility bus runs.
    for (QDeadlineTimer deadline(15000); !deadline.hasExpired(); QTest::qWait(100)) {
        QProcess ask;
        ask.setProcessEnvironment(environment);
        ask.start(send, {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                         QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                         QStringLiteral("org.a11y.Bus.GetAddress")});
        if (ask.waitForFinished(5000) && ask.exitCode() == 0 && ask.readAll().contains("unix:")) {
            m_valid = true;
            return;
        }
        if (m_launcher.state() == QProcess::NotRunning)
            break;
    }
    m_error = QStringLiteral("the accessibility bus did not come up");
}

// The listener is first asked over stdin to quit so it can leave on its own. Processes are then
// stopped in reverse start order, because the listener and the launcher both use the bus.
AtSpiSession::~AtSpiSession()
{
    if (m_listener.state() != QProcess::NotRunning)
        m_listener.write("quit\n");
    stop(m_listener);
    stop(m_launcher);
    stop(m_bus);
}

// A 300 ms grace lets a process that is already leaving, such as the listener after "quit", finish
// on its own. After that comes SIGTERM with 5 s, then SIGKILL and waitForFinished's default wait
// of up to 30 s.
void AtSpiSession::stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    if (process.waitForFinished(300))
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// The pyatspi import probe (up to 20 s, exit code 0) separates a missing module from a script
// failure. The listener gets clientEnvironment(), so it joins this session's bus. Its "ready" line
// is taken out of m_events so that tests never see it.
bool AtSpiSession::startListener()
{
    const QString script =
        QDir(QLatin1String(CALVENTO_SOURCE_DIR)).filePath(QStringLiteral("tests/common/atspilistener.py"));
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0) {
        m_error = QStringLiteral("python3-pyatspi is missing (scripts/setup installs it)");
        return false;
    }
    m_listener.setProcessEnvironment(clientEnvironment(QProcessEnvironment::systemEnvironment()));
    m_listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -u makes Python's standard output unbuffered, so each line, including "ready", reaches
    // readListener as soon as it is printed.
    m_listener.start(python, {QStringLiteral("-u"), script});
    if (!m_listener.waitForStarted()) {
        m_error = QStringLiteral("the listener did not start");
        return false;
    }
    // Reads in steps of up to 200 ms until "ready" arrives, the 20 s deadline passes, or the
    // listener exits.
    for (QDeadlineTimer deadline(20000); !deadline.hasExpired();) {
        m_listener.waitForReadyRead(200);
        readListener();
        if (m_events.removeAll(QStringLiteral("ready")) > 0)
            return true;
        if (m_listener.state() == QProcess::NotRunning)
            break;
    }
    m_error = QStringLiteral("the listener did not register");
    return false;
}

// The copy taken by value gets this bus's address and display and turns Qt's AT-SPI bridge on. Any
// inherited AT_SPI_BUS_ADDRESS is removed so the client does not reach an accessibility bus other
// than this session's.
QProcessEnvironment AtSpiSession::clientEnvironment(QProcessEnvironment environment) const
{
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    // Qt's bridge holds a copy of each key event until the registry answers for it, and the key that quits
    // leaves its copies behind: a leak inside Qt that would hide any of ours. The client's leaks are checked
    // where it runs without the bridge.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Only an existing ASAN_OPTIONS is extended: for example "abort_on_error=1" becomes
    // "abort_on_error=1:detect_leaks=0". When the variable is unset, nothing is added.
    if (!sanitizer.isEmpty())
        environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + QStringLiteral(":detect_leaks=0"));
    return environment;
}

// Output is gathered in m_pending and cut into complete lines. A trailing partial line waits there
// for its newline. Tree lines are collected only while a begin marker matching m_treeNumber is
// open, and every other line becomes an event.
void AtSpiSession::readListener()
{
    m_pending += m_listener.readAllStandardOutput();
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QString line = QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
        const QString current = QString::number(m_treeNumber);
        if (line.startsWith(QLatin1String("tree-begin\t"))) {
            // mid(11) skips "tree-begin" and its tab. With m_treeNumber 3, "tree-begin\t3" opens
            // collection, while a late "tree-begin\t2" closes it, so that tree's lines are
            // dropped.
            m_treeCollecting = line.mid(11) == current;
        } else if (line.startsWith(QLatin1String("tree-end\t"))) {
            // An end marker counts only for the tree being collected, so a stale tree's end cannot
            // finish tree().
            if (m_treeCollecting)
                m_treeDone = true;
            m_treeCollecting = false;
        } else if (line.startsWith(QLatin1String("tree\t"))) {
            if (m_treeCollecting)
                m_treeLines << line.mid(5);
        } else {
            m_events << line;
        }
    }
}

QStringList AtSpiSession::events()
{
    // Reading first makes lines that are still in the pipe part of the result.
    readListener();
    return m_events;
}

void AtSpiSession::clearEvents()
{
    // Reading first also clears lines the listener wrote before this call, so they cannot show up
    // afterwards as new events.
    readListener();
    m_events.clear();
}

// seen indexes m_events so each line is tested once across passes. Only lines whose first field is
// "event" reach test, without that field: "event\tfocus:\t1\t..." gives test {"focus:", "1", ...}.
// Lines read just before the deadline check are still tested.
bool AtSpiSession::waitForEvent(const std::function<bool(const QStringList &)> &test, int timeoutMs)
{
    qsizetype seen = 0;
    for (QDeadlineTimer deadline(timeoutMs);;) {
        readListener();
        for (; seen < m_events.size(); ++seen) {
            const QStringList fields = m_events.at(seen).split(QLatin1Char('\t'));
            if (fields.value(0) == QLatin1String("event") && test(fields.mid(1)))
                return true;
        }
        if (deadline.hasExpired() || m_listener.state() == QProcess::NotRunning)
            return false;
        // qWait keeps the event loop running, so a client living in this process can still act and
        // emit events.
        QTest::qWait(20);
    }
}

// Any change in buffered bytes plus event count restarts the quiet timer. It returns true once
// quietMs pass with no change, and false when timeoutMs pass first or the listener exits.
bool AtSpiSession::waitForQuiet(int quietMs, int timeoutMs)
{
    QElapsedTimer quiet;
    quiet.start();
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired();) {
        const qsizetype before = m_pending.size() + m_events.size();
        readListener();
        if (m_pending.size() + m_events.size() != before)
            quiet.restart();
        else if (quiet.hasExpired(quietMs))
            return true;
        if (m_listener.state() == QProcess::NotRunning)
            return false;
        QTest::qWait(50);
    }
    return false;
}

// Earlier output is read first so it goes to events, not to this tree. Each request gets a new
// number so late lines of older trees are ignored. On timeout the lines gathered so far are
// returned, which may be partial or empty.
QStringList AtSpiSession::tree(int timeoutMs)
{
    readListener();
    m_treeLines.clear();
    m_treeDone = false;
    m_treeCollecting = false;
    m_listener.write("tree " + QByteArray::number(++m_treeNumber) + '\n');
    for (QDeadlineTimer deadline(timeoutMs); !m_treeDone && !deadline.hasExpired();) {
        m_listener.waitForReadyRead(100);
        readListener();
    }
    return m_treeLines;
}
