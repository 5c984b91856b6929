#pragma once

#include <QVariantMap>

// Writes keys ("Servers/quoteHost", ...) into the client's settings file. Call it before the first
// Settings::instance(): the store reads the file once.
namespace NetClientSettings {
void write(const QVariantMap &values);
}
