// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "instrument.h"

#include <QHash>
#include <QList>
#include <QStringList>

// The bank's instrument master data, generated from the seed: the same seed gives the same instruments.
class InstrumentDatabase final
{
public:
    explicit InstrumentDatabase(quint64 seed);

    const QList<Instrument> &instruments() const { return m_instruments; }
    const Instrument *byKey(const QString &key) const;
    const Instrument *byIsin(const QString &isin) const;
    // Selection names such as "smi", "$smi", "$indexiphone,any" or "currency_iphone" expand to instruments.
    QList<const Instrument *> selection(const QString &name) const;
    // Keys the client may ask for: instrument keys and selection names.
    QList<const Instrument *> resolve(const QStringList &keys) const;
    QList<const Instrument *> search(const QString &text, int max) const;
    QList<const Instrument *> market(const QString &code) const;

    static QStringList moverMarkets();
    static bool isValidIsin(const QString &isin);
    static QChar isinCheckDigit(const QString &first11);

private:
    void addMarket(int marketIndex);
    void addIndices();
    void addCurrencyPairs();
    Instrument &append(Instrument instrument);
    QString uniqueSymbol(const QString &wanted);
    QString makeIsin(const QString &country, quint64 number) const;

    quint64 m_seed;
    QList<Instrument> m_instruments;
    QHash<QString, int> m_byKey;
    QHash<QString, int> m_byIsin;
    QHash<QString, QList<int>> m_selections;
    QHash<QString, int> m_symbols;
};
