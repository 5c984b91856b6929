// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "threadsanitizer.h"

#include <QDebug>
#include <QList>

#include <atomic>
#include <memory>
#include <utility>

// An owning list of items shared between the thread that fills it and the GUI thread that reads it. Every
// operation takes the list's own recursive lock; lock()/unlock() (or QMutexLocker on the list) make several
// steps one. Never call a data provider operation while holding a list's lock: the provider's lock comes
// first.
template <typename T> class List
{
public:
    List() : m_lock(std::make_unique<RecursiveMutex>()) {}
    List(const List &) = delete;
    List &operator=(const List &) = delete;
    ~List();

    void lock() const
    {
        m_lock->lock();
        ++m_lockDepth;
    }
    // Takes the lock only when it is free (or already held by this thread).
    bool tryLock() const
    {
        if (!m_lock->tryLock())
            return false;
        ++m_lockDepth;
        return true;
    }
    void unlock() const
    {
        --m_lockDepth;
        m_lock->unlock();
    }

    int size() const
    {
        Guard guard(this);
        return m_items.size();
    }

    // Null (and a debug line) for an index outside the list; from the sorted view while it is active.
    T *data(int index) const
    {
        Guard guard(this);
        return at(index);
    }

    // The list takes ownership.
    void append(T *item)
    {
        Guard guard(this);
        m_items.append(item);
        // The sorted view always has every item, so that an indexed read never runs past it before the next
        // sort.
        if (m_sorted)
            m_sortedItems.append(item);
    }
    void insert(int index, T *item)
    {
        Guard guard(this);
        m_items.insert(qBound(0, index, int(m_items.size())), item);
        if (m_sorted)
            m_sortedItems.append(item);
    }
    // Gives the item at index in the items order back to the caller; null when out of range.
    T *take(int index)
    {
        Guard guard(this);
        if (index < 0 || index >= m_items.size())
            return nullptr;
        T *item = m_items.takeAt(index);
        m_sortedItems.removeOne(item);
        return item;
    }
    void remove(int index) { delete take(index); }
    // Moves an item within the items order (the user's order of the local list).
    void move(int from, int to)
    {
        Guard guard(this);
        if (from < 0 || from >= m_items.size() || to < 0 || to >= m_items.size())
            return;
        m_items.move(from, to);
    }
    // Hands every item back to the caller and empties the list.
    QList<T *> takeAll()
    {
        Guard guard(this);
        QList<T *> items = std::exchange(m_items, {});
        m_sortedItems.clear();
        return items;
    }
    // Deletes every item.
    void clear()
    {
        Guard guard(this);
        qDeleteAll(m_items);
        m_items.clear();
        m_sortedItems.clear();
    }

    // True while another thread holds the lock, or when the list was discarded; never blocks.
    bool testHasLock() const
    {
        if (m_deleted) {
            qDebug("List.testHasLock(): deleted");
            return true;
        }
        if (!m_lock->tryLock())
            return true;
        m_lock->unlock();
        return false;
    }

    // Copies the item at index (as data() finds it) into target; false, target unchanged, when out of range.
    bool copyDataTo(int index, T &target) const
    {
        Guard guard(this);
        if (index < 0 || index >= m_items.size()) {
            qCritical("Lost::copyDataTo():Index is out of bound (ex: the list size is changed)");
            return false;
        }
        target = *at(index);
        return true;
    }

    void setDeleted() { m_deleted = true; }
    bool isDeleted() const { return m_deleted; }
    bool isSorted() const
    {
        Guard guard(this);
        return m_sorted;
    }

protected:
    struct Guard
    {
        explicit Guard(const List *list) : m_list(list) { m_list->lock(); }
        ~Guard() { m_list->unlock(); }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        const List *m_list;
    };

    // Caller holds the lock.
    T *at(int index) const
    {
        if (index < 0 || index >= m_items.size()) {
            qDebug("List:data():LIST item WAS NULL!");
            return nullptr;
        }
        return m_sorted ? m_sortedItems.at(index) : m_items.at(index);
    }

    std::unique_ptr<RecursiveMutex> m_lock;
    QList<T *> m_items;
    QList<T *> m_sortedItems; // owns nothing
    bool m_sorted = false;
    mutable int m_lockDepth = 0;
    std::atomic<bool> m_deleted = false;
};

template <typename T> List<T>::~List()
{
    if (m_deleted) {
        qDebug("List.destructor(): Delete a list which was deleted before");
    } else {
        qDebug("List.destructor():");
        // Wait for whoever still holds the lock before the mutex goes away.
        m_lock->lock();
        std::unique_ptr<RecursiveMutex> lock = std::move(m_lock);
        lock->unlock();
    }
    // The list owns its items either way.
    qDeleteAll(m_items);
}
