// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Base of the parsers that read a pipe-separated answer into fields of their own: checkHeader() looks up
// the columns the subclass needs (column() gives -1 for an absent one) and parseLine() reads one record.
class PipeParser
{
public:
    PipeParser() = default;
    virtual ~PipeParser() = default;
    PipeParser(const PipeParser &) = delete;
    PipeParser &operator=(const PipeParser &) = delete;

    // The answer text: Latin-1 up to the first NUL byte.
    static QString textFromBody(const QByteArray &body);

    // True when the header was accepted and every record line too.
    bool parse(const QString &text);

protected:
    virtual bool checkHeader() { return false; }
    virtual bool parseLine(const QString &) { return false; }

    int column(const QString &name) const { return m_columns.value(name, -1); }
    // The fields of a record line, empty ones kept.
    static QStringList fields(const QString &line) { return line.split(QLatin1Char('|')); }

    QHash<QString, int> m_columns;
};
