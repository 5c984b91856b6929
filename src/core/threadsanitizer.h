// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QRecursiveMutex>
#include <QWaitCondition>

#if defined(__SANITIZE_THREAD__)
#define CALVENTO_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define CALVENTO_TSAN 1
#endif
#endif

#ifdef CALVENTO_TSAN
#include <sanitizer/tsan_interface.h>
#endif

// Qt as the system ships it is not built for ThreadSanitizer, so the hand-overs that happen inside it (its
// recursive mutex, semaphores, wait conditions and event queue) are invisible to the sanitizer. These mark
// the ones our code relies on; in other builds they cost nothing.

// Everything this thread did before is visible to whoever later calls acceptHandOver() with the same token.
inline void announceHandOver([[maybe_unused]] const void *token)
{
#ifdef CALVENTO_TSAN
    __tsan_release(const_cast<void *>(token));
#endif
}

inline void acceptHandOver([[maybe_unused]] const void *token)
{
#ifdef CALVENTO_TSAN
    __tsan_acquire(const_cast<void *>(token));
#endif
}

// QRecursiveMutex whose locking the sanitizer sees.
class RecursiveMutex
{
public:
    void lock()
    {
        m_mutex.lock();
        acceptHandOver(this);
    }
    bool tryLock(int timeout = 0)
    {
        if (!m_mutex.tryLock(timeout))
            return false;
        acceptHandOver(this);
        return true;
    }
    void unlock()
    {
        announceHandOver(this);
        m_mutex.unlock();
    }

private:
    QRecursiveMutex m_mutex;
};

// QWaitCondition::wait(), which releases and takes the mutex where the sanitizer cannot see it.
inline bool waitVisibly(QWaitCondition &condition, QMutex &mutex,
                        QDeadlineTimer deadline = QDeadlineTimer::Forever)
{
#ifdef CALVENTO_TSAN
    __tsan_mutex_pre_unlock(&mutex, 0);
    __tsan_mutex_post_unlock(&mutex, 0);
#endif
    const bool woken = condition.wait(&mutex, deadline);
#ifdef CALVENTO_TSAN
    __tsan_mutex_pre_lock(&mutex, 0);
    __tsan_mutex_post_lock(&mutex, 0, 0);
#endif
    return woken;
}
