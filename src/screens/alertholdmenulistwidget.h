// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "holdmenulistwidget.h"

#include <QString>

// The menu of a held alert: Edit, Re-arm (for one that fired), Remove. It acts on the alert that was held,
// by its instrument key, whatever the list does meanwhile.
class AlertHoldMenuListWidget final : public HoldMenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertHoldMenuListWidget)

public:
    enum Action { Edit = 41, Rearm = 42, Remove = 43 };

    explicit AlertHoldMenuListWidget(CentralWidget *screen, QWidget *parent = nullptr);
    ~AlertHoldMenuListWidget() override;

    void rebuild(uint index) override;
    QString heldKey() const { return m_heldKey; }

public Q_SLOTS:
    void handleMenuClick(uint index) override;

Q_SIGNALS:
    void editRequested(const QString &key);

private:
    QString m_heldKey;
};
