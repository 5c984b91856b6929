// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"

class Level3Controller;

// Posts the typed level-3 code; the answer goes back to the level-3 controller.
class LoginLevel3Request final : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginLevel3Request)

public:
    LoginLevel3Request(const QString &url, const QString &data, Level3Controller *controller,
                       QObject *parent = nullptr);

    void requestSuccess(const QByteArray &body) override;
    void requestFail(int error, const QString &errorString, int statusCode) override;

private:
    Level3Controller *m_controller;
};
