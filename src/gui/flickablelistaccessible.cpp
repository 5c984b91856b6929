// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flickablelistaccessible.h"

#include "flickablelistitemaccessible.h"
#include "flickablelistwidget.h"

FlickableListAccessible::FlickableListAccessible(FlickableListWidget *list)
    : QAccessibleWidget(list, list->accessibleListRole()), m_list(list)
{
    // Qt keeps one interface per class the object has been: one made while a subclass was still being
    // constructed outlives its use, and must not keep a list that only tells the newest.
    if (m_list->m_accessible)
        m_list->m_accessible->detach();
    m_list->m_accessible = this;
    m_toldRows = childCount();
}

FlickableListAccessible::~FlickableListAccessible()
{
    if (m_list)
        m_list->m_accessible = nullptr;
    dropRowsFrom(0);
}

QAccessible::Role FlickableListAccessible::role() const
{
    return m_list ? m_list->accessibleListRole() : QAccessible::List;
}

QString FlickableListAccessible::text(QAccessible::Text type) const
{
    QString text = QAccessibleWidget::text(type);
    // A list alone in a popup (a menu, a choice) goes by the popup's name.
    if (text.isEmpty() && type == QAccessible::Name && m_list && m_list->parentWidget() &&
        m_list->parentWidget()->isWindow())
        text = m_list->parentWidget()->accessibleName();
    return text;
}

int FlickableListAccessible::childCount() const
{
    return m_list && !m_list->isLoading() ? m_list->rowCount() : 0;
}

QAccessibleInterface *FlickableListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    auto it = m_rows.constFind(index);
    if (it == m_rows.constEnd()) {
        auto *self = const_cast<FlickableListAccessible *>(this);
        it = m_rows.insert(index, QAccessible::registerAccessibleInterface(new FlickableListItemAccessible(
                                      m_list, index, QAccessible::uniqueId(self))));
    }
    return QAccessible::accessibleInterface(it.value());
}

int FlickableListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *row = dynamic_cast<const FlickableListItemAccessible *>(child);
    return row && row->isValid() && row->parent() == this ? row->row() : -1;
}

QAccessibleInterface *FlickableListAccessible::childAt(int x, int y) const
{
    if (!m_list)
        return nullptr;
    const QPoint local = m_list->mapFromGlobal(QPoint(x, y));
    if (!m_list->rect().contains(local) || m_list->rowHeight() <= 0)
        return nullptr;
    const int along = m_list->isVertical() ? local.y() : local.x();
    return child((m_list->offset() + along) / m_list->rowHeight());
}

QAccessibleInterface *FlickableListAccessible::focusChild() const
{
    if (m_list && m_list->hasFocus() && m_list->currentRow() >= 0)
        return child(m_list->currentRow());
    return nullptr;
}

void FlickableListAccessible::dropRowsFrom(int row)
{
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it.key() >= row) {
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }
}

void FlickableListAccessible::listChanged()
{
    // New prices change the list in place: rows past its new end leave it, new rows join it and rows that
    // show something else now are renamed. (A reorder event would say the same in one, but Qt 6.4 sends it
    // to AT-SPI in a form clients reject.) A screen reader asks back while it is told, so each event may
    // end with this interface detached: nothing is told through it after that.
    if (!m_list)
        return;
    const int rows = childCount();
    QList<QAccessible::Id> leaving;
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (it.key() < rows) {
            ++it;
            continue;
        }
        leaving << it.value();
        it = m_rows.erase(it);
    }
    for (const QAccessible::Id id : std::as_const(leaving)) {
        if (auto *row = static_cast<FlickableListItemAccessible *>(QAccessible::accessibleInterface(id))) {
            row->setLeaving();
            if (m_list) {
                QAccessibleEvent left(row, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&left);
            }
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    for (int row = m_toldRows; row < rows && m_list; ++row) {
        if (QAccessibleInterface *joining = child(row)) {
            QAccessibleEvent joined(joining, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&joined);
        }
    }
    m_toldRows = rows;
    const QList<QAccessible::Id> known = m_rows.values();
    for (const QAccessible::Id id : known) {
        auto *row = static_cast<FlickableListItemAccessible *>(QAccessible::accessibleInterface(id));
        if (m_list && row && row->nameChanged()) {
            QAccessibleEvent renamed(row, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
}

void FlickableListAccessible::currentRowChanged()
{
    if (QAccessibleInterface *current = focusChild()) {
        QAccessibleEvent focus(current, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void FlickableListAccessible::detach()
{
    dropRowsFrom(0);
    m_list = nullptr;
}
