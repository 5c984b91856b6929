// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"
#include "pricealert.h"

#include <QList>

class AlertHoldMenuListWidget;
class AlertListDelegate;
class AlertStore;
class FlickableListWidget;
class HoldMenuDialog;
class QPushButton;

// The user's price alerts, opened from the settings screen: a tap opens the instrument's details, a hold
// offers Edit, Re-arm and Remove; Back returns to the settings.
class AlertListWidget final : public CentralWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertListWidget)

public:
    explicit AlertListWidget(AlertStore *store, QWidget *parent = nullptr);
    ~AlertListWidget() override;

    void refresh() override;
    QAbstractButton *goBackButton() const override;

    QList<PriceAlert> alerts() const;
    FlickableListWidget *listWidget() const { return m_list; }
    HoldMenuDialog *holdMenu() const { return m_holdMenu; }
    AlertHoldMenuListWidget *holdMenuList() const { return m_holdMenuList; }
    QPushButton *backButton() const { return m_back; }

public Q_SLOTS:
    void handleClick(uint index);
    void handleHold(uint index, QPoint position);
    // Opens the alert dialog on the instrument; returns when it is closed.
    void edit(const QString &key);
    void rightButtonClicked() override;

private:
    AlertStore *m_store;
    FlickableListWidget *m_list = nullptr;
    AlertListDelegate *m_delegate = nullptr;
    HoldMenuDialog *m_holdMenu = nullptr;
    AlertHoldMenuListWidget *m_holdMenuList = nullptr;
    QPushButton *m_back = nullptr;
};
