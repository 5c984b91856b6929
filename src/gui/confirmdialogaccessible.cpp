// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confirmdialogaccessible.h"

#include "confirmdialog.h"

// The Dialog role given here is replaced by role(), which asks the dialog each time.
ConfirmDialogAccessible::ConfirmDialogAccessible(ConfirmDialog *dialog)
    : QAccessibleWidget(dialog, QAccessible::Dialog)
{
}

ConfirmDialog *ConfirmDialogAccessible::dialog() const
{
    return static_cast<ConfirmDialog *>(widget());
}

QAccessible::Role ConfirmDialogAccessible::role() const
{
    // The destructive flag is fixed at construction, so one dialog always reports the same role.
    return dialog()->isDestructive() ? QAccessible::AlertMessage : QAccessible::Dialog;
}

QString ConfirmDialogAccessible::text(QAccessible::Text type) const
{
    // The name is always the question's text, even when empty, whatever accessible name the widget
    // has; other text types come from the widget.
    if (type == QAccessible::Name)
        return dialog()->text();
    return QAccessibleWidget::text(type);
}

QAccessible::State ConfirmDialogAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Modal follows the dialog's own setting, which its constructor turns on.
    state.modal = dialog()->isModal();
    return state;
}
