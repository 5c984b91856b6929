// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A market choice of a popup (movers or news): its number and its display name.
class Market final
{
public:
    Market() = default;
    Market(int id, const QString &name) : m_id(id), m_name(name) {}

    int id() const { return m_id; }
    QString name() const { return m_name; }

    // The catalogue keys (context MainWidget) of the movers and news market numbers; empty for unknown ones.
    static QString moversMarketKey(int id);
    static QString newsMarketKey(int id);
    // The translated names.
    static QString moversMarketName(int id);
    static QString newsMarketName(int id);

private:
    int m_id = 0;
    QString m_name;
};
