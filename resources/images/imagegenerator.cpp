// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the client's artwork: backgrounds, bars, boxes, buttons, icons, flags, logos and the application
// icon. Usage: calvento-imagegen <output folder>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QtEndian>
#include <QtMath>

#include <array>
#include <cstdio>
#include <functional>

namespace {

// Shared palette: the brand orange in three depths, the ink of normal icons, and the green and red
// that mark rising and falling values wherever they appear, whatever the icon variant.
const QColor Brand(0xFD, 0xCB, 0x8B);
const QColor BrandDeep(0xE0, 0x7B, 0x1F);
const QColor BrandDark(0xA8, 0x52, 0x0E);
const QColor Ink(0x4A, 0x4F, 0x57);
const QColor Green(0x2E, 0x9B, 0x4B);
const QColor Red(0xD2, 0x33, 0x2F);

// Output folder from the command line; every file name passed to write() is taken relative to it,
// including subfolders such as icons/ or flags/.
QString g_folder;
// Counts files that could not be written. A failure does not stop the run, so every other image is
// still produced, and main turns any count above zero into exit status 1.
int g_failures = 0;

// The CRC-32 that every PNG chunk ends with, in its reflected form: the register starts all ones,
// each byte is folded in through a 256-entry table, and the result is inverted at the end.
quint32 crc32(const QByteArray &bytes)
{
    // The table is built once, on the first call, and kept for every later chunk; each entry is
    // its index pushed through eight shift-and-xor steps with the reflected polynomial.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Writes one PNG chunk: a big-endian length, the four-letter type, the data, then the CRC. The
// length counts only the data, while the CRC covers type and data but not the length, which is why
// the type is put in front of the data before the CRC is taken.
void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    QByteArray chunk(type, 4);
    chunk += data;
    quint8 length[4];
    qToBigEndian(quint32(data.size()), length);
    png.append(reinterpret_cast<const char *>(length), 4);
    png += chunk;
    quint8 crc[4];
    qToBigEndian(crc32(chunk), crc);
    png.append(reinterpret_cast<const char *>(crc), 4);
}

// A PNG whose rows carry no filter, and without an alpha channel where every pixel is opaque. The client
// decodes its artwork at start-up, and undoing the Paeth and Up filters that Qt's writer picks took most of
// that time; unfiltered, this artwork even compresses better. The pixels are the same.
QByteArray encodePng(const QImage &source)
{
    // Converted to non-premultiplied ARGB32, because PNG stores straight alpha; qRed() and the
    // others on a premultiplied pixel would give channels already scaled down by alpha.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Scans until the first pixel that is not fully opaque; one such pixel is enough to need the
    // alpha channel, so both loops stop there.
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width() && opaque; ++x)
            opaque = qAlpha(line[x]) == 255;
    }
    // Each row is one filter byte plus width times channels bytes. A transparent 30 x 30 icon
    // gives 30 * (1 + 30 * 4) = 3630 bytes; the opaque 360 x 545 background gives 545 * (1 + 360 *
    // 3) bytes.
    const int channels = opaque ? 3 : 4;
    QByteArray rows;
    rows.reserve(image.height() * (1 + image.width() * channels));
    for (int y = 0; y < image.height(); ++y) {
        // Filter type 0, "None": the bytes that follow are the raw pixels of the row, which is
        // what the decoder then reads without any prediction step.
        rows += char(0);
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            rows += char(qRed(line[x]));
            rows += char(qGreen(line[x]));
            rows += char(qBlue(line[x]));
            if (!opaque)
                rows += char(qAlpha(line[x]));
        }
    }

    // The 13-byte IHDR body: width and height as big-endian 32-bit values, then bit depth and
    // colour type; the last three bytes stay zero, which in PNG means deflate compression, the
    // standard filter method and no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian(quint32(image.width()), header.data());
    qToBigEndian(quint32(image.height()), header.data() + 4);
    header[8] = 8;              // bits per channel
    header[9] = opaque ? 2 : 6; // truecolour, with or without alpha
    // The fixed eight-byte PNG signature that every PNG file begins with; IHDR must follow it
    // first and IEND must come last.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", qCompress(rows, 9).mid(4)); // qCompress puts the length before the zlib stream
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// Writes through QSaveFile, which only replaces the target when commit() succeeds, so a failed
// write leaves no half-written file behind. mkpath first creates any subfolder named in the file
// name.
void write(const QByteArray &bytes, const QString &name)
{
    const QString path = g_folder + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The three steps short-circuit: a failed open skips writing and committing, and any of the
    // three failing is reported once and counted.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

void save(const QImage &image, const QString &name)
{
    write(encodePng(image), name);
}

// The premultiplied format is the one QPainter draws into fastest. The explicit fill is needed
// because a new QImage holds undefined pixels; by default the canvas starts fully transparent.
QImage canvas(int width, int height, const QColor &fill = Qt::transparent)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Bold unless asked otherwise. If the named family is not installed, Qt's font matching
// substitutes another one, so the text in the images depends on the fonts present where this runs.
QFont font(int pixels, bool bold = true, const QString &family = QStringLiteral("Liberation Sans"))
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Antialiasing is on for shapes and text alike. The painter lives only for this call, so painting
// has ended by the time the caller hands the image to save().
void draw(QImage &image, const std::function<void(QPainter &)> &paint)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
}

