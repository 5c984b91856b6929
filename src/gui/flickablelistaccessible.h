// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QHash>

class FlickableListWidget;

// A flickable list as a screen reader sees it: a list (or tab list, or menu) whose rows are its children.
// Rows have no widgets of their own; their interfaces are made when first asked for and kept under stable
// ids until the rows they stand for are gone.
class FlickableListAccessible final : public QAccessibleWidget
{
public:
    explicit FlickableListAccessible(FlickableListWidget *list);
    ~FlickableListAccessible() override;
    FlickableListAccessible(const FlickableListAccessible &) = delete;
    FlickableListAccessible &operator=(const FlickableListAccessible &) = delete;

    FlickableListWidget *list() const { return m_list; }

    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // From the list: new rows or marks (rows arrive and leave as children of the list, and rows that now
    // say something else are renamed), another current row.
    void listChanged();
    void currentRowChanged();
    // The list is going, or a newer interface speaks for it: rows are dropped and the list is not touched
    // again.
    void detach();

private:
    void dropRowsFrom(int row);

    FlickableListWidget *m_list;
    mutable QHash<int, QAccessible::Id> m_rows;
    // How many rows a screen reader was last told of.
    int m_toldRows = 0;
};
