// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class ConfirmDialog;

// A question for a screen reader: a modal dialog named by its question, an alert when its Ok throws data
// away.
class ConfirmDialogAccessible final : public QAccessibleWidget
{
public:
    explicit ConfirmDialogAccessible(ConfirmDialog *dialog);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

private:
    ConfirmDialog *dialog() const;
};
