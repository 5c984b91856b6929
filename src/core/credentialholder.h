// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "threadsanitizer.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

class Settings;

// The shared login state: whether an access key ("big5") is held and how it was obtained, the key, the
// credentials of the running or last login, the values of a pending level-3 challenge and the time of the
// last login. Every access takes the recursive mutex and copies; nobody keeps a reference to a field.
class CredentialHolder final
{
    Q_DISABLE_COPY_MOVE(CredentialHolder)

public:
    enum LoginStatus {
        NoKey = 0,
        KeyFromSlo = 1,         // obtained at the getSLO endpoint in this run
        KeyFromKeyEndpoint = 2, // obtained at the key endpoint, restored, or kept after a failed attempt
    };

    CredentialHolder();
    static CredentialHolder *instance();

    int status() const;
    void setStatus(int status);
    bool hasKey() const { return status() != NoKey; }
    QString big5() const;
    void setBig5(const QString &key);
    QDateTime date() const;
    void setDate(const QDateTime &date);
    // Restores a stored key: key, date and status 2 in one step.
    void restoreKey(const QString &key, const QDateTime &date);

    QString user() const;
    QString password() const;
    void setCredentials(const QString &user, const QString &password);
    // Empties user, password and tpw; drops the key too when all is set or no key is held, otherwise keeps
    // it with status 2. Then has the settings write the key (outside this lock: settings lock comes first).
    void clearCredentials(bool all);
    void markLoginSuccess();

    QString code() const;
    void setCode(const QString &code);
    QString tpw() const;
    void setTpw(const QString &tpw);
    QString rec() const;
    void setRec(const QString &rec);
    QString rqu() const;
    void setRqu(const QString &rqu);
    QString rse() const;
    void setRse(const QString &rse);

    // Level-3 challenge scrapers and the pipe-table reader of the login.
    void parseLevel3Html(const QString &html);
    void parseLevel3Table(const QString &text);
    static QList<QHash<QString, QString>> dictionariesFromPipeSeparatedString(const QString &text);

    RecursiveMutex &mutex() const { return m_mutex; }

    // The store that clearCredentials has write the key; Settings registers itself on construction.
    // Without one, Settings::instance() is used.
    void setSettings(Settings *settings);
    void unsetSettings(Settings *settings);

private:
    mutable RecursiveMutex m_mutex;
    int m_status = NoKey;
    QString m_big5;
    QString m_user;
    QString m_password;
    QString m_code;
    QString m_tpw;
    QString m_rec;
    QString m_rqu;
    QString m_rse;
    QDateTime m_date;
    Settings *m_settings = nullptr;
};
