// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// A quote-list answer as the quote host sends it: a header naming all 27 columns and `rows` records of
// plausible values, the same for every seed.
QByteArray generateQuoteAnswer(int rows, quint32 seed = 1);
