// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "headeraccessible.h"

#include "headerwidget.h"
#include "mainwidget.h"

#include <QCoreApplication>

// The banner is reported as a button; state() makes it checkable, so a screen reader treats it as
// a toggle.
HeaderAccessible::HeaderAccessible(HeaderWidget *header) : QAccessibleWidget(header, QAccessible::Button)
{
}

HeaderWidget *HeaderAccessible::header() const
{
    // The cast holds because the constructor only takes a HeaderWidget.
    return static_cast<HeaderWidget *>(widget());
}

QString HeaderAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        // The name is the fixed product name, so it is not translated.
        return QStringLiteral("Calvento");
    case QAccessible::Description:
        return QCoreApplication::translate("MenuListWidget", "show_hide_tabs");
    default:
        return QAccessibleWidget::text(type);
    }
}

QAccessible::State HeaderAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    // Checked follows whether MainWidget wants the tab bar, not whether it is on screen; with any
    // other parent, the base class decides.
    if (const auto *frame = qobject_cast<const MainWidget *>(header()->parentWidget()))
        state.checked = frame->isTabMenuWanted();
    return state;
}

QStringList HeaderAccessible::actionNames() const
{
    // The toggle action is listed first, ahead of the base class's actions.
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void HeaderAccessible::doAction(const QString &actionName)
{
    // Both the toggle and the press action emit clicked, just as a tap does.
    if (actionName == toggleAction() || actionName == pressAction())
        Q_EMIT header()->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}
