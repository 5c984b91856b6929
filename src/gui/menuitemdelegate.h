// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listitemdelegate.h"

// Row painter for menu-like lists: a pressed row is filled with the brand colour instead of a gradient.
template <typename L, typename T> class MenuItemDelegate : public ListItemDelegate<L, T>
{
public:
    using ListItemDelegate<L, T>::ListItemDelegate;

protected:
    void fillSelected(QPainter *painter, const QRect &row) override
    {
        painter->fillRect(row, QColor(253, 203, 139));
    }
};