// The brand mark: a rounded orange square holding a rising price line. Its geometry, in fractions of the
// square, serves both the painted artwork and the scalable application icon.
const QColor MarkTop(0xFF, 0xB3, 0x5C);
// Corner radius as a fraction of the square's width, used for both radii of the rounded rectangle.
constexpr qreal MarkCorner = 0.22;
// Outline width as a fraction of the square: a 64-pixel square gets 64 / 24, about 2.67 pixels.
constexpr qreal MarkEdge = 1.0 / 24;
// Width of the white price line: 6.4 pixels on a 64-pixel square.
constexpr qreal MarkStroke = 0.1;
// Points of the price line in fractions of the square; y grows downwards, so the falling y values
// make the line rise from left to right, with one dip at the third point.
constexpr std::array<QPointF, 4> MarkLine = {{{0.18, 0.72}, {0.40, 0.50}, {0.56, 0.62}, {0.82, 0.28}}};

// Paints the mark into r: a vertical gradient from the light top colour to the deep orange,
// outlined in the dark brand colour, then the white polyline on top with the brush cleared so the
// path is not filled.
void brandMark(QPainter &p, const QRectF &r, qreal edge, qreal stroke)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, MarkTop);
    g.setColorAt(1, BrandDeep);
    p.setPen(QPen(BrandDark, edge));
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * MarkCorner, r.width() * MarkCorner);
    QPainterPath line;
    // Every point is scaled by the square's own width and height and offset by its top-left
    // corner, so the same fractions serve any size and position.
    line.moveTo(r.topLeft() + QPointF(r.width() * MarkLine[0].x(), r.height() * MarkLine[0].y()));
    for (std::size_t i = 1; i < MarkLine.size(); ++i)
        line.lineTo(r.topLeft() + QPointF(r.width() * MarkLine[i].x(), r.height() * MarkLine[i].y()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
}

// Derives outline and stroke from the square's width, with the outline held at one pixel at least:
// the 26-pixel header mark gets an outline of max(1, 26 / 24) = about 1.08 and a stroke of 2.6.
void brandMark(QPainter &p, const QRectF &r)
{
    brandMark(p, r, qMax(1.0, r.width() * MarkEdge), r.width() * MarkStroke);
}

// Vertical gradient, light at the top, the brand colour in the middle and darker at the bottom,
// stretched over the given height.
QLinearGradient headerGradient(int height)
{
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0xFF, 0xE6, 0xC4));
    g.setColorAt(0.5, Brand);
    g.setColorAt(1, QColor(0xF4, 0xAE, 0x5E));
    return g;
}

// Two headers: a plain 237-pixel strip and the full 360-pixel one with the mark, the name and the
// tagline. Both end in a dark line on y = 34, the last row of a 35-pixel image.
void header()
{
    QImage empty = canvas(237, 35);
    draw(empty, [](QPainter &p) {
        p.fillRect(QRect(0, 0, 237, 35), headerGradient(35));
        p.setPen(BrandDark);
        p.drawLine(0, 34, 237, 34);
    });
    save(empty, QStringLiteral("header_empty.png"));

    QImage image = canvas(360, 35);
    draw(image, [](QPainter &p) {
        p.fillRect(QRect(0, 0, 360, 35), headerGradient(35));
        p.setPen(BrandDark);
        p.drawLine(0, 34, 360, 34);
        brandMark(p, QRectF(6, 4, 26, 26));
        p.setFont(font(21));
        p.setPen(QColor(0x5A, 0x2E, 0x08));
        // Text rectangles stop at y = 34 so that the vertical centring leaves the bottom line
        // free.
        p.drawText(QRect(40, 0, 200, 34), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Calvento"));
        p.setFont(font(12, false));
        p.setPen(QColor(0x7A, 0x45, 0x14));
        // The tagline sits at a fixed x of 140; it is not placed from the measured width of the
        // name.
        p.drawText(QRect(140, 0, 210, 34), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Markets on the move"));
    });
    save(image, QStringLiteral("header.png"));
}

void background()
{
    // Tinted only near the top-left corner and fading to plain white well inside the image, so that the
    // unscaled picture has no visible edge on wider or taller screens.
    QImage image = canvas(360, 545, Qt::white);
    // The glow reaches from the corner over a radius of 330 pixels, with its middle colour at 0.6
    // of that, about 198 pixels, and plain white beyond.
    draw(image, [](QPainter &p) {
        QRadialGradient glow(QPointF(0, 0), 330);
        glow.setColorAt(0, QColor(0xFF, 0xEE, 0xD8));
        glow.setColorAt(0.6, QColor(0xFF, 0xF7, 0xEE));
        glow.setColorAt(1, Qt::white);
        p.fillRect(QRect(0, 0, 360, 545), glow);

        // The decorative line is drawn on a canvas of its own, so that the DestinationIn fade
        // below masks only the line and not the glow already painted on the background.
        QImage mark = canvas(360, 545);
        draw(mark, [](QPainter &m) {
            QPainterPath line;
            line.moveTo(0, 250);
            // Thirteen y values, one every 24 pixels from x = 24 to x = 312, after a start at (0,
            // 250); y falls from 238 to 100, so the line rises to the right.
            const int points[] = {238, 244, 214, 222, 196, 203, 170, 182, 150, 160, 128, 136, 100};
            for (int i = 0; i < 13; ++i)
                line.lineTo(24 * (i + 1), points[i]);
            // An alpha of 60 out of 255 keeps the line faint before the fade is applied.
            m.setPen(QPen(QColor(0xF0, 0xA8, 0x58, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            m.drawPath(line);
            // DestinationIn keeps what is already drawn and scales its alpha by the gradient's
            // alpha, leaving the line's colour and replacing nothing else.
            m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            // Full opacity up to 0.55 * 320 = 176 pixels from the corner, none from 320 on. The
            // line's start at (0, 250) is partly faded, and its end at (312, 100), about 328
            // pixels out, disappears.
            QRadialGradient fade(QPointF(0, 0), 320);
            fade.setColorAt(0, Qt::black);
            fade.setColorAt(0.55, Qt::black);
            fade.setColorAt(1, Qt::transparent);
            m.fillRect(QRect(0, 0, 360, 545), fade);
        });
        p.drawImage(0, 0, mark);
    });
    save(image, QStringLiteral("background.png"));
}

void statusBar()
{
    // A grey bar whose darker line sits on its top row, y = 0, where it meets the content above.
    QImage image = canvas(360, 23);
    draw(image, [](QPainter &p) {
        QLinearGradient g(0, 0, 0, 23);
        g.setColorAt(0, QColor(0xF2, 0xF2, 0xF2));
        g.setColorAt(0.5, QColor(0xD9, 0xD9, 0xD9));
        g.setColorAt(1, QColor(0xB8, 0xB8, 0xB8));
        p.fillRect(QRect(0, 0, 360, 23), g);
        p.setPen(QColor(0x8C, 0x8C, 0x8C));
        p.drawLine(0, 0, 360, 0);
    });
    save(image, QStringLiteral("details_status_bar.png"));

    // A small "i" drawn from shapes rather than text: a round dot, a stem with rounded ends, a
    // serif on the left at the top and a foot along the bottom.
    QImage info = canvas(7, 14);
    draw(info, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1F, 0x5F, 0xA8));
        p.drawEllipse(QRectF(2, 0.5, 3, 3));
        p.drawRoundedRect(QRectF(2, 5, 3, 8.5), 1, 1);
        p.drawRect(QRectF(0.5, 5, 2, 1.5));
        p.drawRect(QRectF(0.5, 12, 6, 1.5));
    });
    save(info, QStringLiteral("details_status_bar_info.png"));
}

// Draws a raised, rounded box: a soft shadow, the gradient face with its edge line, then a gloss
// over the upper half.
void box(const QString &name, int width, int height, const QColor &top, const QColor &bottom,
         const QColor &edge)
{
    QImage image = canvas(width, height);
    draw(image, [&](QPainter &p) {
        // The face is inset so that the shadow and the edge fit inside the image: 86 x 54 gives an
        // 83 x 49 face. The half-pixel origin puts the 1-pixel edge exactly on whole pixels, so it
        // stays sharp.
        const QRectF r(1.5, 2.5, width - 3, height - 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 45));
        // The shadow is the same shape moved 1.5 pixels down, drawn first so the face covers all
        // of it but the lower rim.
        p.drawRoundedRect(r.translated(0, 1.5), 6, 6);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.setBrush(g);
        p.setPen(QPen(edge, 1));
        p.drawRoundedRect(r, 6, 6);
        // The gloss fades from a white of alpha 110 at the top to nearly nothing halfway down, and
        // is drawn one pixel inside the edge with a slightly smaller radius.
        QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 110));
        gloss.setColorAt(1, QColor(255, 255, 255, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawRoundedRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, r.height() / 2 - 1), 5, 5);
    });
    save(image, name);
}

