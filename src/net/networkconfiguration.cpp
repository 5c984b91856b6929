// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "networkconfiguration.h"

#include <QDebug>
#include <QMutexLocker>

namespace {

using Reachability = QNetworkInformation::Reachability;

// Local, Site and Online count as connected; Unknown and Disconnected do not.
bool isConnected(Reachability reachability)
{
    return reachability == Reachability::Local || reachability == Reachability::Site ||
           reachability == Reachability::Online;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString bearerTypeName(QNetworkInformation::TransportMedium medium)
{
    switch (medium) {
    case QNetworkInformation::TransportMedium::Ethernet:
        return QStringLiteral("Ethernet");
    case QNetworkInformation::TransportMedium::Cellular:
        return QStringLiteral("Cellular");
    case QNetworkInformation::TransportMedium::WiFi:
        return QStringLiteral("WLAN");
    case QNetworkInformation::TransportMedium::Bluetooth:
        return QStringLiteral("Bluetooth");
    case QNetworkInformation::TransportMedium::Unknown:
        break;
    }
    // Reached for Unknown and for any medium the switch does not name.
    return QStringLiteral("Unknown");
}

// The configuration states a bearer manager would report for what the backend knows.
QString stateFlags(Reachability reachability)
{
    if (isConnected(reachability))
        return QStringLiteral("Defined|Discovered|Active");
    if (reachability == Reachability::Disconnected)
        return QStringLiteral("Defined");
    // Unknown reachability, such as when no backend could be loaded, is logged as "Undefined" yet
    // still leads to Available.
    return QStringLiteral("Undefined");
}

} // namespace

NetworkConfiguration::NetworkConfiguration(QObject *parent) : QObject(parent)
{
}

NetworkConfiguration *NetworkConfiguration::instance()
{
    // A single instance, created on the first call and never deleted.
    static auto *configuration = new NetworkConfiguration;
    return configuration;
}

void NetworkConfiguration::openSession()
{
    // The recursive lock stays held through useConfiguration, which itself does not lock.
    QMutexLocker locker(&m_lock);
    // Without a reachability backend the system is taken to be online; only a backend that positively
    // reports no connection turns the network off.
    QNetworkInformation *information =
        QNetworkInformation::loadDefaultBackend() ? QNetworkInformation::instance() : nullptr;
    const Reachability reachability = information ? information->reachability() : Reachability::Unknown;
    // Set before the state is chosen and before connecting, so reports that arrive afterwards pass
    // the check in reachabilityChanged.
    m_sessionOpen = true;
    if (reachability == Reachability::Disconnected) {
        qDebug() << "***NO NETWORK: Available Access Points not found";
        m_state = NoNetwork;
    } else {
        useConfiguration(reachability);
    }
    // UniqueConnection keeps a second openSession, for example after closeSession, from connecting
    // the slot twice, so each report is handled once.
    if (information) {
        // Direct: the backend reports in the GUI thread, and this object may live in another one.
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                &NetworkConfiguration::reachabilityChanged,
                Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    }
}

void NetworkConfiguration::useConfiguration(Reachability reachability)
{
    QNetworkInformation *information = QNetworkInformation::instance();
    // The name and medium only feed the log line; with no backend they read "default" and
    // "Unknown".
    const QString name = information ? information->backendName() : QStringLiteral("default");
    const auto medium =
        information ? information->transportMedium() : QNetworkInformation::TransportMedium::Unknown;
    qDebug().noquote() << "[Network Configuration] Use default configuration " << quoted(name)
                       << "-bearer:" << quoted(bearerTypeName(medium)) << stateFlags(reachability);
    // Available whatever the reachability passed in, Unknown included.
    m_state = Available;
    qDebug() << "[NetworkConfiguration]Successfully open network session. Active configuration:"
             << (isConnected(reachability) ? 1 : 0);
}

void NetworkConfiguration::reachabilityChanged(Reachability reachability)
{
    QMutexLocker locker(&m_lock);
    // Reports arriving before openSession or after closeSession change nothing.
    if (!m_sessionOpen)
        return;
    if (reachability == Reachability::Disconnected) {
        // A repeated Disconnected report is ignored, so a loss of network is logged only once.
        if (m_state == NoNetwork)
            return;
        qDebug().noquote() << "***DISABLE NETWORK: Fail to open network session:"
                           << quoted(QStringLiteral("The session was aborted by the system")) << 3;
        m_state = NoNetwork;
    } else if (m_state == NoNetwork) {
        useConfiguration(reachability);
    }
}

void NetworkConfiguration::closeSession()
{
    QMutexLocker locker(&m_lock);
    // Set to NoNetwork even if the session never opened. Before the first openSession the state
    // starts as Available, so the network counts as usable until then.
    m_state = NoNetwork;
    if (!m_sessionOpen)
        return;
    qDebug() << "Close network session";
    m_sessionOpen = false;
}

bool NetworkConfiguration::isNetworkAvailable() const
{
    QMutexLocker locker(&m_lock);
    // m_state is only ever NoNetwork or Available, so this is true exactly when the state is
    // Available.
    return m_state != NoNetwork;
}

int NetworkConfiguration::state() const
{
    QMutexLocker locker(&m_lock);
    return m_state;
}
