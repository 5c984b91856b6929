// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

class CredentialHolder;
class CVServerDelegate;

// Classifies the bank's login answers by their markers and turns each class into the next request or a
// callback. The answers are pages meant for browsers, so the order of the marker tests matters.
class CVServer final
{
    Q_DISABLE_COPY_MOVE(CVServer)

public:
    enum ResponseType {
        ResponseTypeUnknown = 0,
        ResponseTypeMessagePipeSeparated = 1,
        ResponseTypeErrorHtml = 2,
        ResponseTypeUnauthorized = 3,
        ResponseTypeLevel3PipeSeparated = 4,
        ResponseTypeLevel3Html = 5,
        ResponseTypeLevel3HtmlRetry = 6,
        ResponseTypeConfirmPassword = 7,
        ResponseTypeAccountHoldersOnly = 8,
        ResponseTypeOther = 9,
    };

    // Tests pass their own holder; the program uses instance().
    explicit CVServer(CredentialHolder *holder = nullptr);
    static CVServer *instance();

    ResponseType handleAnswer(const QString &text, CVServerDelegate *delegate);
    static ResponseType responseTypeFor(const QString &text);
    void handleResponseTypeMessagePipeSeparated();
    // A login request that failed in transport (anything but 401).
    void handleFailure(CVServerDelegate *delegate);
    void reset();

    bool confirmationSent() const { return m_confirmationSent; }
    QString message() const { return m_message; }

private:
    void handleConfirmPassword();

    CredentialHolder *m_holder;
    bool m_confirmationSent = false;
    QString m_answer;
    CVServerDelegate *m_delegate = nullptr;
    QString m_message;
};
