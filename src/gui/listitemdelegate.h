// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellplacement.h"
#include "iitemdelegate.h"

#include <QDebug>
#include <QLinearGradient>
#include <QMutexLocker>
#include <QPainter>

// Row painter over a locked list L of items T (any list with lock(), unlock(), size() and data(int)).
// paint() draws the common row background under the list's lock, then calls paintItem() with the row's item
// in m_item while the lock is still held; subclasses draw their cells there. Subclasses that override paint()
// instead call this one first and lock the list again for their own drawing.
template <typename L, typename T> class ListItemDelegate : public IItemDelegate
{
public:
    explicit ListItemDelegate(L *list = nullptr) : m_list(list) {}

    void setList(L *list) { m_list = list; }
    L *list() const { return m_list; }

    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) override
    {
        m_item = nullptr;
        if (!m_list || m_list->size() == 0)
            return;
        QMutexLocker locker(m_list);
        if (index >= uint(m_list->size())) {
            qCritical() << "List:data():LIST item WAS NULL!";
            return;
        }
        m_item = m_list->data(int(index));
        if (!m_item)
            return;
        m_index = index;
        m_state = state;
        m_painter = painter;
        m_row = row;
        painter->setBrush(Qt::NoBrush);
        painter->setPen(Qt::black);
        if (state & QStyle::State_Selected)
            fillSelected(painter, row);
        painter->save();
        painter->setPen(Qt::lightGray);
        painter->drawLine(row.bottomLeft(), row.bottomRight());
        painter->restore();
        paintItem();
    }

    int rowHeight() const override { return 0; }

    int count() const override
    {
        if (!m_list)
            return 0;
        QMutexLocker locker(m_list);
        return m_list->size();
    }

    QString accessibleText(uint index) const override
    {
        QMutexLocker locker(m_list);
        const T *item = itemAt(index);
        return item ? itemText(*item) : QString();
    }

    bool isMarked(uint index) const override
    {
        QMutexLocker locker(m_list);
        const T *item = itemAt(index);
        return item && itemMarked(*item);
    }

    RowKind rowKind(uint index) const override
    {
        QMutexLocker locker(m_list);
        const T *item = itemAt(index);
        return item ? itemKind(*item) : RowKind::Item;
    }

protected:
    // The row's item for the screen reader's questions; the caller holds the list's lock.
    const T *itemAt(uint index) const
    {
        return m_list && index < uint(m_list->size()) ? m_list->data(int(index)) : nullptr;
    }
    // What the row says to a screen reader, and whether it is the current choice; run with the list locked.
    virtual QString itemText(const T &item) const
    {
        Q_UNUSED(item)
        return QString();
    }
    virtual bool itemMarked(const T &item) const
    {
        Q_UNUSED(item)
        return false;
    }
    virtual RowKind itemKind(const T &item) const
    {
        Q_UNUSED(item)
        return RowKind::Item;
    }

    // Draws the cells of m_item into m_row; runs with the list locked.
    virtual void paintItem() {}

    virtual void fillSelected(QPainter *painter, const QRect &row)
    {
        QLinearGradient gradient(row.topLeft(), row.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(253, 203, 139));
        painter->fillRect(row, gradient);
    }

    L *m_list = nullptr;
    T *m_item = nullptr;
    uint m_index = 0;
    QStyle::State m_state;
    QPainter *m_painter = nullptr;
    QRect m_row;
};
