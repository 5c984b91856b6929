// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// Display text for the raw numbers and times of the server's answers (Swiss style: "." and "'"), and links
// for the bracket markup of the version message.
class Formatter final
{
public:
    Formatter() = delete;

    // Room on the stack for one formatted value; the overloads that fill one spare the parser a heap
    // string per field. Each clears the buffer first.
    using Buffer = QVarLengthArray<QChar, 64>;
    static QStringView view(const Buffer &buffer) { return QStringView(buffer.constData(), buffer.size()); }

    // The text read as a decimal number in the C locale, surrounding blanks allowed and every character of
    // `ignored` skipped; 0 for text that is not a number.
    static double number(QStringView text, QStringView ignored = {});
    // 1, -1 or 0 by the text's value; 0 for text that is not a number.
    static int sign(QStringView text);
    // Half up: floor(value * 10^digits + 0.5) / 10^digits.
    static double round(double value, int digits);
    // Text with a "." rounded and written with at most 6 significant digits; other text unchanged.
    static QString roundText(QStringView text, int digits);
    static void roundText(QStringView text, int digits, Buffer &out);
    static QString formatPercent(QStringView text);
    static void formatPercent(QStringView text, Buffer &out);
    // Thousands grouping with "'" of the integer part.
    static QString formatNumber(QStringView text);
    static void formatNumber(QStringView text, Buffer &out);
    // "hhmmss" to "hh:mm:ss"; a five-digit time gets a leading zero when padHour is set.
    static QString formatTime(QStringView text, bool padHour);
    static void formatTime(QStringView text, bool padHour, Buffer &out);
    // "[url]a[/url]" and "[url=a]b[/url]" to HTML anchors.
    static QString formatLinks(const QString &text);
};
