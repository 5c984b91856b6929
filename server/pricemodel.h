// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "instrument.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <vector>

// One instrument's figures at a moment, numbers in the bank's raw style.
struct QuoteSnapshot
{
    double last = 0;
    double previousClose = 0;
    double open = 0;
    double high = 0;
    double low = 0;
    double high52 = 0;
    double low52 = 0;
    double bid = 0;
    double ask = 0;
    qint64 bidSize = 0;
    qint64 askSize = 0;
    qint64 volume = 0;
    QDate tradeDate;
    int tradeSecond = 0; // of the day
    double change() const { return last - previousClose; }
    double changePercent() const
    {
        return previousClose == 0 ? 0 : (last - previousClose) / previousClose * 100.0;
    }
};

// Seeded random walk of every price: a slow daily trend with one Brownian bridge per day from the day's
// open to the next day's anchor, so closes, charts and quotes all come from the same series.
class PriceModel final
{
public:
    static constexpr int TickSeconds = 15;
    static constexpr int TicksPerDay = 86400 / TickSeconds;

    explicit PriceModel(quint64 seed);

    QuoteSnapshot snapshot(const Instrument &instrument, const QDateTime &at);
    // The same for a moment split into date and second of the day: local-time QDateTime arithmetic is slow,
    // and a list answer asks for many instruments at one moment.
    QuoteSnapshot snapshot(const Instrument &instrument, const QDate &date, int second);
    // Intraday ticks from `from` to `to` (at most one point per `stepSeconds`).
    QList<QPair<QDateTime, double>> intraday(const Instrument &instrument, const QDateTime &from,
                                             const QDateTime &to, int stepSeconds);
    // One closing value per day, the last `days` days up to `to`.
    QList<QPair<QDateTime, double>> daily(const Instrument &instrument, const QDateTime &to, int days);

private:
    struct DayPath
    {
        qint64 day = -1;
        std::vector<float> price;
        std::vector<float> high;
        std::vector<float> low;
        double high52 = 0;
        double low52 = 0;
        double previousClose = 0;
    };

    double anchor(const Instrument &instrument, qint64 day) const;
    const DayPath &path(const Instrument &instrument, qint64 day);

    quint64 m_seed;
    QHash<quint64, DayPath> m_paths; // (instrument index, day) -> path; small, kept per day
};
