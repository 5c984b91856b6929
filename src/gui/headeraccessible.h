// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class HeaderWidget;

// The banner for a screen reader: a toggle button named after the product that shows or hides the tab bar,
// as a tap on it does.
class HeaderAccessible final : public QAccessibleWidget
{
public:
    explicit HeaderAccessible(HeaderWidget *header);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    HeaderWidget *header() const;
};
