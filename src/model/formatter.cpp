#include "formatter.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Values are a few characters long: a plain loop beats a library call.
bool has(QStringView text, char character)
{
    return std::find(text.begin(), text.end(), QLatin1Char(character)) != text.end();
}

qsizetype firstIndex(QStringView text, char character)
{
    const auto at = std::find(text.begin(), text.end(), QLatin1Char(character));
    return at == text.end() ? -1 : at - text.begin();
}

void append(Formatter::Buffer &out, QStringView text)
{
    out.append(text.data(), text.size());
}

void appendDigits(Formatter::Buffer &out, const char *digits, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        out.append(QLatin1Char(digits[i]));
}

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
    quint64 whole = quint64(std::llround(scaled));
    if (whole == 0)
        return false;
    const double offset = std::fma(magnitude, scale, -double(whole));

    char text[24];
    int count = 0;
    for (quint64 rest = whole; rest > 0; rest /= 10)
        text[count++] = char('0' + rest % 10);
    std::reverse(text, text + count);
    int exponent = count - 1 - digits; // of the leading digit

    if (count > 6) {
        quint64 divisor = 1;
        for (int i = 6; i < count; ++i)
            divisor *= 10;
        quint64 kept = whole / divisor;
        const quint64 rest = whole % divisor;
        const quint64 half = divisor / 2;
        if (rest > half || (rest == half && offset >= 0))
            ++kept;
        if (kept == 1000000) {
            kept = 100000;
            ++exponent;
        }
        count = 6;
        for (int i = 5; i >= 0; --i, kept /= 10)
            text[i] = char('0' + kept % 10);
    }
    while (count > 1 && text[count - 1] == '0')
        --count;

    if (rounded < 0)
        out.append(QLatin1Char('-'));
    if (exponent < -4 || exponent >= 6) {
        out.append(QLatin1Char(text[0]));
        if (count > 1) {
            out.append(QLatin1Char('.'));
            appendDigits(out, text + 1, count - 1);
        }
        out.append(QLatin1Char('e'));
        out.append(QLatin1Char(exponent < 0 ? '-' : '+'));
        const int power = std::abs(exponent);
        if (power >= 100)
            out.append(QLatin1Char(char('0' + power / 100)));
        out.append(QLatin1Char(char('0' + power / 10 % 10)));
        out.append(QLatin1Char(char('0' + power % 10)));
    } else if (exponent < 0) {
        out.append(QLatin1Char('0'));
        out.append(QLatin1Char('.'));
        for (int i = -1; i > exponent; --i)
            out.append(QLatin1Char('0'));
        appendDigits(out, text, count);
    } else {
        const int integer = exponent + 1;
        appendDigits(out, text, std::min(count, integer));
        for (int i = count; i < integer; ++i)
            out.append(QLatin1Char('0'));
        if (count > integer) {
            out.append(QLatin1Char('.'));
            appendDigits(out, text + integer, count - integer);
        }
    }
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
    static constexpr double Exact[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double value = double(digits) / Exact[std::max(places, 0)];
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
    const double scale = digits >= 0 && digits < 10 ? Powers[digits] : std::pow(10.0, digits);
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
    const qsizetype firstDot = firstIndex(text, '.');
    const QStringView integer = firstDot < 0 ? text : text.left(firstDot);
    if (integer.size() < 4) {
        append(out, text);
        return;
    }
    // A sign stays in front of the digits instead of counting as one of them.
    const bool signed_ = integer.front() == QLatin1Char('-') || integer.front() == QLatin1Char('+');
    const QStringView digits = signed_ ? integer.mid(1) : integer;

    out.reserve(text.size() + digits.size() / 3 + 1);
    if (signed_)
        out.append(integer.front());
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(QLatin1Char('\''));
        out.append(digits.at(i));
    }
    if (firstDot >= 0) {
        const QStringView fraction = text.mid(text.lastIndexOf(QLatin1Char('.')) + 1);
        if (!fraction.isEmpty()) {
            out.append(QLatin1Char('.'));
            append(out, fraction);
        }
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
    auto separated = [&out](QStringView rest) {
        out.append(QLatin1Char(':'));
        append(out, rest.left(2));
        out.append(QLatin1Char(':'));
        append(out, rest.mid(2));
    };
    switch (text.size()) {
    case 0:
        return;
    case 6:
        append(out, text.left(2));
        separated(text.mid(2));
        return;
    case 5:
        if (padHour)
            out.append(QLatin1Char('0'));
        out.append(text.front());
        separated(text.mid(1));
        return;
    default:
        qDebug() << (QLatin1String("Formatter [formatTime()] : incorrect string length: ") + text.toString());
        append(out, text);
        return;
    }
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