// Green, red and grey boxes in two widths: 86 pixels for the quote list and 144 for the details
// screen, all 54 high.
void boxes()
{
    const QColor greenTop(0x5C, 0xC8, 0x6E), greenBottom(0x1E, 0x8A, 0x3A), greenEdge(0x16, 0x6A, 0x2C);
    const QColor redTop(0xF0, 0x6A, 0x62), redBottom(0xC0, 0x25, 0x20), redEdge(0x95, 0x1A, 0x16);
    const QColor grayTop(0xC4, 0xC8, 0xCE), grayBottom(0x86, 0x8C, 0x94), grayEdge(0x6A, 0x70, 0x78);
    box(QStringLiteral("quote_box_green.png"), 86, 54, greenTop, greenBottom, greenEdge);
    box(QStringLiteral("quote_box_red.png"), 86, 54, redTop, redBottom, redEdge);
    box(QStringLiteral("quote_box_gray.png"), 86, 54, grayTop, grayBottom, grayEdge);
    box(QStringLiteral("details_big_green_box.png"), 144, 54, greenTop, greenBottom, greenEdge);
    box(QStringLiteral("details_big_red_box.png"), 144, 54, redTop, redBottom, redEdge);
    box(QStringLiteral("details_big_gray_box.png"), 144, 54, grayTop, grayBottom, grayEdge);
}

// The enabled button is opaque orange with white ink; the disabled one uses lower alpha
// throughout, including shadow, face, edge and ink, so it appears faded over whatever lies behind
// it.
void tradeButton(const QString &name, bool enabled)
{
    QImage image = canvas(145, 52);
    draw(image, [&](QPainter &p) {
        const QRectF r(2, 3, 141, 45);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, enabled ? 50 : 15));
        // The shadow is offset two pixels down and is far lighter when disabled, 15 against 50.
        p.drawRoundedRect(r.translated(0, 2), 9, 9);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, enabled ? QColor(0xFF, 0xC2, 0x76) : QColor(0xFF, 0xE6, 0xC6, 110));
        g.setColorAt(1, enabled ? BrandDeep : QColor(0xF0, 0xB8, 0x80, 110));
        p.setBrush(g);
        p.setPen(QPen(enabled ? BrandDark : QColor(0xC8, 0x9A, 0x70, 120), 1.2));
        p.drawRoundedRect(r, 9, 9);
        // A small arrow into a box: leaves for the bank's trading site.
        const QColor ink = enabled ? Qt::white : QColor(255, 255, 255, 150);
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(12, 17, 17, 17), 3, 3);
        // The arrow runs from inside the box up and out past its top-right corner, with both
        // arrowhead strokes meeting at (32, 14).
        p.drawLine(QPointF(20, 26), QPointF(32, 14));
        p.drawLine(QPointF(25, 14), QPointF(32, 14));
        p.drawLine(QPointF(32, 14), QPointF(32, 21));
        p.setPen(ink);
        p.setFont(font(17));
        p.drawText(QRectF(38, 4, 104, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Trade it"));
        p.setFont(font(12, false));
        p.drawText(QRectF(38, 25, 104, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("online"));
    });
    save(image, name);
}

