// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formatter.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Exact doubles, all of them.
constexpr double Powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Values are a few characters long: a plain loop beats a library call.
bool has(QStringView text, char character)
{
    return std::find(text.begin(), text.end(), QLatin1Char(character)) != text.end();
}

void append(Formatter::Buffer &out, QStringView text)
{
    out.append(text.data(), text.size());
}

// Appends ASCII text with one size change instead of a check per character.
void appendAscii(Formatter::Buffer &out, const char *text, qsizetype count)
{
    const qsizetype at = out.size();
    out.resize(at + count);
    QChar *const to = out.data() + at;
    for (qsizetype i = 0; i < count; ++i)
        to[i] = QLatin1Char(text[i]);
}

constexpr quint64 Pow10[] = {1ull,
                             10ull,
                             100ull,
                             1000ull,
                             10000ull,
                             100000ull,
                             1000000ull,
                             10000000ull,
                             100000000ull,
                             1000000000ull,
                             10000000000ull,
                             100000000000ull,
                             1000000000000ull,
                             10000000000000ull,
                             100000000000000ull,
                             1000000000000000ull,
                             10000000000000000ull,
                             100000000000000000ull,
                             1000000000000000000ull,
                             10000000000000000000ull};

// What QString::number(rounded, 'g', 6) writes, without a heap string, for a value that rounding to
// `digits` places has just made a whole number of 10^-digits. Exact integer arithmetic on that number;
// only a tie at the seventh digit depends on which side of it the binary value lies (Qt then rounds away
// from zero). False for what it does not cover (huge values, -0); the caller then asks Qt.
bool writeSixSignificant(double rounded, int digits, Formatter::Buffer &out)
{
    if (digits < 0 || digits > 9 || !std::isfinite(rounded))
        return false;
    if (rounded == 0) {
        if (std::signbit(rounded))
            return false;
        out.append(QLatin1Char('0'));
        return true;
    }
    const double magnitude = std::fabs(rounded);
    const double scale = Powers[digits];
    const double scaled = magnitude * scale;
    if (!(scaled < 4e15)) // whole numbers and their neighbours stay exact below 2^52
        return false;
    const quint64 whole = quint64(scaled + 0.5); // scaled is a whole number give or take a rounding error
    if (whole == 0)
        return false;
    const double offset = std::fma(magnitude, scale, -double(whole));

    int count = 1; // digits of whole
    while (whole >= Pow10[count])
        ++count;
    int exponent = count - 1 - digits; // of the leading digit
    quint64 kept = whole;
    if (count > 6) {
        const quint64 divisor = Pow10[count - 6];
        kept = whole / divisor;
        const quint64 rest = whole - kept * divisor;
        const quint64 half = divisor / 2;
        if (rest > half || (rest == half && offset >= 0))
            ++kept;
        if (kept == 1000000) {
            kept = 100000;
            ++exponent;
        }
        count = 6;
    }
    while (count > 1 && kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    char significant[8];
    for (int i = count - 1; i >= 0; --i, kept /= 10)
        significant[i] = char('0' + kept % 10);

    char text[32];
    int size = 0;
    if (rounded < 0)
        text[size++] = '-';
    if (exponent < -4 || exponent >= 6) {
        text[size++] = significant[0];
        if (count > 1) {
            text[size++] = '.';
            for (int i = 1; i < count; ++i)
                text[size++] = significant[i];
        }
        text[size++] = 'e';
        text[size++] = exponent < 0 ? '-' : '+';
        const int power = std::abs(exponent);
        if (power >= 100)
            text[size++] = char('0' + power / 100);
        text[size++] = char('0' + power / 10 % 10);
        text[size++] = char('0' + power % 10);
    } else if (exponent < 0) {
        text[size++] = '0';
        text[size++] = '.';
        for (int i = -1; i > exponent; --i)
            text[size++] = '0';
        for (int i = 0; i < count; ++i)
            text[size++] = significant[i];
    } else {
        const int integer = exponent + 1;
        for (int i = 0; i < integer; ++i)
            text[size++] = i < count ? significant[i] : '0';
        if (count > integer) {
            text[size++] = '.';
            for (int i = integer; i < count; ++i)
                text[size++] = significant[i];
        }
    }
    appendAscii(out, text, size);
    return true;
}

// "-123.45" and the like, up to 15 digits, with the characters of `ignored` skipped: the whole number of
// digits and a power of ten are both exact doubles, so one division is rounded correctly, as from_chars
// would round, at a fraction of its cost. Anything else (blanks, exponents, more digits) is left to it.
template <typename Char>
std::optional<double> plainDecimal(const Char *begin, const Char *end, QStringView ignored = {})
{
    quint64 digits = 0;
    int count = 0;
    int places = -1;
    bool negative = false;
    for (const Char *c = begin; c < end; ++c) {
        const char16_t unit = char16_t(*c);
        if (unit >= u'0' && unit <= u'9') {
            if (++count > 15)
                return std::nullopt;
            digits = digits * 10 + quint64(unit - u'0');
            if (places >= 0)
                ++places;
        } else if (unit == u'.' && places < 0) {
            places = 0;
        } else if (unit == u'-' && !negative && count == 0 && places < 0) {
            negative = true;
        } else if (std::find(ignored.begin(), ignored.end(), QChar(unit)) == ignored.end()) {
            return std::nullopt;
        }
    }
    if (count == 0)
        return std::nullopt;
    const double value = double(digits) / Powers[std::max(places, 0)];
    return negative ? -value : value;
}

QString toString(const Formatter::Buffer &buffer)
{
    return buffer.isEmpty() ? QString() : QString(buffer.constData(), buffer.size());
}

} // namespace

