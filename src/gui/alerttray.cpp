// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alerttray.h"

#include "alertstore.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

// The store must outlive the tray: the pause action, the changed connection and update() all read
// it through this pointer, which is never checked for null.
AlertTray::AlertTray(AlertStore *store, QObject *parent) : QObject(parent), m_store(store)
{
    // Made without a parent, because a QMenu is a widget and this object is a plain QObject; the
    // destructor deletes it.
    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("AlertTrayMenu"));
    m_show = m_menu->addAction(tr("tray_show"));
    // Left blank here; update() gives it Pause or Resume from the store's state.
    m_pause = m_menu->addAction(QString());
    m_menu->addSeparator();
    m_quit = m_menu->addAction(tr("tray_quit"));

    // Falls back to the bundled picture when the application has no window icon, so the tray never
    // gets a null icon.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/images/appicon/32.png"));
    m_icon = new QSystemTrayIcon(icon, this);
    m_icon->setContextMenu(m_menu);

    connect(m_show, &QAction::triggered, this, &AlertTray::showRequested);
    connect(m_quit, &QAction::triggered, this, &AlertTray::quitRequested);
    connect(m_pause, &QAction::triggered, this, [this] { m_store->setPaused(!m_store->isPaused()); });
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a single click or a double click shows the window; the context click is left to the
        // menu, and a middle click does nothing.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            Q_EMIT showRequested();
    });
    connect(m_store, &AlertStore::changed, this, &AlertTray::update);
    // Run once so the action's label, the tooltip and the visibility are right before the store
    // first reports a change.
    update();
}

AlertTray::~AlertTray()
{
    delete m_menu;
}

void AlertTray::update()
{
    const int armed = m_store->armedCount();
    const bool paused = m_store->isPaused();
    m_pause->setText(paused ? tr("tray_resume") : tr("tray_pause"));
    m_icon->setToolTip(paused ? tr("tray_paused") : tr("tray_armed").arg(armed));
    // The icon is shown only while at least one alert is armed, paused or not; e.g. 3 armed alerts
    // show it with 3 in the tooltip, and 0 hide it.
    m_icon->setVisible(armed > 0);
}
