// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class CredentialHolder;
class CVServer;
class CVServerLogin;
class Level3ControllerDelegate;

// Sends the level-3 code the user typed and sorts the server's reaction: a new challenge (the code was
// wrong) or an answer that continues through the login dispatch.
class Level3Controller final
{
    Q_DISABLE_COPY_MOVE(Level3Controller)

public:
    // Tests pass their own collaborators; the program uses instance().
    explicit Level3Controller(CredentialHolder *holder = nullptr, CVServer *server = nullptr,
                              CVServerLogin *login = nullptr);
    static Level3Controller *instance();

    void submitCode(const QString &code, Level3ControllerDelegate *delegate);
    void handleAnswer(const QString &text);
    // The level-3 request failed in transport (anything but 401).
    void handleFailure();

private:
    CredentialHolder *m_holder;
    CVServer *m_server;
    CVServerLogin *m_login;
    Level3ControllerDelegate *m_delegate = nullptr;
};
