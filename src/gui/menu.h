// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One entry of a menu: an action number, its translated title, an optional icon, whether a line separates it
// from the entry above, and whether it is the current choice.
class Menu final
{
public:
    Menu() = default;
    Menu(int action, const QString &title, const QString &iconPath = QString(), bool separator = false,
         bool marked = false)
        : m_action(action), m_title(title), m_iconPath(iconPath), m_separator(separator), m_marked(marked)
    {
    }

    int action() const { return m_action; }
    QString title() const { return m_title; }
    QString iconPath() const { return m_iconPath; }
    bool separator() const { return m_separator; }
    bool marked() const { return m_marked; }
    void setMarked(bool marked) { m_marked = marked; }

private:
    int m_action = 0;
    QString m_title;
    QString m_iconPath;
    bool m_separator = false;
    bool m_marked = false;
};