// Icons: 30 x 30, drawn in the ink of the normal or the highlighted variant.
using IconPainter = std::function<void(QPainter &, const QColor &, const QColor &)>;

// Each icon is rendered once in the normal colours as name.png and, unless withHighlight is false,
// again in the brand colours as name_h.png; both land in the icons/ subfolder.
void icon(const QString &name, const IconPainter &paint, bool withHighlight = true)
{
    // The lambda captures the painter function and the name by reference; both outlive it, since
    // it is only called within this function.
    auto render = [&](const QColor &ink, const QColor &accent, const QString &file) {
        QImage image = canvas(30, 30);
        draw(image, [&](QPainter &p) { paint(p, ink, accent); });
        save(image, QStringLiteral("icons/") + file);
    };
    render(Ink, QColor(0x7D, 0x86, 0x92), name + QStringLiteral(".png"));
    if (withHighlight)
        render(BrandDark, BrandDeep, name + QStringLiteral("_h.png"));
}

// Round caps and joins, so strokes end softly at this small size; 2.4 pixels unless a width is
// given.
QPen pen(const QColor &color, qreal width = 2.4)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void icons()
{
    // Three rows at y = 7, 15 and 23: the first and last have a green up arrow, the middle one a
    // red down arrow, each followed by an ink line. The arrows keep their colours in both variants
    // and the accent is left unused.
    icon(QStringLiteral("cotations"), [](QPainter &p, const QColor &ink, const QColor &accent) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = 7 + i * 8;
            p.setPen(Qt::NoPen);
            p.setBrush(i == 1 ? Red : Green);
            QPolygonF arrow;
            if (i == 1)
                arrow << QPointF(3, y - 2.5) << QPointF(10, y - 2.5) << QPointF(6.5, y + 3);
            else
                arrow << QPointF(3, y + 2.5) << QPointF(10, y + 2.5) << QPointF(6.5, y - 3);
            p.drawPolygon(arrow);
            p.setPen(pen(ink));
            p.drawLine(QPointF(14, y), QPointF(27, y));
        }
        Q_UNUSED(accent)
    });
    icon(QStringLiteral("news"), [](QPainter &p, const QColor &ink, const QColor &accent) {
        // A page in the ink colour with a white face, an accent headline block and three text
        // lines, the last one shorter.
        p.setPen(pen(ink, 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 4, 22, 22), 2.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRect(QRectF(8, 8, 14, 4));
        p.setPen(pen(ink, 1.6));
        p.drawLine(QPointF(8, 16), QPointF(22, 16));
        p.drawLine(QPointF(8, 19.5), QPointF(22, 19.5));
        p.drawLine(QPointF(8, 23), QPointF(17, 23));
    });
    // A green up arrow and a red down arrow side by side over an ink baseline; only the baseline
    // changes between the normal and the highlighted variant.
    icon(QStringLiteral("movers"), [](QPainter &p, const QColor &ink, const QColor &) {
        p.setPen(Qt::NoPen);
        p.setBrush(Green);
        p.drawPolygon(QPolygonF() << QPointF(3, 13) << QPointF(10, 3) << QPointF(17, 13));
        p.drawRect(QRectF(7.5, 12, 5, 11));
        p.setBrush(Red);
        p.drawPolygon(QPolygonF() << QPointF(13, 17) << QPointF(20, 27) << QPointF(27, 17));
        p.drawRect(QRectF(17.5, 7, 5, 11));
        p.setPen(pen(ink, 1.4));
        p.drawLine(QPointF(2, 28), QPointF(28, 28));
    });
    icon(QStringLiteral("indices"), [](QPainter &p, const QColor &ink, const QColor &accent) {
        p.setPen(pen(ink, 2));
        p.drawLine(QPointF(3, 3), QPointF(3, 27));
        p.drawLine(QPointF(3, 27), QPointF(27, 27));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        // Bars share a bottom at y = 24 and grow upwards by their height; the fourth bar starts at
        // x = 22 and, 17 high, reaches up to y = 7.
        const qreal heights[] = {7, 12, 9, 17};
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(7 + i * 5, 24 - heights[i], 3.5, heights[i]));
        p.setPen(pen(ink, 1.8));
        p.setBrush(Qt::NoBrush);
        QPainterPath line;
        // The trend line is drawn last, over the bars, with no brush so the path is not filled.
        line.moveTo(7, 14);
        line.lineTo(13, 9);
        line.lineTo(18, 12);
        line.lineTo(27, 3);
        p.drawPath(line);
    });
    // Two overlapping coins, the second painted over the first: a dollar sign in ink and a euro
    // sign in the slightly darkened accent.
    icon(QStringLiteral("devises"), [](QPainter &p, const QColor &ink, const QColor &accent) {
        p.setPen(pen(ink, 1.8));
        p.setBrush(QColor(0xF6, 0xD3, 0x6B));
        p.drawEllipse(QRectF(2, 3, 17, 17));
        p.setBrush(QColor(0xE4, 0xE7, 0xEB));
        p.drawEllipse(QRectF(11, 10, 17, 17));
        p.setFont(font(12));
        p.setPen(ink);
        p.drawText(QRectF(2, 3, 17, 15), Qt::AlignCenter, QStringLiteral("$"));
        p.setPen(accent.darker(110));
        p.drawText(QRectF(11, 11, 17, 15), Qt::AlignCenter, QString(QChar(0x20AC)));
    });
    icon(QStringLiteral("chercher"), [](QPainter &p, const QColor &ink, const QColor &accent) {
        p.setPen(pen(ink, 2.6));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QRectF(4, 4, 15, 15));
        p.setPen(pen(accent, 4.5));
        p.drawLine(QPointF(18, 18), QPointF(26, 26));
    });
    icon(QStringLiteral("parametres"), [](QPainter &p, const QColor &ink, const QColor &accent) {
        QPainterPath gear;
        const QPointF c(15, 15);
        // Sixteen steps of pi / 8 each; every step adds two points at one radius, and the radius
        // alternates between 12.5 and 9.5, so the outline forms eight teeth. The start of -pi / 16
        // centres the first tooth on the positive x axis.
        for (int i = 0; i < 16; ++i) {
            const qreal angle = i * M_PI / 8 - M_PI / 16;
            const qreal radius = (i % 2 == 0) ? 12.5 : 9.5;
            const QPointF a = c + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
            const QPointF b =
                c + QPointF(std::cos(angle + M_PI / 8) * radius, std::sin(angle + M_PI / 8) * radius);
            if (i == 0)
                gear.moveTo(a);
            else
                gear.lineTo(a);
            gear.lineTo(b);
        }
        gear.closeSubpath();
        QPainterPath hole;
        // The 4-pixel hole is subtracted from the path instead of painted over it, so the
        // background shows through the middle.
        hole.addEllipse(c, 4, 4);
        p.setPen(pen(ink, 1.2));
        p.setBrush(accent);
        p.drawPath(gear.subtracted(hole));
    });
    // Returns a painter for an open door frame, with the gap on its left between y = 8 and y = 22,
    // and an arrow through that gap.
    auto door = [](bool out) {
        return [out](QPainter &p, const QColor &ink, const QColor &accent) {
            p.setPen(pen(ink, 2.2));
            p.setBrush(Qt::NoBrush);
            QPainterPath frame;
            frame.moveTo(14, 8);
            frame.lineTo(14, 3);
            frame.lineTo(27, 3);
            frame.lineTo(27, 27);
            frame.lineTo(14, 27);
            frame.lineTo(14, 22);
            p.drawPath(frame);
            p.setPen(pen(accent, 3));
            // For logout the arrow points left, out of the frame; for login it points right, into
            // it.
            if (out) {
                p.drawLine(QPointF(19, 15), QPointF(4, 15));
                p.drawLine(QPointF(4, 15), QPointF(9, 10));
                p.drawLine(QPointF(4, 15), QPointF(9, 20));
            } else {
                p.drawLine(QPointF(3, 15), QPointF(19, 15));
                p.drawLine(QPointF(19, 15), QPointF(14, 10));
                p.drawLine(QPointF(19, 15), QPointF(14, 20));
            }
        };
    };
    icon(QStringLiteral("login"), door(false));
    icon(QStringLiteral("logout"), door(true));
    // A round "i": an accent dot and stem on a white disc with an ink outline.
    icon(QStringLiteral("infos"), [](QPainter &p, const QColor &ink, const QColor &accent) {
        p.setPen(pen(ink, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3, 3, 24, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QRectF(13, 7.5, 4, 4));
        p.drawRoundedRect(QRectF(13, 13, 4, 10), 1.5, 1.5);
    });
    // A green disc with a white plus. It ignores both colours and is written only once, with no
    // highlighted file.
    icon(
        QStringLiteral("ajouter"),
        [](QPainter &p, const QColor &, const QColor &) {
            QRadialGradient g(QPointF(12, 10), 16);
            g.setColorAt(0, QColor(0x7C, 0xD8, 0x8A));
            g.setColorAt(1, Green);
            p.setPen(QPen(Green.darker(130), 1.2));
            p.setBrush(g);
            p.drawEllipse(QRectF(2, 2, 26, 26));
            p.setPen(pen(Qt::white, 4));
            p.drawLine(QPointF(15, 8.5), QPointF(15, 21.5));
            p.drawLine(QPointF(8.5, 15), QPointF(21.5, 15));
        },
        false);
    icon(
        QStringLiteral("actualiser"),
        [](QPainter &p, const QColor &ink, const QColor &) {
            p.setPen(pen(ink, 3));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree: the arc starts at 60 degrees and
            // runs 270 degrees counter-clockwise, leaving a gap at the top right where the
            // arrowhead sits.
            p.drawArc(QRectF(5, 5, 20, 20), 60 * 16, 270 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPolygon(QPolygonF() << QPointF(17, 1.5) << QPointF(25.5, 6) << QPointF(17.5, 11.5));
        },
        false);
}

// Flags, 20 x 15.
void unionJack(QPainter &p, const QRectF &r)
{
    // save() and restore() undo the clip and the pens afterwards, so the caller's painter state is
    // unchanged.
    p.save();
    // The clip keeps the ends of the wide diagonal pens inside r, which matters where the flag is
    // drawn as a small corner on another flag.
    p.setClipRect(r);
    p.fillRect(r, QColor(0x01, 0x21, 0x69));
    // Every width is scaled by s, the flag's height over 15: 1 on a full 20 x 15 flag and 0.5 on
    // the 10 x 7.5 corner of another flag.
    const qreal s = r.height() / 15.0;
    p.setPen(QPen(Qt::white, 3 * s));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), 1.2 * s));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    // The white cross is drawn over the diagonals, then the narrower red cross over the white,
    // leaving a white border on each side of the red.
    p.fillRect(QRectF(r.center().x() - 2.5 * s, r.top(), 5 * s, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), r.center().y() - 2.5 * s, r.width(), 5 * s), Qt::white);
    p.fillRect(QRectF(r.center().x() - 1.5 * s, r.top(), 3 * s, r.height()), QColor(0xC8, 0x10, 0x2E));
    p.fillRect(QRectF(r.left(), r.center().y() - 1.5 * s, r.width(), 3 * s), QColor(0xC8, 0x10, 0x2E));
    p.restore();
}