// Prices are read several times per record, so this avoids the general (and much slower) QString::toDouble.
double Formatter::number(QStringView text, QStringView ignored)
{
    if (const std::optional<double> plain = plainDecimal(text.utf16(), text.utf16() + text.size(), ignored))
        return *plain;
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        text = text.trimmed();
    char buffer[64];
    qsizetype size = 0;
    for (QChar c : text) {
        if (std::find(ignored.begin(), ignored.end(), c) != ignored.end())
            continue;
        if (c.unicode() > 0x7f || size == qsizetype(sizeof buffer))
            return 0;
        buffer[size++] = char(c.unicode());
    }
    // Blanks may also sit next to a skipped character, as in "1.5 %".
    const char *begin = buffer;
    const char *last = buffer + size;
    while (begin < last && *begin == ' ')
        ++begin;
    while (last > begin && last[-1] == ' ')
        --last;
    if (begin < last && *begin == '+')
        ++begin;
    if (const std::optional<double> plain = plainDecimal(begin, last))
        return *plain;
    double value = 0;
    const auto [end, error] = std::from_chars(begin, last, value);
    if (error != std::errc() || end != last || begin == last)
        return 0;
    return value;
}

int Formatter::sign(QStringView text)
{
    const double value = number(text);
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

double Formatter::round(double value, int digits)
{
    const double scale = digits >= 0 && digits <= 15 ? Powers[digits] : std::pow(10.0, digits);
    return std::floor(value * scale + 0.5) / scale;
}

QString Formatter::roundText(QStringView text, int digits)
{
    Buffer buffer;
    roundText(text, digits, buffer);
    return toString(buffer);
}

void Formatter::roundText(QStringView text, int digits, Buffer &out)
{
    out.clear();
    if (!has(text, '.')) {
        append(out, text);
        return;
    }
    const double value = number(text, u"%'");
    const double rounded = digits == 0 ? std::round(value) : round(value, digits);
    // Not std::to_chars: that rounds an exact half at the sixth digit to even (30906.25 to 30906.2).
    if (!writeSixSignificant(rounded, digits, out))
        append(out, QString::number(rounded, 'g', 6));
}

QString Formatter::formatPercent(QStringView text)
{
    Buffer buffer;
    formatPercent(text, buffer);
    return toString(buffer);
}

void Formatter::formatPercent(QStringView text, Buffer &out)
{
    roundText(text, 2, out);
    append(out, u" %");
}

QString Formatter::formatNumber(QStringView text)
{
    Buffer buffer;
    formatNumber(text, buffer);
    return toString(buffer);
}

void Formatter::formatNumber(QStringView text, Buffer &out)
{
    out.clear();
    const QChar *const data = text.data();
    const qsizetype size = text.size();
    qsizetype firstDot = -1;
    qsizetype lastDot = -1;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == QLatin1Char('.')) {
            if (firstDot < 0)
                firstDot = i;
            lastDot = i;
        }
    }
    const qsizetype integer = firstDot < 0 ? size : firstDot;
    if (integer < 4) {
        append(out, text);
        return;
    }
    // A sign stays in front of the digits instead of counting as one of them.
    const bool signed_ = data[0] == QLatin1Char('-') || data[0] == QLatin1Char('+');
    const qsizetype first = signed_ ? 1 : 0;
    const qsizetype digits = integer - first;
    const qsizetype fraction = lastDot < 0 ? 0 : size - lastDot - 1;

    out.resize(first + digits + (digits - 1) / 3 + (fraction > 0 ? fraction + 1 : 0));
    QChar *to = out.data();
    if (signed_)
        *to++ = data[0];
    for (qsizetype i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0)
            *to++ = QLatin1Char('\'');
        *to++ = data[first + i];
    }
    if (fraction > 0) {
        *to++ = QLatin1Char('.');
        std::copy(data + lastDot + 1, data + size, to);
    }
}

