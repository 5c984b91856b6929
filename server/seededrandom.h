// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// Stable pseudo-random numbers derived from the seed and a few labels, the same on every run and machine
// (qHash is salted per process, so it cannot serve here).
class SeededRandom final
{
public:
    static quint64 mix(quint64 value);
    static quint64 hash(quint64 seed, const QString &label, quint64 a = 0, quint64 b = 0);
    static double unit(quint64 value); // [0, 1)
    static double gaussian(quint64 value);
};
