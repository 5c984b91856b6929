// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class AlertStore;
class QAction;
class QMenu;
class QSystemTrayIcon;

// The tray icon shown while an alert is armed: Show Calvento, Pause or Resume alerts, Quit.
class AlertTray final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertTray)

public:
    explicit AlertTray(AlertStore *store, QObject *parent = nullptr);
    ~AlertTray() override;

    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu; }
    QAction *showAction() const { return m_show; }
    QAction *pauseAction() const { return m_pause; }
    QAction *quitAction() const { return m_quit; }

Q_SIGNALS:
    void showRequested();
    void quitRequested();

private:
    void update();

    AlertStore *m_store;
    QMenu *m_menu = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
    QAction *m_show = nullptr;
    QAction *m_pause = nullptr;
    QAction *m_quit = nullptr;
};
