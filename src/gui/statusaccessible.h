// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>

class StatusWidget;

// The status bar for a screen reader: named with the texts it shows (real-time or delayed prices, the last
// refresh, the market or page); its labels and the restriction icon are its children.
class StatusAccessible final : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(StatusAccessible)

public:
    explicit StatusAccessible(StatusWidget *status);

    QString text(QAccessible::Text type) const override;

    // The name of the icon that explains the local restriction.
    static QString restrictionName();
};
