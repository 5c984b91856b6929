// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"

class MenuListWidget;
class QLabel;

// The login tab while an access key is held: ends the login and drops the key.
class LogoutWidget final : public CentralWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LogoutWidget)

public:
    explicit LogoutWidget(QWidget *parent = nullptr);
    ~LogoutWidget() override;

    void refresh() override;

    QLabel *label() const { return m_label; }
    QPushButton *menuButton() const { return m_menuButton; }
    QPushButton *logoutButton() const { return m_logoutButton; }

public Q_SLOTS:
    void slotLogout();

private:
    QLabel *m_label = nullptr;
    QPushButton *m_menuButton = nullptr;
    QPushButton *m_logoutButton = nullptr;
    MenuListWidget *m_menu = nullptr;
};
