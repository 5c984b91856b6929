#pragma once

#include "threadsanitizer.h"

#include <QObject>

// Whether the system may use the network, decided once when the session opens. Requests are cancelled
// at once while the state is NoNetwork.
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

private:
    mutable RecursiveMutex m_lock;
    int m_state = Available;
    bool m_sessionOpen = false;
};
