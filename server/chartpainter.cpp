// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartpainter.h"

#include "seededrandom.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Rounds range/wanted up to 1, 2, 2.5, 5 or 10 times a power of ten. Range 37 with 5 wanted gives
// raw 7.4, magnitude 1 and step 10; range 0.9 with 4 wanted gives raw 0.225, magnitude 0.1 and
// step 0.25.
double niceStep(double range, int wanted)
{
    const double raw = range / std::max(1, wanted);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double f : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (f * magnitude >= raw) {
            return f * magnitude;
        }
    }
    return 10 * magnitude;
}

} // namespace

// Draws on a white RGB32 image and returns it PNG-encoded. A series with fewer than two points
// yields an image of the requested size showing "No data".
QByteArray ChartPainter::render(const Instrument &instrument, const Series &series, double previousClose,
                                int width, int height, const QMargins &margins, bool indicators,
                                bool intraday)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Font size follows the height and is clamped to 8 to 13 pixels; a height of 220 gives 10.
    font.setPixelSize(std::clamp(height / 22, 8, 13));
    p.setFont(font);

    // If the margins leave less than 10 pixels in either direction, they are ignored and the whole
    // image becomes the plot.
    QRect plot = QRect(0, 0, width, height).marginsRemoved(margins);
    if (plot.width() < 10 || plot.height() < 10) {
        plot = QRect(0, 0, width, height);
    }
    QRect volumePane;
    // The volume pane takes the bottom fifth of plots taller than 80 pixels, with a 6-pixel gap
    // above it; a plot 200 high gives a 40-pixel pane. Otherwise volumePane stays null and no bars
    // are drawn.
    if (indicators && plot.height() > 80) {
        const int paneHeight = plot.height() / 5;
        volumePane = QRect(plot.left(), plot.bottom() - paneHeight + 1, plot.width(), paneHeight);
        plot.setBottom(volumePane.top() - 6);
    }

    if (series.size() < 2) {
        p.setPen(Qt::darkGray);
        p.drawText(plot, Qt::AlignCenter, QStringLiteral("No data"));
        p.end();
    } else {
        double lo = series.first().second;
        double hi = lo;
        for (const auto &point : series) {
            lo = std::min(lo, point.second);
            hi = std::max(hi, point.second);
        }
        // Intraday, the range includes the previous close so its dashed line stays inside the
        // plot.
        if (intraday && previousClose > 0) {
            lo = std::min(lo, previousClose);
            hi = std::max(hi, previousClose);
        }
        // A flat series would make hi - lo zero and divide by zero in y, so the range is widened
        // by 0.5 on each side.
        if (hi - lo < 1e-9) {
            hi += 0.5;
            lo -= 0.5;
        }
        // Six percent padding keeps the extreme points off the frame.
        const double pad = (hi - lo) * 0.06;
        lo -= pad;
        hi += pad;
        const qint64 t0 = series.first().first.toSecsSinceEpoch();
        // t1 is kept above t0 so x cannot divide by zero when all points share one timestamp.
        const qint64 t1 = std::max(series.last().first.toSecsSinceEpoch(), t0 + 1);
        const auto x = [&](const QDateTime &t) {
            return plot.left() + (t.toSecsSinceEpoch() - t0) * double(plot.width() - 1) / double(t1 - t0);
        };
        // Screen y grows downwards, so lo maps to plot.bottom() and hi to the top.
        const auto y = [&](double v) {
            return plot.bottom() - (v - lo) * double(plot.height() - 1) / (hi - lo);
        };

        // Grid and price axis on the right, as the bank's charts have it.
        p.setPen(QPen(QColor(0xe2, 0xe6, 0xea), 1));
        // About one price line per 45 pixels of height, at least two, starting at the first
        // multiple of step at or above lo.
        const double step = niceStep(hi - lo, std::max(2, plot.height() / 45));
        for (double v = std::ceil(lo / step) * step; v <= hi; v += step) {
            p.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
            // The pen switches to the label colour for each label and back to the grid colour for
            // the next line.
            p.setPen(Qt::darkGray);
            p.drawText(QRectF(plot.right() + 3, y(v) - 8, std::max(10, width - plot.right() - 3), 16),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(v, 'f', instrument.decimals > 2 ? 3 : 2));
            p.setPen(QPen(QColor(0xe2, 0xe6, 0xea), 1));
        }
        // One time label per 90 pixels, at least two, which gives labels + 1 vertical lines
        // including both edges.
        const int labels = std::max(2, plot.width() / 90);
        for (int i = 0; i <= labels; ++i) {
            const double px = plot.left() + i * double(plot.width() - 1) / labels;
            p.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
            // Integer qint64 arithmetic spreads the label times evenly from t0 to t1.
            const QDateTime t = QDateTime::fromSecsSinceEpoch(t0 + (t1 - t0) * i / labels);
            p.setPen(Qt::darkGray);
            const QString text =
                intraday ? t.toString(QStringLiteral("HH:mm")) : t.toString(QStringLiteral("dd.MM.yy"));
            p.drawText(QRectF(px - 40, plot.bottom() + 2, 80, 14), Qt::AlignHCenter | Qt::AlignTop, text);
            p.setPen(QPen(QColor(0xe2, 0xe6, 0xea), 1));
        }

        if (intraday && previousClose > 0) {
            p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1, Qt::DashLine));
            p.drawLine(QPointF(plot.left(), y(previousClose)), QPointF(plot.right(), y(previousClose)));
        }

        QPainterPath line;
        QPainterPath area;
        // The area starts and ends on the plot bottom so the fill covers everything under the
        // line.
        area.moveTo(x(series.first().first), plot.bottom());
        for (int i = 0; i < series.size(); ++i) {
            const QPointF pt(x(series[i].first), y(series[i].second));
            i == 0 ? line.moveTo(pt) : line.lineTo(pt);
            area.lineTo(pt);
        }
        area.lineTo(x(series.last().first), plot.bottom());
        // Green when the last value is at or above the reference (the previous close intraday,
        // otherwise the first point), red otherwise; the fill uses the same colour at alpha 40.
        const bool up =
            series.last().second >= (intraday && previousClose > 0 ? previousClose : series.first().second);
        const QColor colour = up ? QColor(0x1b, 0x8a, 0x3a) : QColor(0xc0, 0x27, 0x2d);
        QColor fill = colour;
        fill.setAlpha(40);
        p.fillPath(area, fill);
        p.setPen(QPen(colour, 1.6));
        p.drawPath(line);

        if (indicators) {
            // Moving average over a tenth of the points.
            const int window = std::max(2, static_cast<int>(series.size() / 10));
            QPainterPath average;
            double sum = 0;
            for (int i = 0; i < series.size(); ++i) {
                sum += series[i].second;
                if (i >= window) {
                    sum -= series[i - window].second;
                }
                if (i >= window - 1) {
                    const QPointF pt(x(series[i].first), y(sum / window));
                    i == window - 1 ? average.moveTo(pt) : average.lineTo(pt);
                }
            }
            p.setPen(QPen(QColor(0x1f, 0x5f, 0xbf), 1.2));
            p.drawPath(average);
            if (!volumePane.isNull()) {
                p.fillRect(volumePane, QColor(0xf4, 0xf6, 0xf8));
                // Each bar is at least one pixel wide.
                const double barWidth = std::max(1.0, double(volumePane.width()) / series.size());
                for (int i = 0; i < series.size(); ++i) {
                    // The bars come from a hash of the instrument key and index with seed 0, not
                    // from the series, so an instrument gets the same bars on every render, each
                    // between 20% and 100% of the pane height less 2 pixels.
                    const double v = SeededRandom::unit(SeededRandom::hash(0, instrument.key, i));
                    const double barHeight = (0.2 + 0.8 * v) * (volumePane.height() - 2);
                    p.fillRect(
                        QRectF(x(series[i].first), volumePane.bottom() - barHeight, barWidth, barHeight),
                        QColor(0x8a, 0x9b, 0xb0));
                }
            }
        }
        p.setPen(QColor(0x55, 0x55, 0x55));
        // Shrunk by one pixel so the frame's right and bottom edges fall inside the plot.
        p.drawRect(plot.adjusted(0, 0, -1, -1));
        p.end();
    }

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
