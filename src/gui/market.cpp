// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "market.h"

#include <QCoreApplication>

namespace {

QString translated(const QString &key)
{
    // An unknown number yields an empty key, which gives an empty name directly instead of a
    // lookup of an empty source text.
    if (key.isEmpty())
        return QString();
    // The lookup uses the MainWidget context. Without a translation, QCoreApplication::translate
    // returns the key itself.
    return QCoreApplication::translate("MainWidget", key.toUtf8().constData());
}

} // namespace

// Only numbers 0 to 6 and 8 have keys; 7, negative numbers and anything above 8 give an empty
// string.
QString Market::moversMarketKey(int id)
{
    switch (id) {
    case 0:
        return QStringLiteral("six");
    case 1:
        return QStringLiteral("us");
    case 2:
        return QStringLiteral("canadian");
    case 3:
        return QStringLiteral("german");
    case 4:
        return QStringLiteral("austrian");
    case 5:
        return QStringLiteral("euronext");
    case 6:
        return QStringLiteral("italian");
    case 8:
        return QStringLiteral("scandinavian");
    default:
        return QString();
    }
}

// Only numbers 0 to 5 have keys; any other number gives an empty string, and so an empty name.
QString Market::newsMarketKey(int id)
{
    switch (id) {
    case 0:
        return QStringLiteral("ch");
    case 1:
        return QStringLiteral("us");
    case 2:
        return QStringLiteral("de");
    case 3:
        return QStringLiteral("fr");
    case 4:
        return QStringLiteral("sk");
    case 5:
        return QStringLiteral("Global");
    default:
        return QString();
    }
}

QString Market::moversMarketName(int id)
{
    return translated(moversMarketKey(id));
}

QString Market::newsMarketName(int id)
{
    return translated(newsMarketKey(id));
}
