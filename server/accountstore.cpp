// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accountstore.h"

#include "seededrandom.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

// Maps each login flow to the name used in the third field of users.txt; flowName and loadUsers
// both search this list in order, so a pair added here becomes usable in the file at once.
const QList<QPair<LoginFlow, QString>> &flowNames()
{
    // Function-local static, built on the first call and shared by every later caller.
    static const QList<QPair<LoginFlow, QString>> names = {
        {LoginFlow::Premium, "premium"},
        {LoginFlow::KeyEndpoint, "key-endpoint"},
        {LoginFlow::Direct, "direct"},
        {LoginFlow::Level3Html, "level3-html"},
        {LoginFlow::Level3Table, "level3-table"},
        {LoginFlow::ConfirmOnce, "confirm-once"},
        {LoginFlow::Locked, "locked"},
        {LoginFlow::HoldersOnly, "holders-only"},
        {LoginFlow::RedError, "red-error"},
    };
    return names;
}

// QSaveFile replaces the target only when commit succeeds, so a failed open or commit returns
// false and leaves any earlier file in place. secret restricts the file to owner read and write,
// as used for users.txt and keys.txt.
bool writeFile(const QString &path, const QByteArray &data, bool secret)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (secret) {
        // Permissions are set before any data is written.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    file.write(data);
    return file.commit();
}

} // namespace

AccountStore::AccountStore(const QString &folder, quint64 seed) : m_folder(folder), m_seed(seed)
{
}

// Returns an empty string for a flow that is not in the table.
QString AccountStore::flowName(LoginFlow flow)
{
    for (const auto &entry : flowNames()) {
        if (entry.first == flow) {
            return entry.second;
        }
    }
    return {};
}

// Written as users.txt when the folder has none: lines starting with '#' are comments, and each
// other line is name|password|flow name|description, the format loadUsers parses.
QString AccountStore::defaultUsersFile()
{
    return QStringLiteral(
        "# Demo bank users: name|password|login path|description. Edit freely; read at start.\n"
        "# Paths: premium, key-endpoint, direct, level3-html, level3-table, confirm-once, locked,\n"
        "# holders-only, red-error. Level-3 cards are written to cards/<name>.txt at every start.\n"
        "premium1|alpine12|premium|8-character name: the key comes from the getSLO endpoint\n"
        "keyuser1|glacier7|key-endpoint|8-character name: getSLO refuses (401), the key endpoint answers\n"
        "demo|demo|direct|the key endpoint answers the key at once\n"
        "level3.form|matterhorn|level3-html|level-3 challenge as the HTML form\n"
        "level3.table|eiger|level3-table|level-3 challenge as the code|rec|rqu|rse table\n"
        "confirm.once|jungfrau|confirm-once|must confirm the password once per server run\n"
        "locked.user|locked|locked|locked account: a msg answer\n"
        "no.account|noaccount|holders-only|no trading account: the account-holders-only page\n"
        "expired.pw|expired|red-error|an error page with the red error text\n"
        "umlaut|p\u00e4sswort|direct|a Latin-1 letter in the password: credentials travel as Latin-1\n");
}

// Users must be loaded first, since writeCards and the default-page step both walk m_users. A
// missing keys.txt or pages.json is not an error; only failing to create or read users.txt returns
// false with error set.
bool AccountStore::load(const QList<PersonalPage> &defaultPages, QString *error)
{
    // Creates the data folder and its parents so the later writes have a place to go; the result
    // is not checked.
    QDir().mkpath(m_folder);
    if (!loadUsers(error)) {
        return false;
    }
    writeCards();

    QFile keys(QDir(m_folder).filePath(QStringLiteral("keys.txt")));
    if (keys.open(QIODevice::ReadOnly)) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Each line is key|user|expiry in ISO form, as saveKeys writes it; a line with any other
        // field count is skipped.
        for (const QByteArray &line : keys.readAll().split('\n')) {
            const QList<QByteArray> f = line.trimmed().split('|');
            if (f.size() != 3) {
                continue;
            }
            const QDateTime expiry = QDateTime::fromString(QString::fromLatin1(f[2]), Qt::ISODate);
            // Expired or unparsable entries are dropped here, so they leave the file at the next
            // saveKeys.
            if (expiry.isValid() && expiry > now) {
                m_keys.insert(QString::fromLatin1(f[0]), {QString::fromUtf8(f[1]), expiry});
            }
        }
    }

    QFile pagesFile(QDir(m_folder).filePath(QStringLiteral("pages.json")));
    if (pagesFile.open(QIODevice::ReadOnly)) {
        // Malformed JSON yields an empty object, so no pages are read and every user gets the
        // defaults below.
        const QJsonObject root = QJsonDocument::fromJson(pagesFile.readAll()).object();
        for (auto it = root.begin(); it != root.end(); ++it) {
            QList<PersonalPage> list;
            for (const QJsonValue &v : it.value().toArray()) {
                const QJsonObject o = v.toObject();
                PersonalPage p{o.value("folder").toString(), o.value("page").toString(), {}};
                for (const QJsonValue &k : o.value("keys").toArray()) {
                    p.keys.append(k.toString());
                }
                // Entries without a folder or page name are dropped, but the user's entry is still
                // inserted even when its list ends up empty, so that user gets no defaults.
                if (!p.folder.isEmpty() && !p.name.isEmpty()) {
                    list.append(p);
                }
            }
            m_pages.insert(it.key(), list);
        }
    }
    // Only users with no entry at all get the default pages; pages.json is rewritten only in that
    // case, and load fails if that write fails.
    bool added = false;
    for (const DemoUser &u : std::as_const(m_users)) {
        if (!m_pages.contains(u.name)) {
            m_pages.insert(u.name, defaultPages);
            added = true;
        }
    }
    return !added || savePages();
}

