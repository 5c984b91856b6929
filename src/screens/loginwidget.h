// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"

class Level3Dialog;
class MenuListWidget;
class QLabel;
class QLineEdit;

// The login tab while no access key is held: user name and password, the level-3 dialog when the bank asks
// for a card code, and the outcome in red.
class LoginWidget final : public CentralWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginWidget)

public:
    explicit LoginWidget(QWidget *parent = nullptr);
    ~LoginWidget() override;

    void layoutButtons() override;
    void refresh() override;

    QPushButton *loginButton() const { return rightButton(); }
    QPushButton *menuButton() const { return leftButton(); }
    QLineEdit *userEdit() const { return m_userEdit; }
    QLineEdit *passwordEdit() const { return m_passwordEdit; }
    QLabel *headerLabel() const { return m_headerLabel; }
    QLabel *footerLabel() const { return m_footerLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    Level3Dialog *level3Dialog() const { return m_level3Dialog; }

public Q_SLOTS:
    void handleLoginButton();
    void slotLoginSuccess();
    void slotLoginFailed(const QString &message);
    void slotAskL3(const QString &l3Location);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setStatus(const QString &text);

    QLineEdit *m_userEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QLabel *m_headerLabel = nullptr;
    QLabel *m_footerLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_userCaption = nullptr;
    QLabel *m_passwordCaption = nullptr;
    Level3Dialog *m_level3Dialog = nullptr;
    MenuListWidget *m_menu = nullptr;
};
