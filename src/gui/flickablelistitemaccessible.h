// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class FlickableListWidget;

// One row of a flickable list for a screen reader: named with what the row shows, pressed as a tap and
// given its menu as a hold would.
class FlickableListItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // parent: the list's interface that tells of the row.
    FlickableListItemAccessible(FlickableListWidget *list, int row, QAccessible::Id parent);
    ~FlickableListItemAccessible() override;
    FlickableListItemAccessible(const FlickableListItemAccessible &) = delete;
    FlickableListItemAccessible &operator=(const FlickableListItemAccessible &) = delete;

    int row() const { return m_row; }
    // The row is past the list's end: still valid while its departure is told.
    void setLeaving() { m_leaving = true; }
    // Whether the name changed since it was last asked for this way (or since the row was made).
    bool nameChanged();

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    // Whether the row is an entry to act on, rather than a title, a fact or blank space.
    bool isEntry() const;

    QPointer<FlickableListWidget> m_list;
    int m_row;
    QAccessible::Id m_parent;
    QString m_toldName;
    bool m_leaving = false;
};
