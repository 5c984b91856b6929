// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The access key in the system keyring (Secret Service). The settings file never holds the key. When no
// keyring answers, the key lives in memory only until the process ends, and one warning says so.
// Calls block until the keyring answered; any thread may call while a QCoreApplication exists.
class KeyStore final
{
    Q_DISABLE_COPY_MOVE(KeyStore)

public:
    // The entry is named after the settings file it belongs to, so profiles never share a key.
    explicit KeyStore(const QString &account);

    // The keyring service the entries live under; tests give each process its own.
    static void setServiceName(const QString &name);
    static QString serviceName();

    // The stored key, empty when none is stored or the keyring is unreachable.
    QString readKey();
    // Stores the key (an empty key deletes the entry); skipped when the key equals the last one written
    // or read. Returns false when the keyring did not take it. After one failure the keyring is not
    // asked again in this process.
    bool writeKey(const QString &key);

    bool isAvailable() const { return m_available; }

private:
    void reportUnavailable(const QString &reason);

    QString m_account;
    std::optional<QString> m_lastKey;
    bool m_available = true;
    bool m_warned = false;
};
