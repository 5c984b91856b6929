// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xdisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

// Runs a private Xvfb display and injects pointer and key input into it through XTest. The
// constructor picks a free display number, starts Xvfb and waits for its socket, then loads libX11
// and libXtst at run time and resolves the needed functions. Any failure leaves a message in
// m_error and m_display null, so the input methods need a successful construction.
// clientEnvironment() points a child process at this display with its own config and data folders.
XDisplay::XDisplay(const QSize &size)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_error = QStringLiteral("Xvfb is not installed");
        return;
    }
    int number = 97;
    // Skips numbers whose lock file exists, from 97 upward; at 140 it stops and uses that number
    // whatever its lock state.
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) && number < 140)
        ++number;
    m_name = QStringLiteral(":%1").arg(number);
    m_server.start(xvfb, {m_name, QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted()) {
        m_error = QStringLiteral("Xvfb did not start");
        return;
    }
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    // Polls every 20 ms for up to ten seconds; if the socket never appears, opening the display
    // fails below and m_error is set.
    for (QDeadlineTimer deadline(10000); !QFile::exists(socket) && !deadline.hasExpired();)
        QThread::msleep(20);

    m_x11.setFileNameAndVersion(QStringLiteral("X11"), 6);
    m_xtst.setFileNameAndVersion(QStringLiteral("Xtst"), 6);
    if (!m_x11.load() || !m_xtst.load()) {
        m_error = QStringLiteral("libX11 or libXtst is missing");
        return;
    }
    m_open = reinterpret_cast<OpenFn>(m_x11.resolve("XOpenDisplay"));
    m_flush = reinterpret_cast<DisplayFn>(m_x11.resolve("XFlush"));
    m_close = reinterpret_cast<DisplayFn>(m_x11.resolve("XCloseDisplay"));
    m_keysym = reinterpret_cast<StringToKeysymFn>(m_x11.resolve("XStringToKeysym"));
    m_keycode = reinterpret_cast<KeysymToKeycodeFn>(m_x11.resolve("XKeysymToKeycode"));
    m_motion = reinterpret_cast<MotionFn>(m_xtst.resolve("XTestFakeMotionEvent"));
    m_button = reinterpret_cast<ButtonFn>(m_xtst.resolve("XTestFakeButtonEvent"));
    m_key = reinterpret_cast<KeyFn>(m_xtst.resolve("XTestFakeKeyEvent"));
    // The display is opened only when all eight functions resolved, so a non-null m_display means
    // every pointer is set.
    if (m_open && m_flush && m_close && m_keysym && m_keycode && m_motion && m_button && m_key)
        m_display = m_open(m_name.toLatin1().constData());
    if (!m_display)
        m_error = QStringLiteral("no XTest on the private display");
}

XDisplay::~XDisplay()
{
    if (m_display)
        m_close(m_display);
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        // Gives the server five seconds to exit after terminate() before killing it.
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
}

QString XDisplay::clientBinary()
{
    // The tests run from build/tests; the client is build/src/calvento.
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/calvento"));
    return QFile::exists(path) ? QDir::cleanPath(path) : QString();
}

QProcessEnvironment XDisplay::clientEnvironment(const QString &home) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Separate XDG folders under home keep the child's settings and data apart from the user's;
    // clientSettingsPath() builds the matching settings file inside.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home).filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Texts and the version message follow the device language.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    return environment;
}

QString XDisplay::clientSettingsPath(const QString &home)
{
    const QString folder = QDir(home).filePath(QStringLiteral("config/Calvento"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("Calvento.conf"));
}

void XDisplay::moveTo(int x, int y)
{
    // Moves the pointer on screen 0 with no delay, then flushes so that the server sees the move
    // at once.
    m_motion(m_display, 0, x, y, 0);
    m_flush(m_display);
}

void XDisplay::button(unsigned int button)
{
    m_button(m_display, button, 1, 0);
    m_button(m_display, button, 0, 0);
    m_flush(m_display);
}

void XDisplay::click(int x, int y)
{
    moveTo(x, y);
    button(1);
}

void XDisplay::press(int x, int y)
{
    moveTo(x, y);
    m_button(m_display, 1, 1, 0);
    m_flush(m_display);
}

void XDisplay::release()
{
    m_button(m_display, 1, 0, 0);
    m_flush(m_display);
}

void XDisplay::wheel(int notches)
{
    // On X, button 4 scrolls up and button 5 down, so wheel(-3) sends three clicks of button 5.
    for (int i = 0; i < qAbs(notches); ++i)
        button(notches > 0 ? 4 : 5);
}

QString XDisplay::colourAt(int x, int y) const
{
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-display"), m_name, QStringLiteral("-window"), QStringLiteral("root"),
                  QStringLiteral("-crop"), QStringLiteral("1x1+%1+%2").arg(x).arg(y),
                  QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("txt:-")});
    if (!import.waitForFinished(10000) || import.exitCode() != 0)
        return {};
    static const QRegularExpression colour(QStringLiteral("#[0-9A-Fa-f]{6}"));
    // Takes the first #rrggbb in the text output and lowercases it; the result is empty when
    // import fails or takes more than ten seconds.
    return colour.match(QString::fromLatin1(import.readAllStandardOutput())).captured().toLower();
}

bool XDisplay::key(const QString &keys)
{
    static const QHash<QString, QString> modifiers{{QStringLiteral("ctrl"), QStringLiteral("Control_L")},
                                                   {QStringLiteral("alt"), QStringLiteral("Alt_L")},
                                                   {QStringLiteral("shift"), QStringLiteral("Shift_L")}};
    QList<unsigned int> codes;
    for (const QString &name : keys.split(QLatin1Char('+'))) {
        // Maps ctrl, alt and shift, in any case, to their left-hand keysyms; other names pass
        // through unchanged, so "ctrl+s" gives Control_L, then s.
        const QString keysym = modifiers.value(name.toLower(), name);
        const unsigned int code = m_keycode(m_display, m_keysym(keysym.toLatin1().constData()));
        // A name with no keycode fails the whole chord before any key is sent.
        if (code == 0)
            return false;
        codes << code;
    }
    for (const unsigned int code : codes)
        m_key(m_display, code, 1, 0);
    // Releases in reverse order of the presses, so the modifiers stay held around the last key.
    for (auto it = codes.crbegin(); it != codes.crend(); ++it)
        m_key(m_display, *it, 0, 0);
    m_flush(m_display);
    return true;
}