// Ten points alternating between the outer radius and 0.45 of it, 36 degrees apart and starting
// straight up, which gives a five-pointed star.
void star(QPainter &p, const QPointF &c, qreal radius, const QColor &color)
{
    QPolygonF shape;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? radius : radius * 0.45;
        shape << c + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(shape);
}

// The frame is drawn after the flag's own painting, so it lies on top; the half-pixel rectangle
// makes the 1-pixel line fall on the outermost pixels.
void flag(const QString &code, const std::function<void(QPainter &)> &paint)
{
    QImage image = canvas(20, 15);
    draw(image, [&](QPainter &p) {
        paint(p);
        p.setPen(QColor(0, 0, 0, 70));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, 19, 14));
    });
    save(image, QStringLiteral("flags/") + code + QStringLiteral(".png"));
}

// A metal shown as an ingot: a trapezoid with a vertical gradient from light to dark on a pale
// ground, with the symbol in a much darker shade of the dark colour.
void metal(QPainter &p, const QColor &light, const QColor &dark, const QString &symbol)
{
    p.fillRect(QRect(0, 0, 20, 15), QColor(0xF4, 0xF4, 0xF4));
    QLinearGradient g(0, 2, 0, 13);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(130), 0.8));
    p.setBrush(g);
    p.drawPolygon(QPolygonF() << QPointF(4, 2) << QPointF(16, 2) << QPointF(19, 13) << QPointF(1, 13));
    p.setPen(dark.darker(200));
    p.setFont(font(8));
    p.drawText(QRectF(0, 2, 20, 11), Qt::AlignCenter, symbol);
}

