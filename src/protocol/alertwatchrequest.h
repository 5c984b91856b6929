// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"
#include "quote.h"

#include <QList>
#include <QStringList>

// The alert watcher's look at its instruments: the local-list endpoint with the alerts' keys, on the
// quote host while an access key is held. The answer goes into a list of its own, so no screen's list
// changes and nothing is stored.
class AlertWatchRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertWatchRequest)

public:
    explicit AlertWatchRequest(const QStringList &keys, QObject *parent = nullptr);

    QStringList keys() const { return m_keys; }
    // Whether the prices come in real time: decided when the request is made, as its URL is.
    bool isRealTime() const { return m_realTime; }

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;
    void requestFail(int error, const QString &errorString, int statusCode) override;

Q_SIGNALS:
    void quotesArrived(const QList<Quote> &quotes);
    void failed(const QString &reason);

private:
    QStringList m_keys;
    bool m_realTime = false;
};
