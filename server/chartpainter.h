// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "instrument.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMargins>
#include <QPair>

// Draws the price chart images the client shows, as PNG.
class ChartPainter final
{
public:
    static constexpr int MaxSide = 4000;

    using Series = QList<QPair<QDateTime, double>>;

    // intraday: time axis labels as hours rather than dates. indicators: moving average and volume pane.
    static QByteArray render(const Instrument &instrument, const Series &series, double previousClose,
                             int width, int height, const QMargins &margins, bool indicators, bool intraday);
};
