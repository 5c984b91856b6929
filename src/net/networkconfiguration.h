// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "threadsanitizer.h"

#include <QNetworkInformation>
#include <QObject>

// Whether the system may use the network: decided when the session opens, then following the reachability
// backend while the session is open, so that a network that goes away and comes back is used again.
// Requests to hosts other than this machine are cancelled at once while the state is NoNetwork.
class NetworkConfiguration final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkConfiguration)

public:
    enum State {
        NoNetwork = 0,
        Available = 3,
    };

    explicit NetworkConfiguration(QObject *parent = nullptr);
    static NetworkConfiguration *instance();

    void openSession();
    void closeSession();
    bool isNetworkAvailable() const;
    int state() const;

public Q_SLOTS:
    // What the backend reports while the session is open; ignored before it opens and after it closes.
    void reachabilityChanged(QNetworkInformation::Reachability reachability);

private:
    void useConfiguration(QNetworkInformation::Reachability reachability);

    mutable RecursiveMutex m_lock;
    int m_state = Available;
    bool m_sessionOpen = false;
};
