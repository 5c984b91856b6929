#include "formatter.h"

#include <QDebug>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

// Prices are read several times per record, so this avoids the general (and much slower) QString::toDouble.
double Formatter::number(QStringView text, QStringView ignored)
{
    text = text.trimmed();
    char buffer[64];
    qsizetype size = 0;
    for (QChar c : text) {
        if (!ignored.isEmpty() && ignored.contains(c))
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
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double scale = digits >= 0 && digits < 10 ? powers[digits] : std::pow(10.0, digits);
    return std::floor(value * scale + 0.5) / scale;
}

QString Formatter::roundText(QStringView text, int digits)
{
    if (!text.contains(QLatin1Char('.')))
        return text.toString();
    const double value = number(text, u"%'");
    const double rounded = digits == 0 ? std::round(value) : round(value, digits);
    // Not std::to_chars: that rounds an exact half at the sixth digit to even (30906.25 to 30906.2).
    return QString::number(rounded, 'g', 6);
}

QString Formatter::formatPercent(QStringView text)
{
    return roundText(text, 2) + QLatin1String(" %");
}

QString Formatter::formatNumber(QStringView text)
{
    const qsizetype firstDot = text.indexOf(QLatin1Char('.'));
    const QStringView integer = firstDot < 0 ? text : text.left(firstDot);
    if (integer.size() < 4)
        return text.toString();
    // A sign stays in front of the digits instead of counting as one of them.
    const bool signed_ = integer.front() == QLatin1Char('-') || integer.front() == QLatin1Char('+');
    const QStringView digits = signed_ ? integer.mid(1) : integer;

    QString result;
    result.reserve(text.size() + digits.size() / 3 + 1);
    if (signed_)
        result.append(integer.front());
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result.append(QLatin1Char('\''));
        result.append(digits.at(i));
    }
    if (firstDot >= 0) {
        const QStringView fraction = text.mid(text.lastIndexOf(QLatin1Char('.')) + 1);
        if (!fraction.isEmpty())
            result.append(QLatin1Char('.')).append(fraction);
    }
    return result;
}

QString Formatter::formatTime(QStringView text, bool padHour)
{
    auto separated = [](QStringView hour, QStringView rest) {
        QString time;
        time.reserve(8);
        time.append(hour)
            .append(QLatin1Char(':'))
            .append(rest.left(2))
            .append(QLatin1Char(':'))
            .append(rest.mid(2));
        return time;
    };
    switch (text.size()) {
    case 0:
        return QString();
    case 6:
        return separated(text.left(2), text.mid(2));
    case 5:
        return padHour ? separated(QString(QLatin1Char('0') + text.left(1)), text.mid(1))
                       : separated(text.left(1), text.mid(1));
    default:
        qDebug() << (QLatin1String("Formatter [formatTime()] : incorrect string length: ") + text.toString());
        return text.toString();
    }
}

QString Formatter::formatLinks(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("\\[url\\]([^\\]]*)\\[/url\\]"));
    static const QRegularExpression labelled(QStringLiteral("\\[url=([^\\]]*)\\]([^\\]]*)\\[/url\\]"));

    // Each replacement removes "]" characters and adds none, so the loop ends.
    QString result = text;
    bool found = true;
    while (found) {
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
