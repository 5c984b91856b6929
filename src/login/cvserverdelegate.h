// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class CVServer;

// What the answer dispatcher reports back to whoever drives the login.
class CVServerDelegate
{
public:
    virtual ~CVServerDelegate() = default;

    virtual void serverDidReceiveAnswer(CVServer *server, const QString &text) = 0;
    virtual void serverDidFailWithMessage(CVServer *server, const QString &message) = 0;
    virtual void serverDidAskForLevel3(CVServer *server, const QString &message) = 0;
    virtual void serverDidReceive401(CVServer *server) = 0;
    virtual void serverDidAskForPasswordConfirmationAgain(CVServer *server) = 0;
};
