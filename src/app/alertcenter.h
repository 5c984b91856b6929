// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include "quote.h"

#include <functional>

class AlertNotifier;
class AlertStore;
class AlertTray;
class AlertWatcher;
class HTTPRequestHandler;
class NetworkController;
class QWidget;

// Ties the price alerts to the running client: the watcher hears every list answer and sends its own
// requests, a fired alert goes to the notifier, the notification's action and the tray bring the window
// back on the instrument, and with "keep watching" on, closing the window while an alert is armed hides
// it to the tray instead of ending the client (minimises it where the desktop shows no tray, so that it can
// still be found).
class AlertCenter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertCenter)

public:
    AlertCenter(AlertStore *store, NetworkController *network, QWidget *window,
                const QString &notificationService, QObject *parent = nullptr);
    ~AlertCenter() override;

    AlertWatcher *watcher() const { return m_watcher; }
    AlertNotifier *notifier() const { return m_notifier; }
    AlertTray *tray() const { return m_tray; }

    // Brings the window up (also from the tray) on the instrument's details.
    void showInstrument(const QString &key);
    void showWindow();
    // Whether the desktop shows tray icons now; the system's answer unless replaced.
    void setTrayProbe(std::function<bool()> probe);

Q_SIGNALS:
    // Closing the window hid it to the tray.
    void hiddenToTray();
    // Closing the window minimised it, as no tray was there to bring it back from.
    void minimizedWhileWatching();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AlertStore *m_store;
    QPointer<QWidget> m_window;
    AlertWatcher *m_watcher = nullptr;
    AlertNotifier *m_notifier = nullptr;
    AlertTray *m_tray = nullptr;
    std::function<bool()> m_trayProbe;
    // The last quote of each fired alert, for an instrument that no list holds any more.
    QHash<QString, Quote> m_firedQuotes;
};
