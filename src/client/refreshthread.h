// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tab.h"

#include <QMutex>
#include <QThread>

#include <atomic>

class QWaitCondition;

// The one worker thread: while active it re-sends the request of the list tab on screen every interval
// seconds, waiting for each answer before the next interval starts. Its QObject side lives on the GUI
// thread, so refreshRequestFinished() runs there.
class RefreshThread final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RefreshThread)

public:
    // Where the loop is; a loop waiting for a wake-up sends nothing until startRefresh() wakes it.
    enum class Phase { NotStarted, Refreshing, WaitingForInterval, WaitingForWakeUp };

    explicit RefreshThread(QObject *parent = nullptr);
    ~RefreshThread() override;
    static RefreshThread *instance();

    void setSync(QMutex *mutex, QWaitCondition *condition);
    void setTab(Tab tab) { m_tab = tab; }
    Tab getTab() const { return m_tab; }
    void setInterval(int seconds);
    int interval() const { return m_interval; }
    void stop() { m_active = false; }
    bool isActive() const { return m_active; }
    void addSkipWait();
    int skipCount() const;
    Phase phase() const { return m_phase; }
    // Refresh cycles ended, each after its interval wait (or the wake-up that cut it short).
    int completedCycles() const { return m_completedCycles; }
    void wakeAll();
    // Ends the loop for good; for tests and orderly shutdown.
    void shutdown();

public Q_SLOTS:
    void refreshRequestFinished();

protected:
    void run() override;

private:
    bool sendRefreshRequest(Tab tab);

    QMutex *m_mutex = nullptr;
    QWaitCondition *m_condition = nullptr;
    std::atomic<int> m_interval = 30;
    std::atomic<bool> m_active = true;
    std::atomic<Tab> m_tab = Tab::None;
    std::atomic<bool> m_inEventLoop = false;
    std::atomic<bool> m_shutdown = false;
    std::atomic<Phase> m_phase = Phase::NotStarted;
    std::atomic<int> m_completedCycles = 0;
    bool m_wakePending = false; // guarded by *m_mutex
    int m_skipWait = 0;
    mutable QMutex m_skipLock;
};
