// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "refreshthread.h"

#include "networkcontroller.h"
#include "settings.h"
#include "threadsanitizer.h"

#include <QDebug>
#include <QMutexLocker>
#include <QWaitCondition>

RefreshThread::RefreshThread(QObject *parent) : QThread(parent)
{
}

RefreshThread::~RefreshThread()
{
    shutdown();
    wait();
}

RefreshThread *RefreshThread::instance()
{
    static auto *thread = new RefreshThread;
    return thread;
}

void RefreshThread::setSync(QMutex *mutex, QWaitCondition *condition)
{
    m_mutex = mutex;
    m_condition = condition;
}

void RefreshThread::setInterval(int seconds)
{
    m_interval = seconds;
    m_active = true;
}

void RefreshThread::addSkipWait()
{
    QMutexLocker locker(&m_skipLock);
    ++m_skipWait;
}

int RefreshThread::skipCount() const
{
    QMutexLocker locker(&m_skipLock);
    return m_skipWait;
}

void RefreshThread::wakeAll()
{
    if (!m_mutex || !m_condition)
        return;
    // The loop holds the mutex only for its short bookkeeping, so this never blocks for long; a wake-up
    // that comes while the loop is busy is remembered instead of lost.
    QMutexLocker locker(m_mutex);
    m_wakePending = true;
    m_condition->wakeAll();
}

void RefreshThread::shutdown()
{
    m_shutdown = true;
    wakeAll();
    exit(0);
}

void RefreshThread::refreshRequestFinished()
{
    if (!m_inEventLoop) {
        qCritical() << "RefreshThread::refreshRequestFinished: Call exit while exec() is not called";
        return;
    }
    {
        // Before exit(): the loop reads the count again as soon as it is released.
        QMutexLocker locker(&m_skipLock);
        if (--m_skipWait < 0) {
            qCritical() << "RefreshThread::refreshRequestFinished(): nSkipWait < 0";
            m_skipWait = 0;
        }
    }
    exit(0);
}

bool RefreshThread::sendRefreshRequest(Tab tab)
{
    auto *controller = NetworkController::instance();
    switch (tab) {
    case Tab::Quotes:
        controller->sendCustomListRequest(true);
        return true;
    case Tab::Movers:
        controller->sendMoversRequest(Settings::instance()->getMoversMarket(), true);
        return true;
    case Tab::Indices:
        controller->sendIndicesRequest(true);
        return true;
    case Tab::Currencies:
        controller->sendCurrenciesRequest(true);
        return true;
    default:
        return false;
    }
}

void RefreshThread::run()
{
    qDebug() << "--- Start RefreshThread ---";
    if (!m_mutex || !m_condition)
        return;
    while (!m_shutdown) {
        QMutexLocker locker(m_mutex);
        if (skipCount() == 0 && !m_active) {
            qDebug() << "RefreshThread::run.Wait due to autorefresh is disabled";
            if (!m_wakePending && !m_shutdown) {
                m_phase = Phase::WaitingForWakeUp;
                waitVisibly(*m_condition, *m_mutex);
            }
            m_phase = Phase::Refreshing;
            m_wakePending = false;
            locker.unlock();
            qDebug() << "RefreshThread::run().After mutext->unlock()";
            continue;
        }
        m_phase = Phase::Refreshing;
        m_wakePending = false;
        qDebug() << "--- REFRESHING ---";
        // Sending and waiting for the answer happen without the mutex, so that startRefresh() on the
        // GUI thread is never held up by a transfer.
        locker.unlock();
        // Set before sending: a request that fails at once (no network) finishes before exec() starts,
        // and the exit it causes must still end that exec().
        m_inEventLoop = true;
        if (sendRefreshRequest(m_tab)) {
            qDebug() << "RefreshThread::run().Before exec()";
            exec();
            qDebug() << "RefreshThread::run().After exec()";
        } else {
            QMutexLocker skipLocker(&m_skipLock);
            m_skipWait = qMax(0, m_skipWait - 1);
        }
        m_inEventLoop = false;
        locker.relock();
        qDebug() << "RefreshThread::run().Before wait (interval*1000)";
        if (!m_wakePending && !m_shutdown) {
            m_phase = Phase::WaitingForInterval;
            waitVisibly(*m_condition, *m_mutex, QDeadlineTimer(qMax(0, int(m_interval)) * 1000));
        }
        m_phase = Phase::Refreshing;
        m_wakePending = false;
        ++m_completedCycles;
        qDebug() << "RefreshThread::run().After wait (interval*1000)";
        locker.unlock();
        qDebug() << "RefreshThread::run().After mutext->unlock()";
    }
}
