// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class KeyStore;
class QSettings;

// The login's access key from one run to the next: the key in the system keyring, its date in the settings
// file ("Login/date", beside a "Login/big5" that is always written empty). Called by the settings store
// under its lock; takes the credential holder's lock inside it.
class LoginKeyStorage final
{
    Q_DISABLE_COPY_MOVE(LoginKeyStorage)

public:
    // The keyring entry is named after the settings file, so profiles never share a key.
    explicit LoginKeyStorage(const QString &account);
    ~LoginKeyStorage();

    // Files written before the keyring was used hold the key in clear; it moves to the keyring and leaves
    // the file at once, whether or not the keyring takes it (then it stays in memory for this run).
    void migrate(QSettings &store);
    // Restores a key younger than its lifetime into the credential holder.
    void load(const QSettings &store);
    void write(QSettings &store);

private:
    std::unique_ptr<KeyStore> m_keyStore;
    QString m_migratedKey;
};
