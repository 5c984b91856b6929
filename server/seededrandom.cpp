// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seededrandom.h"

#include <cmath>
#include <numbers>

quint64 SeededRandom::mix(quint64 value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

quint64 SeededRandom::hash(quint64 seed, const QString &label, quint64 a, quint64 b)
{
    // The label is folded in one UTF-16 unit at a time, so the result depends only on the seed,
    // the text and the two numbers. The numbers are mixed separately, and b is offset before
    // mixing, so the same value in a or in b gives different hashes.
    quint64 h = 0xcbf29ce484222325ULL ^ mix(seed);
    for (const QChar c : label) {
        h ^= c.unicode();
        h *= 0x100000001b3ULL;
    }
    return mix(mix(h ^ mix(a)) ^ mix(b + 0x51ed27));
}

double SeededRandom::unit(quint64 value)
{
    // The 53 high bits of the mixed value fit exactly in a double's mantissa.
    return static_cast<double>(mix(value) >> 11) * (1.0 / 9007199254740992.0);
}

double SeededRandom::gaussian(quint64 value)
{
    // This is the Box-Muller transform. u1 is kept above zero so the logarithm stays finite. u2
    // comes from a changed input so the two uniforms differ.
    const double u1 = std::max(unit(value), 1e-12);
    const double u2 = unit(value ^ 0x5bd1e995ULL);
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}