bool AccountStore::loadUsers(QString *error)
{
    const QString path = QDir(m_folder).filePath(QStringLiteral("users.txt"));
    // First run: the default users file is written owner-only, and only a failed write reports an
    // error.
    if (!QFile::exists(path) && !writeFile(path, defaultUsersFile().toUtf8(), true)) {
        *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    // Whole lines are trimmed but the fields are not, except the flow name, so a space after '|'
    // stays part of the name or password.
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList f = line.split(QLatin1Char('|'));
        // A line needs a name, a password and a flow field; the description is optional, and
        // f.value(3) gives an empty string without it. A '|' inside a field splits it, and fields
        // after the fourth are ignored.
        if (f.size() < 3 || f[0].isEmpty() || f[1].isEmpty()) {
            continue;
        }
        DemoUser u{f[0], f[1], LoginFlow::Direct, f.value(3)};
        bool known = false;
        // A line whose flow name is not in the table is skipped rather than defaulting to Direct.
        // Duplicate names are all kept, but user() finds only the first.
        for (const auto &entry : flowNames()) {
            if (entry.second == f[2].trimmed()) {
                u.flow = entry.first;
                known = true;
            }
        }
        if (known) {
            m_users.append(u);
        }
    }
    return true;
}

void AccountStore::writeCards() const
{
    // Cards are rewritten into the cards subfolder on every load; since the codes come from the
    // seed, the same seed yields the same cards.
    const QDir dir(QDir(m_folder).filePath(QStringLiteral("cards")));
    dir.mkpath(QStringLiteral("."));
    for (const DemoUser &u : m_users) {
        if (u.flow != LoginFlow::Level3Html && u.flow != LoginFlow::Level3Table) {
            continue;
        }
        // Layout is a header row of column letters a to j, then rows 1 to 10 of ten three-digit
        // codes each; cell "c7" is row 7 under column c.
        QString text =
            QStringLiteral("Level-3 card of %1 (cell = column letter + row number)\n\n    ").arg(u.name);
        for (char c = 'a'; c <= 'j'; ++c) {
            text += QStringLiteral("  %1 ").arg(QLatin1Char(c));
        }
        text += QLatin1Char('\n');
        for (int row = 1; row <= 10; ++row) {
            // Row numbers are right-aligned to width 2 so rows 1 and 10 line up.
            text += QStringLiteral("%1  ").arg(row, 2);
            for (char c = 'a'; c <= 'j'; ++c) {
                text += cardCode(u.name, QLatin1Char(c) + QString::number(row)) + QLatin1Char(' ');
            }
            text += QLatin1Char('\n');
        }
        // Card files are not secret, and a failed write is ignored.
        writeFile(dir.filePath(u.name + QStringLiteral(".txt")), text.toUtf8(), false);
    }
}

// Returns the user only when the name exists and the password matches exactly; an unknown name and
// a wrong password both give null.
const DemoUser *AccountStore::authenticate(const QString &name, const QString &password) const
{
    const DemoUser *u = user(name);
    return u && u->password == password ? u : nullptr;
}

// Linear search returning a pointer into m_users, valid only while m_users is not changed.
const DemoUser *AccountStore::user(const QString &name) const
{
    for (const DemoUser &u : m_users) {
        if (u.name == name) {
            return &u;
        }
    }
    return nullptr;
}

// The code is derived from the seed, user name and cell, so the server can check an answer without
// storing the card. It is the hash modulo 1000, zero-padded to three digits: a remainder of 42
// gives "042".
QString AccountStore::cardCode(const QString &user, const QString &cell) const
{
    const quint64 h = SeededRandom::hash(m_seed, QStringLiteral("card:") + user + QLatin1Char(':') + cell);
    return QStringLiteral("%1").arg(h % 1000, 3, 10, QLatin1Char('0'));
}

// Each character comes from the system random generator; bounded(62) picks among the 62 letters
// and digits and never reaches the terminating null.
QString AccountStore::randomToken(int length) const
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString token;
    token.reserve(length);
    for (int i = 0; i < length; ++i) {
        token += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(62)]);
    }
    return token;
}

