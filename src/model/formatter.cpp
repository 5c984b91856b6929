#include "formatter.h"

#include <QDebug>
#include <QRegularExpression>

#include <cmath>

int Formatter::sign(const QString &text)
{
    const double value = text.toDouble(); // 0 when it is not a number
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

double Formatter::round(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::floor(value * scale + 0.5) / scale;
}

QString Formatter::roundText(const QString &text, int digits)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    QString plain = text;
    plain.remove(QLatin1Char('%'));
    plain.remove(QLatin1Char('\''));
    const double value = plain.toDouble();
    const double rounded = digits == 0 ? std::round(value) : round(value, digits);
    return QString::number(rounded, 'g', 6);
}

QString Formatter::formatPercent(const QString &text)
{
    return roundText(text, 2) + QLatin1String(" %");
}

QString Formatter::formatNumber(const QString &text)
{
    const qsizetype firstDot = text.indexOf(QLatin1Char('.'));
    const QStringView integer = firstDot < 0 ? QStringView(text) : QStringView(text).left(firstDot);
    if (integer.size() < 4)
        return text;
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
        const QStringView fraction = QStringView(text).mid(text.lastIndexOf(QLatin1Char('.')) + 1);
        if (!fraction.isEmpty())
            result.append(QLatin1Char('.')).append(fraction);
    }
    return result;
}

QString Formatter::formatTime(const QString &text, bool padHour)
{
    auto separated = [](const QString &time, qsizetype hourDigits) -> QString {
        return time.left(hourDigits) + QLatin1Char(':') + time.mid(hourDigits, 2) + QLatin1Char(':') +
               time.mid(hourDigits + 2);
    };
    switch (text.size()) {
    case 0:
        return text;
    case 6:
        return separated(text, 2);
    case 5:
        return padHour ? separated(QLatin1Char('0') + text, 2) : separated(text, 1);
    default:
        qDebug() << QString(QLatin1String("Formatter [formatTime()] : incorrect string length: ") + text);
        return text;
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
