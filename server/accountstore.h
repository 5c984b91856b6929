// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Which answer a user's login gets; each exercises one path of the client's login.
enum class LoginFlow {
    Premium,     // key from the getSLO endpoint
    KeyEndpoint, // getSLO refused with 401, key from the key endpoint
    Direct,      // key endpoint only (names that are not 8 characters long)
    Level3Html,  // level-3 challenge as the HTML form
    Level3Table, // level-3 challenge as the "code|rec|rqu|rse" table
    ConfirmOnce, // password confirmation page on the first login of a run
    Locked,      // "msg" answer
    HoldersOnly, // the account-holders-only page
    RedError,    // HTML page with the red error text
};

struct DemoUser
{
    QString name;
    QString password;
    LoginFlow flow = LoginFlow::Direct;
    QString description;
};

struct PersonalPage
{
    QString folder;
    QString name;
    QStringList keys;
};

struct Level3Challenge
{
    QString user;
    QString cell;
    QString rec;
    QString rqu;
    QString rse;
};

// Users, their level-3 cards, access keys and personal pages, kept in the data folder.
class AccountStore final
{
public:
    static constexpr int KeyValidityDays = 30;

    AccountStore(const QString &folder, quint64 seed);

    bool load(const QList<PersonalPage> &defaultPages, QString *error);

    const DemoUser *authenticate(const QString &name, const QString &password) const;
    const DemoUser *user(const QString &name) const;
    QList<DemoUser> users() const { return m_users; }

    QString cardCode(const QString &user, const QString &cell) const;
    Level3Challenge newChallenge(const QString &user);
    // Takes the challenge out of the open set; null when unknown.
    bool takeChallenge(const QString &rqu, Level3Challenge *challenge);
    // Wrong level-3 codes of a user in a row, across challenges and logins: the count after this one.
    int countWrongCode(const QString &user);
    void clearWrongCodes(const QString &user);

    QString newConfirmation(const QString &user);
    QString takeConfirmation(const QString &returnUrlId);
    bool hasConfirmed(const QString &user) const { return m_confirmed.contains(user); }
    void markConfirmed(const QString &user) { m_confirmed.append(user); }

    QString issueKey(const QString &user);
    QString userForKey(const QString &key) const; // empty when unknown or expired
    int revokeKeys(const QString &user);

    QList<PersonalPage> pages(const QString &user) const;
    PersonalPage *page(const QString &user, const QString &folder, const QString &name);
    bool savePages();

    static QString defaultUsersFile();
    static QString flowName(LoginFlow flow);

private:
    bool loadUsers(QString *error);
    void writeCards() const;
    bool saveKeys() const;
    QString randomToken(int length) const;

    QString m_folder;
    quint64 m_seed;
    QList<DemoUser> m_users;
    QHash<QString, QPair<QString, QDateTime>> m_keys; // key -> (user, expiry)
    QHash<QString, Level3Challenge> m_challenges;     // rqu -> challenge
    QHash<QString, int> m_wrongCodes;                 // user -> wrong level-3 codes in a row
    QHash<QString, QString> m_confirmations;          // returnUrlId -> user
    QStringList m_confirmed;
    QHash<QString, QList<PersonalPage>> m_pages;
};