Level3Challenge AccountStore::newChallenge(const QString &user)
{
    // Once more than 10000 challenges are open, all of them are discarded together, so a pending
    // challenge can vanish and a later takeChallenge for it fail.
    if (m_challenges.size() > 10000) {
        m_challenges.clear();
    }
    Level3Challenge c;
    c.user = user;
    // Random cell from a1 to j10, matching the card grid.
    c.cell = QLatin1Char(static_cast<char>('a' + QRandomGenerator::system()->bounded(10))) +
             QString::number(1 + QRandomGenerator::system()->bounded(10));
    c.rec = QStringLiteral("REC") + randomToken(12);
    c.rqu = QStringLiteral("RQ") + randomToken(14);
    c.rse = QStringLiteral("RS") + randomToken(10);
    // Indexed by rqu, which is the value the answer must carry back to takeChallenge.
    m_challenges.insert(c.rqu, c);
    return c;
}

int AccountStore::countWrongCode(const QString &user)
{
    // operator[] inserts zero for a new user, so the first call returns 1.
    return ++m_wrongCodes[user];
}

void AccountStore::clearWrongCodes(const QString &user)
{
    m_wrongCodes.remove(user);
}

// Single use: a found challenge is copied out and removed, so a second call with the same rqu
// returns false. On false, challenge is left untouched.
bool AccountStore::takeChallenge(const QString &rqu, Level3Challenge *challenge)
{
    const auto it = m_challenges.constFind(rqu);
    if (it == m_challenges.constEnd()) {
        return false;
    }
    *challenge = *it;
    m_challenges.erase(it);
    return true;
}

QString AccountStore::newConfirmation(const QString &user)
{
    // Same bound as for challenges: past 10000 open confirmations, all are dropped.
    if (m_confirmations.size() > 10000) {
        m_confirmations.clear();
    }
    const QString id = QStringLiteral("RU") + randomToken(18);
    m_confirmations.insert(id, user);
    return id;
}

// take removes the entry, so each id works once; an unknown id yields an empty string.
QString AccountStore::takeConfirmation(const QString &returnUrlId)
{
    return m_confirmations.take(returnUrlId);
}

QString AccountStore::issueKey(const QString &user)
{
    // bounded(67) gives 0 to 66, so key lengths range uniformly from 45 to 111 characters
    // inclusive.
    const int length = 45 + QRandomGenerator::system()->bounded(111 - 45 + 1);
    const QString key = randomToken(length);
    // Persisted at once; the result of saveKeys is ignored.
    m_keys.insert(key, {user, QDateTime::currentDateTimeUtc().addDays(KeyValidityDays)});
    saveKeys();
    return key;
}

QString AccountStore::userForKey(const QString &key) const
{
    const auto it = m_keys.constFind(key);
    // Expiry is checked here as well, because a key can run past its expiry while the server keeps
    // running.
    if (key.isEmpty() || it == m_keys.constEnd() || it->second <= QDateTime::currentDateTimeUtc()) {
        return {};
    }
    return it->first;
}

// Removes every key of the user and returns the count; keys.txt is rewritten even when none were
// removed.
int AccountStore::revokeKeys(const QString &user)
{
    int n = 0;
    for (auto it = m_keys.begin(); it != m_keys.end();) {
        if (it->first == user) {
            it = m_keys.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    saveKeys();
    return n;
}

bool AccountStore::saveKeys() const
{
    QByteArray data;
    for (auto it = m_keys.constBegin(); it != m_keys.constEnd(); ++it) {
        // Keys contain only ASCII letters and digits, so Latin-1 is enough; user names are written
        // as UTF-8, matching how load reads them. Keys that expired during the run are written
        // too.
        data += it.key().toLatin1() + '|' + it->first.toUtf8() + '|' +
                it->second.toString(Qt::ISODate).toLatin1() + '\n';
    }
    return writeFile(QDir(m_folder).filePath(QStringLiteral("keys.txt")), data, true);
}

QList<PersonalPage> AccountStore::pages(const QString &user) const
{
    return m_pages.value(user);
}

// Returns a pointer into m_pages so the caller can edit keys in place; savePages must be called to
// persist the change, and the pointer is valid only while m_pages is unchanged.
PersonalPage *AccountStore::page(const QString &user, const QString &folder, const QString &name)
{
    auto it = m_pages.find(user);
    if (it == m_pages.end()) {
        return nullptr;
    }
    for (PersonalPage &p : *it) {
        if (p.folder == folder && p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

bool AccountStore::savePages()
{
    // Each user maps to an array of objects with folder, page and keys fields, the shape load
    // reads back.
    QJsonObject root;
    for (auto it = m_pages.constBegin(); it != m_pages.constEnd(); ++it) {
        QJsonArray list;
        for (const PersonalPage &p : *it) {
            list.append(QJsonObject{
                {"folder", p.folder}, {"page", p.name}, {"keys", QJsonArray::fromStringList(p.keys)}});
        }
        root.insert(it.key(), list);
    }
    return writeFile(QDir(m_folder).filePath(QStringLiteral("pages.json")), QJsonDocument(root).toJson(),
                     false);
}
