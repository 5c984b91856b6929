// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertnotifier.h"

#include "quote.h"

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QSystemTrayIcon>
#include <QVariantMap>

namespace {

// These are the object path and interface of the freedesktop notification service; only the bus
// service name comes from the constructor.
const QString s_path = QStringLiteral("/org/freedesktop/Notifications");
const QString s_interface = QStringLiteral("org.freedesktop.Notifications");
const QString s_defaultAction = QStringLiteral("default");
// A service that does not answer in this time counts as none.
constexpr int NotifyTimeoutMs = 5000;

} // namespace

// The notification service's signals as Qt signals, so that the action reaches a typed connection.
class NotificationService final : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    // QDBusAbstractInterface takes the interface name as a C string, hence the Latin-1 conversion.
    NotificationService(const QString &service, QObject *parent)
        : QDBusAbstractInterface(service, s_path, s_interface.toLatin1().constData(),
                                 QDBusConnection::sessionBus(), parent)
    {
    }

Q_SIGNALS:
    // The signal name has to match the bus signal's member name exactly, because the interface
    // relays bus signals to Qt signals of the same name.
    void ActionInvoked(uint id, const QString &actionKey);
};

AlertNotifier::AlertNotifier(const QString &service, QObject *parent) : QObject(parent), m_service(service)
{
}

// The flag makes this run only once. The interface object is parented to the notifier, so it lives
// exactly as long as the notifier does.
void AlertNotifier::subscribe()
{
    if (m_subscribed)
        return;
    m_subscribed = true;
    auto *service = new NotificationService(m_service, this);
    connect(service, &NotificationService::ActionInvoked, this, &AlertNotifier::slotActionInvoked);
}

AlertNotifier::~AlertNotifier() = default;

// The old icon is disconnected so its clicks stop reaching us. The lambda reads m_trayMessageKey
// at click time, so a click reports the key of the most recent tray message.
void AlertNotifier::setTrayIcon(QSystemTrayIcon *tray)
{
    if (m_tray)
        disconnect(m_tray, nullptr, this, nullptr);
    m_tray = tray;
    if (m_tray) {
        connect(m_tray, &QSystemTrayIcon::messageClicked, this, [this] {
            if (!m_trayMessageKey.isEmpty())
                Q_EMIT activated(m_trayMessageKey);
        });
    }
}

// The quote's symbol wins, and the alert's symbol is used when the quote's is empty. Rises and
// falls quote the fired price, while a percent move quotes the quote's trimmed change. Condition
// None gives just the symbol.
QString AlertNotifier::summary(const PriceAlert &alert, const Quote &quote)
{
    const QString symbol = quote.symbol().isEmpty() ? alert.symbol() : quote.symbol();
    switch (alert.firedCondition()) {
    case PriceAlert::Condition::RoseTo:
        return tr("alert_rose_to").arg(symbol, alert.firedPrice());
    case PriceAlert::Condition::FellTo:
        return tr("alert_fell_to").arg(symbol, alert.firedPrice());
    case PriceAlert::Condition::MovedPercent:
        return tr("alert_moved").arg(symbol, quote.lastChangePercent().trimmed());
    case PriceAlert::Condition::None:
        break;
    }
    return symbol;
}

// The body has three lines: the name, a price line, and the real-time or delayed note. Most fields
// prefer the quote and fall back to the alert, but the price prefers the alert's fired price over
// the quote's last price.
QString AlertNotifier::body(const PriceAlert &alert, const Quote &quote, bool realTime)
{
    const QString name = quote.name().isEmpty() ? alert.name() : quote.name();
    const QString currency = quote.currency().isEmpty() ? alert.currency() : quote.currency();
    const QString time = quote.lastTime().isEmpty()
                             ? alert.firedAt().time().toString(QStringLiteral("HH:mm:ss"))
                             : quote.lastTime();
    const QString price = alert.firedPrice().isEmpty() ? quote.last() : alert.firedPrice();
    return name + QLatin1Char('\n') +
           tr("alert_body")
               .arg(price, currency, quote.lastChange(), quote.lastChangePercent().trimmed(), time) +
           QLatin1Char('\n') + (realTime ? tr("alert_real_time") : tr("alert_delayed"));
}

void AlertNotifier::notify(const PriceAlert &alert, const Quote &quote, bool realTime)
{
    // The bus is reached only once an alert fires: a client without alerts never connects to it.
    subscribe();
    const QString key = alert.key();
    const QString title = summary(alert, quote);
    const QString text = body(alert, quote, realTime);

    // The Notify arguments follow the freedesktop order: app name, replaces-id 0 (a new
    // notification), icon, summary, body, actions as key/label pairs, hints, and expire timeout -1
    // (the server's default).
    QDBusMessage message =
        QDBusMessage::createMethodCall(m_service, s_path, s_interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(ApplicationId));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-calvento.price-alert"));
    // Bodies may be read as markup; the instrument's name is text.
    message << QStringLiteral("Calvento") << uint(0) << QString::fromLatin1(ApplicationId) << title
            << text.toHtmlEscaped() << QStringList{s_defaultAction, tr("alert_show")} << hints << int(-1);
    // The call is asynchronous with a timeout, so a missing or hung service ends up as an error
    // reply that falls back to the tray or the window.
    const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(message, NotifyTimeoutMs);
    auto *watcher = new QDBusPendingCallWatcher(pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key, title, text](QDBusPendingCallWatcher *call) {
                slotNotifyAnswered(call, key, title, text);
            });
}

void AlertNotifier::slotNotifyAnswered(QDBusPendingCallWatcher *call, const QString &key,
                                       const QString &summary, const QString &body)
{
    // The watcher is deleted later rather than at once, because it is still emitting the finished
    // signal that called us.
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        qWarning() << "[AlertNotifier : notify] : No notification service:" << reply.error().name();
        fallBack(key, summary, body);
        return;
    }
    // The server's id is mapped to the alert key, so that a later ActionInvoked can be traced back
    // to its alert.
    m_shown.insert(reply.value(), key);
    Q_EMIT delivered(Channel::Desktop, summary);
}

void AlertNotifier::fallBack(const QString &key, const QString &summary, const QString &body)
{
    // When any of the three checks fails, the alert is left to the window channel.
    if (m_tray && QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages()) {
        // The last armed alert has just fired and hidden the icon; it comes back for its message.
        m_tray->show();
        m_trayMessageKey = key;
        m_tray->showMessage(summary, body, QSystemTrayIcon::Information);
        Q_EMIT delivered(Channel::Tray, summary);
        return;
    }
    Q_EMIT delivered(Channel::Window, summary);
}

// The filter drops ids this notifier never recorded, such as those of other clients'
// notifications, and every action other than "default".
void AlertNotifier::slotActionInvoked(uint id, const QString &action)
{
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd() || action != s_defaultAction)
        return;
    Q_EMIT activated(*it);
}

#include "alertnotifier.moc"
