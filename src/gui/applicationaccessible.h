// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleObject>
#include <QList>

class QWidget;

// The application for a screen reader, with every window it shows as a child: Qt's own leaves out popups,
// so menus, choices and questions (all popups here, named the application's children) could not be found
// by walking down from it.
class ApplicationAccessible final : public QAccessibleApplication
{
public:
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *child(int index) const override;

private:
    // The shown windows, the oldest first.
    static QList<QWidget *> windows();
};