void flags()
{
    flag(QStringLiteral("CHF"), [](QPainter &p) {
        p.fillRect(QRect(0, 0, 20, 15), QColor(0xDA, 0x29, 0x1C));
        p.fillRect(QRectF(8.5, 3, 3, 9), Qt::white);
        p.fillRect(QRectF(5.5, 6, 9, 3), Qt::white);
    });
    flag(QStringLiteral("EUR"), [](QPainter &p) {
        p.fillRect(QRect(0, 0, 20, 15), QColor(0x00, 0x33, 0x99));
        // Twelve stars, 30 degrees apart on a circle of radius 4.6 around the centre.
        for (int i = 0; i < 12; ++i) {
            const qreal angle = i * M_PI / 6;
            star(p, QPointF(10 + 4.6 * std::cos(angle), 7.5 + 4.6 * std::sin(angle)), 1.1,
                 QColor(0xFF, 0xCC, 0x00));
        }
    });
    flag(QStringLiteral("USD"), [](QPainter &p) {
        // Thirteen stripes of 15 / 13, about 1.15 pixels each; the extra 0.1 overlaps the next
        // stripe so that no lighter seam shows between antialiased edges.
        for (int i = 0; i < 13; ++i)
            p.fillRect(QRectF(0, i * 15.0 / 13, 20, 15.0 / 13 + 0.1),
                       i % 2 == 0 ? QColor(0xB2, 0x22, 0x34) : QColor(Qt::white));
        // The blue corner is 15 * 7 / 13, about 8.08 pixels high, exactly the height of the first
        // seven stripes.
        p.fillRect(QRectF(0, 0, 9, 15.0 * 7 / 13), QColor(0x3C, 0x3B, 0x6E));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                p.drawEllipse(QPointF(1.4 + col * 2.1 + (row % 2) * 0.9, 1.2 + row * 1.9), 0.45, 0.45);
    });
    flag(QStringLiteral("GBP"), [](QPainter &p) { unionJack(p, QRectF(0, 0, 20, 15)); });
    flag(QStringLiteral("JPY"), [](QPainter &p) {
        p.fillRect(QRect(0, 0, 20, 15), Qt::white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xBC, 0x00, 0x2D));
        p.drawEllipse(QPointF(10, 7.5), 4.4, 4.4);
    });
    flag(QStringLiteral("CAD"), [](QPainter &p) {
        p.fillRect(QRect(0, 0, 20, 15), Qt::white);
        p.fillRect(QRectF(0, 0, 5, 15), QColor(0xD5, 0x2B, 0x1E));
        p.fillRect(QRectF(15, 0, 5, 15), QColor(0xD5, 0x2B, 0x1E));
        QPolygonF leaf;
        leaf << QPointF(10, 2.2) << QPointF(11, 4.5) << QPointF(12.6, 3.8) << QPointF(12.2, 6.6)
             << QPointF(14.2, 5.6) << QPointF(13.6, 7.6) << QPointF(14.6, 8.2) << QPointF(11.2, 10.4)
             << QPointF(10.4, 10.4) << QPointF(10.4, 12.8) << QPointF(9.6, 12.8) << QPointF(9.6, 10.4)
             << QPointF(8.8, 10.4) << QPointF(5.4, 8.2) << QPointF(6.4, 7.6) << QPointF(5.8, 5.6)
             << QPointF(7.8, 6.6) << QPointF(7.4, 3.8) << QPointF(9, 4.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD5, 0x2B, 0x1E));
        p.drawPolygon(leaf);
    });
    flag(QStringLiteral("AUD"), [](QPainter &p) {
        p.fillRect(QRect(0, 0, 20, 15), QColor(0x01, 0x21, 0x69));
        unionJack(p, QRectF(0, 0, 10, 7.5));
        star(p, QPointF(5, 11.3), 1.9, Qt::white);
        star(p, QPointF(15, 3), 1, Qt::white);
        star(p, QPointF(12.6, 7), 1, Qt::white);
        star(p, QPointF(17.4, 6.3), 1, Qt::white);
        star(p, QPointF(15, 12), 1.1, Qt::white);
    });
    flag(QStringLiteral("NZD"), [](QPainter &p) {
        p.fillRect(QRect(0, 0, 20, 15), QColor(0x01, 0x21, 0x69));
        unionJack(p, QRectF(0, 0, 10, 7.5));
        // Each star is painted white and then a smaller red one on top, which leaves a white
        // border round each red star.
        for (const QPointF &c : {QPointF(15, 3), QPointF(12.8, 7), QPointF(17.2, 6.4), QPointF(15, 11.8)}) {
            star(p, c, 1.35, Qt::white);
            star(p, c, 0.95, QColor(0xC8, 0x10, 0x2E));
        }
    });
    flag(QStringLiteral("ZAR"), [](QPainter &p) {
        p.fillRect(QRectF(0, 0, 20, 7.5), QColor(0xE0, 0x3C, 0x31));
        p.fillRect(QRectF(0, 7.5, 20, 7.5), QColor(0x00, 0x23, 0x95));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The polygons are layered, each one over the last: white band, green band, yellow
        // triangle, black triangle, so the order of these calls decides what shows.
        p.drawPolygon(QPolygonF() << QPointF(0, 0) << QPointF(3.5, 0) << QPointF(10, 5.2) << QPointF(20, 5.2)
                                  << QPointF(20, 9.8) << QPointF(10, 9.8) << QPointF(3.5, 15)
                                  << QPointF(0, 15));
        p.setBrush(QColor(0x00, 0x77, 0x49));
        p.drawPolygon(QPolygonF() << QPointF(0, 0) << QPointF(2, 0) << QPointF(9, 6) << QPointF(20, 6)
                                  << QPointF(20, 9) << QPointF(9, 9) << QPointF(2, 15) << QPointF(0, 15));
        p.setBrush(QColor(0xFF, 0xB6, 0x12));
        p.drawPolygon(QPolygonF() << QPointF(0, 2) << QPointF(7, 7.5) << QPointF(0, 13));
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF() << QPointF(0, 3.3) << QPointF(5.4, 7.5) << QPointF(0, 11.7));
    });
    flag(QStringLiteral("XAU"), [](QPainter &p) {
        metal(p, QColor(0xFF, 0xE0, 0x7A), QColor(0xC8, 0x95, 0x1E), QStringLiteral("Au"));
    });
    flag(QStringLiteral("XAG"), [](QPainter &p) {
        metal(p, QColor(0xF4, 0xF6, 0xF8), QColor(0x9A, 0xA2, 0xAC), QStringLiteral("Ag"));
    });
}

