// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loginkeystorage.h"

#include "credentialholder.h"
#include "keystore.h"

#include <QDateTime>
#include <QDebug>
#include <QSettings>

#include <utility>

namespace {

const QString s_big5 = QStringLiteral("Login/big5");
const QString s_date = QStringLiteral("Login/date");

constexpr int s_keyLifetimeDays = 30;

} // namespace

LoginKeyStorage::LoginKeyStorage(const QString &account) : m_keyStore(std::make_unique<KeyStore>(account))
{
}

LoginKeyStorage::~LoginKeyStorage() = default;

void LoginKeyStorage::migrate(QSettings &store)
{
    const QString fileKey = store.value(s_big5).toString();
    if (fileKey.isEmpty())
        return;
    m_keyStore->writeKey(fileKey);
    store.setValue(s_big5, QString());
    store.sync();
    m_migratedKey = fileKey;
}

void LoginKeyStorage::load(const QSettings &store)
{
    const QString migratedKey = std::exchange(m_migratedKey, QString());
    if (!store.contains(s_big5) || !store.contains(s_date)) {
        qDebug() << "[LoadSettings] : Big5's not found!";
        return;
    }
    const QDateTime date = store.value(s_date).toDateTime();
    if (date.isNull())
        return;
    const qint64 days = qAbs(date.secsTo(QDateTime::currentDateTime())) / (24 * 60 * 60);
    if (days >= s_keyLifetimeDays)
        return;
    const QString key = migratedKey.isEmpty() ? m_keyStore->readKey() : migratedKey;
    // A dated entry without a key (keyring gone since the last run) holds nothing to restore.
    if (key.isEmpty())
        return;
    CredentialHolder::instance()->restoreKey(key, date);
    qDebug() << "Loaded Big5";
}

// The file keeps an empty "Login/big5" beside the date, so that the presence rules of loading still hold.
void LoginKeyStorage::write(QSettings &store)
{
    const CredentialHolder *holder = CredentialHolder::instance();
    const QString key = holder->big5();
    const QDateTime date = holder->date();
    // Without a login on file the keyring holds nothing of ours; asking it anyway at every quit can wake a
    // locked keyring's prompt or wait on one that does not answer.
    if (!key.isEmpty() || store.value(s_date).toDateTime().isValid())
        m_keyStore->writeKey(key);
    store.setValue(s_big5, QString());
    store.setValue(s_date, date);
}
