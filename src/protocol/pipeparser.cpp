// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pipeparser.h"

#include "abstractparser.h"

#include <QDebug>

QString PipeParser::textFromBody(const QByteArray &body)
{
    return AbstractParser::textFromBody(body);
}

// Example: "a|b\r\n1|2\r\n" is split into ["a|b\r", "1|2\r", ""]. The trailing empty entry is
// dropped and each "\r" is chopped, leaving the header "a|b" and one record "1|2".
bool PipeParser::parse(const QString &text)
{
    if (text.isEmpty()) {
        qDebug("PipeParser : input String is empty.");
        return false;
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    // One line end after the last record adds no line.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }

    m_columns.clear();
    // Each header name maps to its position. A name that appears twice keeps the position of its
    // last occurrence.
    const QStringList names = lines.constFirst().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (int i = 0; i < names.size(); ++i)
        m_columns.insert(names.at(i), i);
    if (!checkHeader()) {
        qDebug("PipeParser : unable to parse header.");
        return false;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!parseLine(lines.at(i))) {
            qDebug("PipeParser : unable to parse line.");
            return false;
        }
    }
    return true;
}
