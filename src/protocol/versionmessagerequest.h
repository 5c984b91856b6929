// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"

// Fetches the version message file and, when a record applies, passes its message and kill flag on
// through showVersionMessageWidget().
class VersionMessageRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VersionMessageRequest)

public:
    explicit VersionMessageRequest(QObject *parent = nullptr);

    QString getUrl() const override;
    void requestSuccess(const QByteArray &body) override;

Q_SIGNALS:
    // message is in the device's language; kill is true when that record's killSwitch field is
    // "1".
    void showVersionMessageWidget(const QString &message, bool kill);
};
