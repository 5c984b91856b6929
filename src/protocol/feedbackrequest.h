// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"

// Posts the contact form. An answer longer than 100 characters is the server's thank-you page; a shorter
// one is its error message.
class FeedbackRequest final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedbackRequest)

public:
    FeedbackRequest(bool loggedIn, const QString &email, const QString &feedback, QObject *parent = nullptr);

    void requestSuccess(const QByteArray &body) override;
    void requestFail(int error, const QString &errorString, int statusCode) override;

Q_SIGNALS:
    void sendFeedbackSuccess();
    void sendFeedbackFail(const QString &message);
};
