// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pricealert.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QDBusPendingCallWatcher;
class QSystemTrayIcon;
class Quote;

// Tells the desktop that an alert fired: through the desktop's notification service
// (org.freedesktop.Notifications), else as the tray icon's message, else in the window's status bar. Its
// default action brings the window up on the instrument. The alert list keeps the record either way.
class AlertNotifier final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertNotifier)

public:
    enum class Channel { Desktop, Tray, Window };

    static constexpr auto DefaultService = "org.freedesktop.Notifications";
    static constexpr auto ApplicationId = "ch.calvento.Calvento";

    // Tests name a service of their own on the session bus.
    explicit AlertNotifier(const QString &service = QLatin1String(DefaultService), QObject *parent = nullptr);
    ~AlertNotifier() override;

    // The tray icon whose message is the first fallback; may be null.
    void setTrayIcon(QSystemTrayIcon *tray);

    static QString summary(const PriceAlert &alert, const Quote &quote);
    static QString body(const PriceAlert &alert, const Quote &quote, bool realTime);

public Q_SLOTS:
    void notify(const PriceAlert &alert, const Quote &quote, bool realTime);

Q_SIGNALS:
    // The user asked to see the instrument: the notification's default action or the tray message.
    void activated(const QString &key);
    // Where the notice went; for Window the text is for the status bar.
    void delivered(AlertNotifier::Channel channel, const QString &text);

private Q_SLOTS:
    void slotActionInvoked(uint id, const QString &action);

private:
    void subscribe();
    void fallBack(const QString &key, const QString &summary, const QString &body);
    void slotNotifyAnswered(QDBusPendingCallWatcher *call, const QString &key, const QString &summary,
                            const QString &body);

    QString m_service;
    QPointer<QSystemTrayIcon> m_tray;
    // Notification id to instrument key; kept after a close, which some services announce before the action.
    QHash<uint, QString> m_shown;
    QString m_trayMessageKey;
    bool m_subscribed = false;
};
