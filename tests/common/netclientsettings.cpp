// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netclientsettings.h"

#include <QSettings>

// Writes each pair into the native user-scope store for organization and application "Calvento",
// then syncs so a later reader finds the values on disk.
void NetClientSettings::write(const QVariantMap &values)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvento"),
                    QStringLiteral("Calvento"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(it.key(), it.value());
    store.sync();
}