// The logo at a larger scale: a 64-pixel mark, which gets an outline of about 2.67 and a line of
// 6.4 pixels, followed by the name and a smaller tagline.
void logo()
{
    QImage image = canvas(240, 80);
    draw(image, [](QPainter &p) {
        brandMark(p, QRectF(4, 8, 64, 64));
        p.setFont(font(38));
        p.setPen(QColor(0x5A, 0x2E, 0x08));
        p.drawText(QRect(78, 6, 160, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Calvento"));
        p.setFont(font(13, false));
        p.setPen(BrandDeep);
        p.drawText(QRect(80, 50, 160, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("market data on the go"));
    });
    save(image, QStringLiteral("CV_Logo.png"));
}

// The application icon. Each size of the icon theme is painted at that size rather than scaled from one
// bitmap, so that the outline stays a whole number of pixels wide and the price line stays visible when
// small.
QRectF appIconSquare(qreal size, qreal margin, qreal edge)
{
    // The square is inset by the margin plus half the outline, because a pen is centred on the
    // shape's boundary; this way the outer side of the outline lies exactly at the margin. With
    // size 128, margin 8 and edge 112 / 24, about 4.67, the square starts near 10.33 and is near
    // 107.33 wide.
    return QRectF(margin + edge / 2, margin + edge / 2, size - 2 * margin - edge, size - 2 * margin - edge);
}

void appIcons()
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const int margin = qRound(size / 16.0);
        const int edge = qMax(1, qRound((size - 2 * margin) * MarkEdge));
        const QRectF square = appIconSquare(size, margin, edge);
        QImage image = canvas(size, size);
        // The four-argument brandMark is used so that the rounded whole-pixel edge is used as
        // given instead of being derived from the width; the line is held at two pixels at least.
        draw(image, [&](QPainter &p) { brandMark(p, square, edge, qMax(2.0, square.width() * MarkStroke)); });
        save(image, QStringLiteral("appicon/%1.png").arg(size));
    }

    // The scalable icon: the same mark on a 128-unit canvas, written out as SVG by hand.
    constexpr qreal size = 128, margin = 8, edge = (size - 2 * margin) * MarkEdge;
    const QRectF r = appIconSquare(size, margin, edge);
    // Six significant digits keep the file short, while the coordinates stay precise enough for
    // the drawing.
    const auto number = [](qreal value) { return QString::number(value, 'g', 6); };
    QString points;
    for (const QPointF &point : MarkLine)
        points += number(r.left() + r.width() * point.x()) + QLatin1Char(',') +
                  number(r.top() + r.height() * point.y()) + QLatin1Char(' ');
    const QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\""
                       " viewBox=\"0 0 128 128\">\n"
                       "  <defs>\n"
                       "    <linearGradient id=\"face\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
                       "      <stop offset=\"0\" stop-color=\"%1\"/>\n"
                       "      <stop offset=\"1\" stop-color=\"%2\"/>\n"
                       "    </linearGradient>\n"
                       "  </defs>\n"
                       "  <rect x=\"%3\" y=\"%3\" width=\"%4\" height=\"%4\" rx=\"%5\""
                       " fill=\"url(#face)\" stroke=\"%6\" stroke-width=\"%7\"/>\n"
                       "  <polyline points=\"%8\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"%9\""
                       " stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
                       "</svg>\n")
            .arg(MarkTop.name(), BrandDeep.name(), number(r.left()), number(r.width()),
                 number(r.width() * MarkCorner), BrandDark.name(), number(edge), points.trimmed(),
                 number(r.width() * MarkStroke));
    write(svg.toUtf8(), QStringLiteral("appicon/scalable.svg"));
}

