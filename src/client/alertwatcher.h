// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pricealert.h"
#include "quote.h"
#include "tab.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class AlertStore;
class AlertWatchRequest;
class HTTPRequestHandler;

// Hands every price that reaches the client to the alerts: the answers of the lists (from either thread,
// read here on the GUI thread) and the watcher's own request for all armed alerts' instruments, sent on
// the GUI thread's event loop every "Alerts/intervalSeconds" while at least one alert is armed and the
// watching is not paused, whatever the window does. With nothing armed there is no timer and no request.
class AlertWatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertWatcher)

public:
    AlertWatcher(AlertStore *store, HTTPRequestHandler *handler, QObject *parent = nullptr);
    ~AlertWatcher() override;

    bool isWatching() const { return m_timer.isActive(); }
    std::chrono::milliseconds interval() const;
    // Tests shorten the interval below what the settings allow; the store's value holds otherwise.
    void setInterval(std::chrono::milliseconds interval);

public Q_SLOTS:
    // Sends the watcher's request now, unless one is still under way or nothing is armed.
    void watchNow();
    // A list tab's answer was read.
    void checkListOfTab(Tab tab);
    void checkQuotes(const QList<Quote> &quotes, bool realTime);

Q_SIGNALS:
    void alertFired(const PriceAlert &alert, const Quote &quote, bool realTime);
    void watchSent(const QStringList &keys);
    // The watcher's own request was answered and its prices checked.
    void watchAnswered(int quotes);
    void watchFailed(const QString &reason);

private:
    void update();

    AlertStore *m_store;
    HTTPRequestHandler *m_handler;
    QTimer m_timer;
    std::chrono::milliseconds m_intervalOverride{0};
    QPointer<AlertWatchRequest> m_pending;
};
