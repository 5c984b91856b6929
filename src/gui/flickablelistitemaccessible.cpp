// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flickablelistitemaccessible.h"

#include "flickablelistwidget.h"
#include "iitemdelegate.h"

#include <QKeySequence>
#include <QWindow>

// m_toldName starts as the row's text when the interface is made, so the first nameChanged call
// reports a change only if the row shows something else since then.
FlickableListItemAccessible::FlickableListItemAccessible(FlickableListWidget *list, int row,
                                                         QAccessible::Id parent)
    : m_list(list), m_row(row), m_parent(parent), m_toldName(list->rowText(row))
{
}

FlickableListItemAccessible::~FlickableListItemAccessible() = default;

// Reads the current name and records it as told, so each change is reported once and a second call
// with the same text returns false. listChanged on the list's interface calls this for each kept
// row to decide on a NameChanged event.
bool FlickableListItemAccessible::nameChanged()
{
    const QString name = text(QAccessible::Name);
    if (name == m_toldName)
        return false;
    m_toldName = name;
    return true;
}

// A row is valid while its index is below the list's row count. A leaving row stays valid past the
// end so its departure can be sent. Every row is invalid once the list widget is gone and the
// QPointer reads null. Example: after a shrink from 5 rows to 3, row 4 is invalid unless
// setLeaving was called.
bool FlickableListItemAccessible::isValid() const
{
    return m_list && (m_leaving || m_row < m_list->rowCount());
}

// Rows have no object of their own; Qt reaches them only through the id the list's interface
// registered.
QObject *FlickableListItemAccessible::object() const
{
    return nullptr;
}

QWindow *FlickableListItemAccessible::window() const
{
    return m_list ? m_list->window()->windowHandle() : nullptr;
}

QAccessibleInterface *FlickableListItemAccessible::parent() const
{
    // The interface that made the row, never a new one: asking Qt for the list's interface here may make
    // one, which would retire the one a screen reader is being told through at that moment.
    return m_list ? QAccessible::accessibleInterface(m_parent) : nullptr;
}

QAccessibleInterface *FlickableListItemAccessible::child(int) const
{
    return nullptr;
}

int FlickableListItemAccessible::childCount() const
{
    return 0;
}

int FlickableListItemAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *FlickableListItemAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *FlickableListItemAccessible::focusChild() const
{
    return nullptr;
}

// Only the name is given. A leaving row is valid but past the list's end, so rowText's range check
// gives it an empty name.
QString FlickableListItemAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name || !isValid())
        return QString();
    return m_list->rowText(m_row);
}

void FlickableListItemAccessible::setText(QAccessible::Text, const QString &)
{
}

// rowRect is in list coordinates and already shifted by the scroll offset, so only its corner is
// mapped to the screen. Example: with height 40 and offset 100, row 3 starts at local y 20.
QRect FlickableListItemAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect row = m_list->rowRect(m_row);
    return QRect(m_list->mapToGlobal(row.topLeft()), row.size());
}

// Headings, facts and spacers keep fixed roles; entries take the role the list was given, so one
// class serves lists, tabs and menus.
QAccessible::Role FlickableListItemAccessible::role() const
{
    if (!m_list)
        return QAccessible::ListItem;
    switch (m_list->rowKind(m_row)) {
    case IItemDelegate::RowKind::Heading:
        return QAccessible::Heading;
    case IItemDelegate::RowKind::Text:
        return QAccessible::StaticText;
    case IItemDelegate::RowKind::Spacer:
        return QAccessible::Separator;
    case IItemDelegate::RowKind::Item:
        break;
    }
    return m_list->accessibleRowRole();
}

bool FlickableListItemAccessible::isEntry() const
{
    return m_list && m_list->rowKind(m_row) == IItemDelegate::RowKind::Item;
}

QAccessible::State FlickableListItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const bool marked = m_list->delegate() && m_list->delegate()->isMarked(uint(m_row));
    const IItemDelegate::RowKind kind = m_list->rowKind(m_row);
    // Blank space is never a stop; titles and facts are read where the keyboard stops, and never chosen.
    state.focusable = kind != IItemDelegate::RowKind::Spacer;
    state.focused = state.focusable && m_list->hasFocus() && m_list->currentRow() == m_row;
    if (kind == IItemDelegate::RowKind::Item) {
        const QAccessible::Role entryRole = m_list->accessibleRowRole();
        if (entryRole == QAccessible::MenuItem) {
            state.checkable = marked;
            state.checked = marked;
        } else {
            state.selectable = true;
            // A tab is selected when it is the current one; another row when the keyboard is on it or it
            // is the current choice.
            state.selected = marked || (entryRole != QAccessible::PageTab && m_list->currentRow() == m_row);
        }
    }
    // Qualified because the list also inherits Flickable::isEnabled, which tells whether flicking
    // is on, not whether the widget takes input.
    state.disabled = !m_list->QWidget::isEnabled();
    state.invisible = !m_list->isVisible();
    // A row is offscreen when its rectangle lies wholly outside the list's area, even while the
    // list itself is shown.
    state.offscreen = !m_list->rect().intersects(m_list->rowRect(m_row));
    return state;
}

void *FlickableListItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Titles, facts and blank space do nothing when pressed.
    return type == QAccessible::ActionInterface && isEntry() ? static_cast<QAccessibleActionInterface *>(this)
                                                             : nullptr;
}

QStringList FlickableListItemAccessible::actionNames() const
{
    if (!isEntry())
        return {};
    QStringList names{pressAction()};
    // The menu action is offered only when the list opens row menus on a hold.
    if (m_list && m_list->isHoldEnabled())
        names << showMenuAction();
    return names;
}

void FlickableListItemAccessible::doAction(const QString &actionName)
{
    // activateRow and openRowMenu check loading, range, kind and hold themselves, so a refused
    // action or an unknown name does nothing.
    if (!isValid())
        return;
    if (actionName == pressAction())
        m_list->activateRow(m_row);
    else if (actionName == showMenuAction())
        m_list->openRowMenu(m_row);
}

QStringList FlickableListItemAccessible::keyBindingsForAction(const QString &actionName) const
{
    // These match keyPressEvent: Return activates the current row and the Menu key opens its menu;
    // Shift+F10 opens it too but is not listed.
    if (actionName == pressAction())
        return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
    if (actionName == showMenuAction())
        return {QKeySequence(Qt::Key_Menu).toString(QKeySequence::NativeText)};
    return {};
}