// News source logos; written as PNG here and turned into GIF by the build.
void newsLogo(const QString &name, const QColor &color, const std::function<void(QPainter &)> &mark)
{
    // The white fill leaves every pixel opaque, so encodePng writes these logos without an alpha
    // channel.
    QImage image = canvas(150, 32, Qt::white);
    draw(image, [&](QPainter &p) {
        mark(p);
        p.setFont(font(16));
        p.setPen(color);
        // The name starts at x = 34, right of the 32-pixel square area where the mark function
        // draws.
        p.drawText(QRect(34, 0, 116, 32), Qt::AlignLeft | Qt::AlignVCenter, name);
    });
    save(image, QStringLiteral("news/") + name + QStringLiteral(".png"));
}

void newsLogos()
{
    newsLogo(QStringLiteral("AlpNews"), QColor(0x1D, 0x4E, 0x89), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1D, 0x4E, 0x89));
        // A dark mountain outline with a white cap drawn over its highest peak at (12, 8).
        p.drawPolygon(QPolygonF() << QPointF(2, 27) << QPointF(12, 8) << QPointF(18, 18) << QPointF(22, 12)
                                  << QPointF(30, 27));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(9.6, 12.5) << QPointF(12, 8) << QPointF(14.4, 12)
                                  << QPointF(12, 11));
    });
    newsLogo(QStringLiteral("EuroWire"), QColor(0x00, 0x33, 0x99), [](QPainter &p) {
        p.setPen(QPen(QColor(0x00, 0x33, 0x99), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(4, 4, 24, 24));
        // Eight stars, 45 degrees apart on a circle of radius 7 inside the ring.
        for (int i = 0; i < 8; ++i) {
            const qreal angle = i * M_PI / 4;
            star(p, QPointF(16 + 7 * std::cos(angle), 16 + 7 * std::sin(angle)), 1.8,
                 QColor(0xF2, 0xB7, 0x00));
        }
    });
    newsLogo(QStringLiteral("TickerPress"), QColor(0x2B, 0x2B, 0x2B), [](QPainter &p) {
        p.fillRect(QRectF(3, 6, 26, 20), QColor(0x2B, 0x2B, 0x2B));
        p.setPen(QPen(QColor(0x3C, 0xD0, 0x6A), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // drawPolyline leaves the path open and unfilled, unlike drawPolygon, so only the green
        // trend line is drawn on the dark square.
        p.drawPolyline(QPolygonF() << QPointF(6, 21) << QPointF(12, 15) << QPointF(17, 18)
                                   << QPointF(26, 10));
    });
    newsLogo(QStringLiteral("NordFinanz"), QColor(0x0B, 0x5D, 0x5E), [](QPainter &p) {
        p.fillRect(QRectF(3, 5, 26, 22), QColor(0x0B, 0x5D, 0x5E));
        // Two white bars across the teal square make an off-centre cross, its upright at x = 10 to
        // 14.
        p.fillRect(QRectF(10, 5, 4, 22), Qt::white);
        p.fillRect(QRectF(3, 14, 26, 4), Qt::white);
    });
    newsLogo(QStringLiteral("GlobeMarkets"), QColor(0xB3, 0x5A, 0x00), [](QPainter &p) {
        p.setPen(QPen(QColor(0xB3, 0x5A, 0x00), 2));
        p.setBrush(QColor(0xFF, 0xE3, 0xBF));
        p.drawEllipse(QRectF(4, 4, 24, 24));
        p.setBrush(Qt::NoBrush);
        // A narrow ellipse and a horizontal line over the disc suggest a globe's meridian and
        // equator.
        p.drawEllipse(QRectF(11, 4, 10, 24));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
    });
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before the application object is created, so that text and fonts work with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication, not a core one, because drawing text with QPainter needs the GUI side of
    // Qt.
    QGuiApplication application(argc, argv);
    // The argument is checked only after the application object exists; Qt may have removed its
    // own options from argc and argv by then.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    // The order only affects the order of the files; each function draws and writes on its own,
    // and a failure in one does not stop the rest.
    header();
    background();
    statusBar();
    boxes();
    tradeButton(QStringLiteral("details_tradeit_online.png"), true);
    tradeButton(QStringLiteral("details_tradeit_online_transparent.png"), false);
    icons();
    flags();
    logo();
    appIcons();
    newsLogos();
    // Exit status 0 when every file was written, 1 when any write failed, and 2, above, when no
    // output folder was given.
    return g_failures == 0 ? 0 : 1;
}
