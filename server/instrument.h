// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct Instrument
{
    int index = 0;
    QString key;
    QString isin;
    QString symbol;
    QString name;
    QString market; // mover market code; "idx" for indices, "cu" for currency pairs
    QString exchange;
    QString exchangeId;
    QString currency;
    QString nationalNumber;
    quint32 typeId = 0;
    QString message;
    bool nbspName = false; // the bank writes this name with non-breaking spaces
    double basePrice = 100.0;
    double dailyVolatility = 0.015;
    int decimals = 2;
    qint64 baseVolume = 0; // 0: no volume traded (indices, currencies)
};
