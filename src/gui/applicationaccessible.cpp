// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "applicationaccessible.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

// Rebuilt on every call, so childCount(), indexOfChild() and child() agree only while no window
// opens or closes between the calls.
QList<QWidget *> ApplicationAccessible::windows()
{
    QList<QWidget *> shown;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        const Qt::WindowType type = widget->windowType();
        // Popups pass as windows here; only hidden widgets, the desktop widget and tooltips are
        // left out.
        if (widget->isWindow() && widget->isVisible() && type != Qt::Desktop && type != Qt::ToolTip)
            shown << widget;
    }
    // Qt keeps top-level widgets in no order; window ids grow as windows are made.
    std::sort(shown.begin(), shown.end(),
              [](const QWidget *a, const QWidget *b) { return a->internalWinId() < b->internalWinId(); });
    return shown;
}

int ApplicationAccessible::childCount() const
{
    return int(windows().size());
}

int ApplicationAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    // A widget that is not a shown window gives -1 from indexOf(), as a null or non-widget child
    // does above.
    return int(windows().indexOf(static_cast<QWidget *>(child->object())));
}

QAccessibleInterface *ApplicationAccessible::child(int index) const
{
    const QList<QWidget *> shown = windows();
    if (index < 0 || index >= shown.size())
        return nullptr;
    // An index out of range gives null.
    return QAccessible::queryAccessibleInterface(shown.at(index));
}
