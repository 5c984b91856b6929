// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "list.h"
#include "menu.h"
#include "menuitemdelegate.h"

#include <QFont>
#include <QHash>
#include <QPixmap>

class MenuDelegate final : public MenuItemDelegate<List<Menu>, Menu>
{
public:
    static constexpr int RowHeight = 40;

    explicit MenuDelegate(List<Menu> *list);

    int rowHeight() const override { return RowHeight; }
    // The widest icon plus 30 plus the width of the longest title; 0 for an empty menu.
    int preferredWidth() const;
    QFont font() const { return m_font; }

protected:
    void paintItem() override;
    QString itemText(const Menu &item) const override { return item.title(); }
    bool itemMarked(const Menu &item) const override { return item.marked(); }
    void fillSelected(QPainter *painter, const QRect &row) override;

private:
    QPixmap icon(const QString &path) const;

    QFont m_font;
    mutable QHash<QString, QPixmap> m_icons;
};
