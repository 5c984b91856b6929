// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertcenter.h"

#include "alertinstrument.h"
#include "alertnotifier.h"
#include "alertstore.h"
#include "alerttray.h"
#include "alertwatcher.h"
#include "guicontroller.h"
#include "networkcontroller.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QWidget>

// The tray probe defaults to QSystemTrayIcon::isSystemTrayAvailable and can be replaced through
// setTrayProbe.
AlertCenter::AlertCenter(AlertStore *store, NetworkController *network, QWidget *window,
                         const QString &notificationService, QObject *parent)
    : QObject(parent), m_store(store), m_window(window), m_trayProbe(&QSystemTrayIcon::isSystemTrayAvailable)
{
    m_watcher = new AlertWatcher(store, network->handler(), this);
    m_notifier = new AlertNotifier(notificationService, this);
    m_tray = new AlertTray(store, this);
    m_notifier->setTrayIcon(m_tray->icon());

    // Each answered list is passed to the watcher, which decides whether any alert fires.
    connect(network, &NetworkController::listAnswered, m_watcher, &AlertWatcher::checkListOfTab);
    connect(m_watcher, &AlertWatcher::alertFired, this,
            [this](const PriceAlert &alert, const Quote &quote, bool realTime) {
                // The firing quote is stored before the notification goes out, so an activation of
                // that notification finds it in showInstrument.
                m_firedQuotes.insert(alert.key(), quote);
                m_notifier->notify(alert, quote, realTime);
            });
    connect(m_notifier, &AlertNotifier::activated, this, &AlertCenter::showInstrument);
    connect(m_notifier, &AlertNotifier::delivered, this,
            [](AlertNotifier::Channel channel, const QString &text) {
                if (channel == AlertNotifier::Channel::Window)
                    GUIController::instance()->setStatusWidgetText(text);
            });
    connect(m_tray, &AlertTray::showRequested, this, &AlertCenter::showWindow);
    // The end every other way out takes: aboutToQuit runs the GUI controller's close().
    connect(m_tray, &AlertTray::quitRequested, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // Without a window, no close is intercepted and showWindow does nothing.
    if (m_window)
        m_window->installEventFilter(this);
}

AlertCenter::~AlertCenter() = default;

bool AlertCenter::eventFilter(QObject *watched, QEvent *event)
{
    // Only the window manager's close is spontaneous; Ctrl+Q closes the window itself and ends the client.
    if (watched == m_window && event->type() == QEvent::Close && event->spontaneous() &&
        m_store->keepWatchingWhenClosed() && m_store->armedCount() > 0) {
        // ignore() keeps the window alive. Returning true stops the close event from reaching it.
        event->ignore();
        // A window hidden on a desktop without a tray could only come back through a notification.
        if (m_trayProbe()) {
            m_window->hide();
            Q_EMIT hiddenToTray();
        } else {
            m_window->showMinimized();
            Q_EMIT minimizedWhileWatching();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void AlertCenter::setTrayProbe(std::function<bool()> probe)
{
    m_trayProbe = std::move(probe);
}

void AlertCenter::showWindow()
{
    if (!m_window)
        return;
    // A minimized window must be restored with showNormal; show alone would leave it minimized.
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void AlertCenter::showInstrument(const QString &key)
{
    showWindow();
    // value() returns a default Quote for a key that never fired, and its key will not match. The
    // alert's own quote is then used. If the alert is gone as well, showDetails receives the
    // default quote.
    Quote fallback = m_firedQuotes.value(key);
    if (fallback.key() != key) {
        if (const std::optional<PriceAlert> alert = m_store->alert(key))
            fallback = AlertInstrument::quoteOf(*alert);
    }
    AlertInstrument::showDetails(key, fallback);
}
