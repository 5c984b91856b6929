// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pricemodel.h"

#include "seededrandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Julian day numbers run on without a break across month and year ends, so day - 1 is always the
// calendar day before and day numbers can be stepped through with plain integer arithmetic.
qint64 dayNumber(const QDate &date)
{
    return date.toJulianDay();
}

// The day sits above the low 16 bits and the index is XORed into them, so keys stay distinct only
// while an instrument index is below 65536.
quint64 pathKey(int index, qint64 day)
{
    return (static_cast<quint64>(day) << 16) ^ static_cast<quint64>(index);
}

} // namespace

PriceModel::PriceModel(quint64 seed) : m_seed(seed)
{
}

// Each phase depends only on the seed, the instrument and the wave, not on the day, so every wave
// moves smoothly from day to day. Only the 0.45 noise term is drawn afresh per day. With
// dailyVolatility 0.02 and w = 5, the anchor is basePrice * exp(0.1), about 10.5% above basePrice.
// The weights add up to 12.25, which bounds the wave part of w.
double PriceModel::anchor(const Instrument &instrument, qint64 day) const
{
    // A few slow waves with seeded phases give a trend that looks like years of history.
    static constexpr double periods[] = {2900.0, 830.0, 240.0, 61.0, 17.0, 5.3};
    static constexpr double weights[] = {5.0, 3.2, 2.0, 1.1, 0.6, 0.35};
    double w = 0;
    for (int k = 0; k < 6; ++k) {
        const double phase =
            2.0 * std::numbers::pi * SeededRandom::unit(SeededRandom::hash(m_seed, instrument.key, k));
        w += weights[k] * std::sin(2.0 * std::numbers::pi * static_cast<double>(day) / periods[k] + phase);
    }
    w += 0.45 *
         SeededRandom::gaussian(SeededRandom::hash(m_seed, instrument.key, 100, static_cast<quint64>(day)));
    return instrument.basePrice * std::exp(instrument.dailyVolatility * w);
}

// The returned reference points into m_paths. The next call that inserts may clear or rehash the
// table, so a caller must finish with one path before asking for another.
const PriceModel::DayPath &PriceModel::path(const Instrument &instrument, qint64 day)
{
    const quint64 key = pathKey(instrument.index, day);
    auto it = m_paths.find(key);
    if (it != m_paths.end()) {
        return *it;
    }
    // The whole cache is dropped at once rather than trimmed. Entries are rebuilt from the seed on
    // demand, so only time is lost.
    if (m_paths.size() > 4000) {
        m_paths.clear();
    }
    DayPath p;
    p.day = day;
    p.price.resize(TicksPerDay);
    p.high.resize(TicksPerDay);
    p.low.resize(TicksPerDay);
    // The previous day's anchor serves as the previous close. The opening level is then moved from
    // it by a small seeded gap of 0.3 daily volatilities.
    p.previousClose = anchor(instrument, day - 1);
    const double start = std::log(p.previousClose) +
                         0.3 * instrument.dailyVolatility *
                             SeededRandom::gaussian(SeededRandom::hash(m_seed, instrument.key, 200, day));
    // The day ends on its own anchor, which is the value the following day's path uses as its
    // previous close, so consecutive days join up.
    const double end = std::log(anchor(instrument, day));
    // Scaling each step by 1 / sqrt(TicksPerDay) makes the walk's spread over a whole day about
    // dailyVolatility.
    const double stepSigma = instrument.dailyVolatility / std::sqrt(static_cast<double>(TicksPerDay));
    std::vector<double> walk(TicksPerDay);
    double s = 0;
    quint64 state = SeededRandom::hash(m_seed, instrument.key, 300, day);
    for (int i = 0; i < TicksPerDay; ++i) {
        state = SeededRandom::mix(state);
        walk[i] = s;
        s += stepSigma * SeededRandom::gaussian(state);
    }
    // Subtracting t * total pins both ends of the walk. At i = 0, walk and t are both 0, so the
    // value is exp(start). At the last tick t = 1 and walk[i] - total = 0, so the value is
    // exp(end).
    const double total = walk.back();
    for (int i = 0; i < TicksPerDay; ++i) {
        const double t = static_cast<double>(i) / (TicksPerDay - 1);
        const double value = std::exp(start + (end - start) * t + walk[i] - t * total);
        p.price[i] = static_cast<float>(value);
        // High and low are running extremes from the first tick up to tick i, so a snapshot at
        // tick i sees only what has already traded that day.
        p.high[i] = i == 0 ? p.price[i] : std::max(p.high[i - 1], p.price[i]);
        p.low[i] = i == 0 ? p.price[i] : std::min(p.low[i - 1], p.price[i]);
    }
    double hi = 0;
    double lo = 1e300;
    // The 52-week range covers the 365 anchors before the day, widened by 0.8 daily volatilities;
    // with volatility 0.02 that is ±1.6%. The day itself is merged in later by snapshot.
    for (qint64 d = day - 365; d < day; ++d) {
        const double a = anchor(instrument, d);
        hi = std::max(hi, a * (1 + instrument.dailyVolatility * 0.8));
        lo = std::min(lo, a * (1 - instrument.dailyVolatility * 0.8));
    }
    p.high52 = hi;
    p.low52 = lo;
    return *m_paths.insert(key, std::move(p));
}

