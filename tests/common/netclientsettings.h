// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVariantMap>

// Writes keys ("Servers/quoteHost", ...) into the client's settings file. Call it before the first
// Settings::instance(): the store reads the file once.
namespace NetClientSettings {
void write(const QVariantMap &values);
}
