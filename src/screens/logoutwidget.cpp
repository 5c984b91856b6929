// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logoutwidget.h"

#include "credentialholder.h"
#include "cvserverlogin.h"
#include "guicontroller.h"
#include "keyboardnavigator.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QVBoxLayout>

LogoutWidget::LogoutWidget(QWidget *parent) : CentralWidget(parent, false)
{
    setObjectName(QStringLiteral("LogoutWidget"));
    resize(400, 321);
    setWindowTitle(tr("Form"));
    setStyleSheet(QStringLiteral("QLabel\n{\n\tcolor:black;\n}"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *verticalLayout2 = new QVBoxLayout;
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    m_label = new QLabel(tr("logout_header"), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setWordWrap(true);
    m_label->setMargin(5);
    verticalLayout2->addWidget(m_label);
    verticalLayout->addLayout(verticalLayout2);
    // The expanding spacer takes up the free height, keeping the text at the top and the buttons
    // at the bottom.
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_menuButton = new QPushButton(tr("Menu"), this);
    m_menuButton->setObjectName(QStringLiteral("MenuButton"));
    m_logoutButton = new QPushButton(tr("Logout"), this);
    m_logoutButton->setObjectName(QStringLiteral("LogoutButton"));
    horizontalLayout->addWidget(m_menuButton);
    horizontalLayout->addWidget(m_logoutButton);
    verticalLayout->addLayout(horizontalLayout);

    m_menu = new MenuListWidget(this);
    m_menu->addDefaultEntries();
    menuDialog()->setMenuList(m_menu);

    // The keyboard starts on Logout, which a screen reader reads with what a logout means; that text also
    // tells that a user is logged in.
    m_logoutButton->setAccessibleDescription(m_label->text());
    // Marks Logout as the widget that keyboard focus starts on in this screen.
    m_logoutButton->setProperty(KeyboardNavigator::FirstFocusProperty, true);

    connect(m_menuButton, &QPushButton::clicked, this, &CentralWidget::handleMenuButton);
    connect(m_logoutButton, &QPushButton::clicked, this, &LogoutWidget::slotLogout);
}

LogoutWidget::~LogoutWidget() = default;

void LogoutWidget::refresh()
{
}

// The lock covers only the reads: the decision is copied into a bool and the server call happens
// after the scope ends, so the holder's mutex is never held during logout().
void LogoutWidget::slotLogout()
{
    CredentialHolder *holder = CredentialHolder::instance();
    bool serverLogout = false;
    {
        QMutexLocker locker(&holder->mutex());
        // A server logout needs both a user and a password in the holder and a key whose status is
        // KeyFromSlo; in any other case only the local key is removed.
        serverLogout = !holder->user().isEmpty() && !holder->password().isEmpty() &&
                       holder->status() == CredentialHolder::KeyFromSlo;
    }
    if (serverLogout)
        CVServerLogin::instance()->logout();
    // Without the password of this run there is no server session to end, but the key goes all the same.
    Settings::instance()->clearLoginKey();
    // After the key is cleared, the GUI controller is asked for the login tab.
    GUIController::instance()->showWidget(Tab::Login);
}