QuoteSnapshot PriceModel::snapshot(const Instrument &instrument, const QDateTime &at)
{
    // Milliseconds are cut to whole seconds of the local day.
    return snapshot(instrument, at.date(), at.time().msecsSinceStartOfDay() / 1000);
}

QuoteSnapshot PriceModel::snapshot(const Instrument &instrument, const QDate &date, int second)
{
    const qint64 day = dayNumber(date);
    // The clamp keeps an out-of-range second inside the table. Second 86399 gives 86399 / 15 =
    // 5759, the last tick.
    const int tick = std::clamp(second / TickSeconds, 0, TicksPerDay - 1);
    const DayPath &p = path(instrument, day);
    QuoteSnapshot q;
    q.last = p.price[tick];
    q.previousClose = p.previousClose;
    q.open = p.price[0];
    q.high = p.high[tick];
    q.low = p.low[tick];
    q.high52 = std::max(p.high52, q.high);
    q.low52 = std::min(p.low52, q.low);
    // An instrument of type 5 gets a 0.02% spread and all others 0.08%. At a last price of 100 the
    // wider spread gives bid 99.96 and ask 100.04.
    const double spread = q.last * (instrument.typeId == 5 ? 0.0002 : 0.0008);
    q.bid = q.last - spread / 2;
    q.ask = q.last + spread / 2;
    const quint64 h = SeededRandom::hash(m_seed, instrument.key, 400 + day, tick);
    if (instrument.baseVolume > 0) {
        // Both sizes are multiples of 100 between 100 and 6000, taken from different bits of the
        // same per-tick hash.
        q.bidSize = 100 * (1 + static_cast<qint64>(h % 60));
        q.askSize = 100 * (1 + static_cast<qint64>((h >> 16) % 60));
        // Volume grows with the share of the day that has passed. At midday the fraction is 0.5
        // and 0.5^0.85 is about 0.555. The seeded dayFactor, between 0.6 and 1.4, scales each
        // whole day.
        const double fraction = static_cast<double>(tick + 1) / TicksPerDay;
        const double dayFactor =
            0.6 + 0.8 * SeededRandom::unit(SeededRandom::hash(m_seed, instrument.key, 500, day));
        q.volume = static_cast<qint64>(instrument.baseVolume * dayFactor * std::pow(fraction, 0.85));
    }
    // The last trade happened a few seconds into the tick.
    q.tradeDate = date;
    // The trade second is the tick's start plus 0 to 14 seconds, but never later than the moment
    // asked for.
    q.tradeSecond = std::min(second, tick * TickSeconds + static_cast<int>((h >> 32) % TickSeconds));
    return q;
}

QList<QPair<QDateTime, double>> PriceModel::intraday(const Instrument &instrument, const QDateTime &from,
                                                     const QDateTime &to, int stepSeconds)
{
    QList<QPair<QDateTime, double>> out;
    // The step is at least one tick, so no tick is listed twice. It also means a zero or negative
    // stepSeconds still moves the loop forward.
    const int step = std::max(TickSeconds, stepSeconds);
    // Both ends are included. When from is after to, the list is empty. Each point looks up the
    // path of its own date, so a range that crosses midnight switches days.
    for (QDateTime t = from; t <= to; t = t.addSecs(step)) {
        const DayPath &p = path(instrument, dayNumber(t.date()));
        const int tick = std::clamp(t.time().msecsSinceStartOfDay() / 1000 / TickSeconds, 0, TicksPerDay - 1);
        out.append({t, p.price[tick]});
    }
    return out;
}

QList<QPair<QDateTime, double>> PriceModel::daily(const Instrument &instrument, const QDateTime &to, int days)
{
    QList<QPair<QDateTime, double>> out;
    const qint64 today = dayNumber(to.date());
    // Above 800 days only every seventh day is listed; 1000 days give about 143 points.
    const int stride = days > 800 ? 7 : 1;
    // Days run from today - days up to yesterday, each dated 23:59:59. The final point is the live
    // last price at `to` itself.
    for (qint64 d = today - days; d < today; d += stride) {
        out.append({QDateTime(QDate::fromJulianDay(d), QTime(23, 59, 59)), anchor(instrument, d)});
    }
    out.append({to, snapshot(instrument, to).last});
    return out;
}
