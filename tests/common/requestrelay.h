// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A loopback relay in front of a plain HTTP server: every byte passes both ways unchanged, and the request
// targets the client sent ("/path?query") are kept, so that a test sees what a client running as its own
// process asked for. Point the client's host setting at authority().
class RequestRelay final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestRelay)

public:
    explicit RequestRelay(quint16 targetPort, QObject *parent = nullptr);
    ~RequestRelay() override;

    bool isListening() const { return m_server.isListening(); }
    QString authority() const;
    // Targets in the order they arrived.
    QStringList targets() const { return m_targets; }
    // How many targets hold all these pieces.
    int count(const QStringList &pieces) const;

private:
    void accept();

    QTcpServer m_server;
    quint16 m_targetPort;
    QStringList m_targets;
};