QString Formatter::formatTime(QStringView text, bool padHour)
{
    Buffer buffer;
    formatTime(text, padHour, buffer);
    return toString(buffer);
}

void Formatter::formatTime(QStringView text, bool padHour, Buffer &out)
{
    out.clear();
    const QChar *const data = text.data();
    switch (text.size()) {
    case 0:
        return;
    case 6:
        out.resize(8);
        break;
    case 5:
        out.resize(padHour ? 8 : 7);
        if (padHour)
            out[0] = QLatin1Char('0');
        break;
    default:
        qDebug() << (QLatin1String("Formatter [formatTime()] : incorrect string length: ") + text.toString());
        append(out, text);
        return;
    }
    // hh:mm:ss from the end: the hour is the one part that may be short.
    QChar *const end = out.data() + out.size();
    const QChar *const from = data + text.size();
    end[-1] = from[-1];
    end[-2] = from[-2];
    end[-3] = QLatin1Char(':');
    end[-4] = from[-3];
    end[-5] = from[-4];
    end[-6] = QLatin1Char(':');
    end[-7] = from[-5];
    if (text.size() == 6)
        end[-8] = from[-6];
}

QString Formatter::formatLinks(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("\\[url\\]([^\\]]*)\\[/url\\]"));
    static const QRegularExpression labelled(QStringLiteral("\\[url=([^\\]]*)\\]([^\\]]*)\\[/url\\]"));

    // Each replacement removes "]" characters and adds none, so the loop ends. A link address is written
    // twice, so nested markup doubles the text with every level; honest markup never comes near the limit.
    const qsizetype limit = 8 * text.size() + 64;
    QString result = text;
    bool found = true;
    while (found && result.size() <= limit) {
        found = false;
        QRegularExpressionMatch match = plain.match(result);
        if (match.hasMatch()) {
            found = true;
            result.replace(match.captured(0), QLatin1String("<a href='") + match.captured(1) +
                                                  QLatin1String("'>") + match.captured(1) +
                                                  QLatin1String("</a>"));
        }
        match = labelled.match(result);
        if (match.hasMatch()) {
            found = true;
            result.replace(match.captured(0), QLatin1String("<a href='") + match.captured(1) +
                                                  QLatin1String("'>") + match.captured(2) +
                                                  QLatin1String("</a>"));
        }
    }
    return result;
}
