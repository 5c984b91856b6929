// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <functional>

// A screen reader's side of a session test: a private D-Bus session with at-spi2-core's accessibility bus
// and registry on it, and a listener process (tests/common/atspilistener.py, pyatspi) registered for the
// events Orca hears. The client joins with clientEnvironment(); what the listener heard is read as lines
// "event <type> <detail1> <role> <name> <window role> <window name> <description>", tab-separated.
class AtSpiSession final
{
public:
    // display: the X display the bus launcher announces itself on.
    explicit AtSpiSession(const QString &display);
    ~AtSpiSession();
    AtSpiSession(const AtSpiSession &) = delete;
    AtSpiSession &operator=(const AtSpiSession &) = delete;

    // Whether the accessibility bus runs; errorString() says why not.
    bool isValid() const { return m_valid; }
    QString errorString() const { return m_error; }

    // Starts the listener and waits until it is registered; false (see errorString()) when it cannot run.
    bool startListener();
    // The environment given, joined to this bus with Qt's AT-SPI bridge on.
    QProcessEnvironment clientEnvironment(QProcessEnvironment environment) const;

    // Every event line heard so far (read on demand), and their removal.
    QStringList events();
    void clearEvents();
    // Waits until an event line heard from now on (or already heard and not cleared) satisfies test.
    bool waitForEvent(const std::function<bool(const QStringList &fields)> &test, int timeoutMs = 10000);
    // Waits until the listener has written nothing for quietMs: a busy client's events reach it late, and a
    // test that starts before they are through hears the last test's. False when it never went quiet.
    bool waitForQuiet(int quietMs, int timeoutMs);
    // The client's accessible tree as the listener walks it: "depth role name states" lines, tab-separated.
    QStringList tree(int timeoutMs = 20000);

private:
    void readListener();
    static void stop(QProcess &process);

    QTemporaryFile m_config;
    QProcess m_bus;
    QProcess m_launcher;
    QProcess m_listener;
    QString m_address;
    QString m_display;
    QString m_error;
    bool m_valid = false;
    QByteArray m_pending;
    QStringList m_events;
    QStringList m_treeLines;
    // The tree asked for last; lines of an earlier one that came too late are dropped.
    int m_treeNumber = 0;
    bool m_treeCollecting = false;
    bool m_treeDone = false;
};
