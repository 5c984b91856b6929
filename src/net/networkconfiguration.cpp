#include "networkconfiguration.h"

#include <QDebug>
#include <QMutexLocker>
#include <QNetworkInformation>

NetworkConfiguration::NetworkConfiguration(QObject *parent) : QObject(parent)
{
}

NetworkConfiguration *NetworkConfiguration::instance()
{
    static auto *configuration = new NetworkConfiguration;
    return configuration;
}

void NetworkConfiguration::openSession()
{
    QMutexLocker locker(&m_lock);
    // Without a reachability backend the system is taken to be online; only a backend that positively
    // reports no connection turns the network off.
    if (QNetworkInformation::loadDefaultBackend()) {
        auto *information = QNetworkInformation::instance();
        const auto reachability = information->reachability();
        if (reachability == QNetworkInformation::Reachability::Disconnected) {
            qDebug() << "***NO NETWORK: Available Access Points not found";
            m_state = NoNetwork;
            return;
        }
        qDebug().noquote() << "[Network Configuration] Use default configuration "
                           << QLatin1Char('"') + information->backendName() + QLatin1Char('"') << "-bearer:"
                           << QLatin1Char('"') + QString::number(int(information->transportMedium())) +
                                  QLatin1Char('"')
                           << int(reachability);
    } else {
        qDebug().noquote() << "[Network Configuration] Use default configuration "
                           << "\"default\""
                           << "-bearer:"
                           << "\"unknown\"" << int(QNetworkInformation::Reachability::Unknown);
    }
    m_state = Available;
    m_sessionOpen = true;
    qDebug() << "[NetworkConfiguration]Successfully open network session. Active configuration:" << 1;
}

void NetworkConfiguration::closeSession()
{
    QMutexLocker locker(&m_lock);
    m_state = NoNetwork;
    if (!m_sessionOpen)
        return;
    qDebug() << "Close network session";
    m_sessionOpen = false;
}

bool NetworkConfiguration::isNetworkAvailable() const
{
    QMutexLocker locker(&m_lock);
    return m_state != NoNetwork;
}

int NetworkConfiguration::state() const
{
    QMutexLocker locker(&m_lock);
    return m_state;
}
