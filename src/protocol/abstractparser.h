// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "threadsanitizer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

class Quote;
class QuoteList;

// Reads a pipe-separated answer (a header line of column names, then one record per line) into a list of
// Quote records. Lock order: the parser's lock, then the list's.
class AbstractParser
{
public:
    // The answer text: Latin-1 up to the first NUL byte.
    static QString textFromBody(const QByteArray &body);

    // Clears and refills list under its lock. A list that another thread holds, or one marked deleted, is
    // left as it is and the parse still succeeds. After a bad record the records before it stay in the list.
    bool parse(const QString &text, QuoteList *list);
    // The same as parse(textFromBody(body), list), reading the bytes where they are: no widened copy of the
    // whole answer.
    bool parseBody(const QByteArray &body, QuoteList *list);

protected:
    AbstractParser() = default;
    // Parsers are destroyed through their own type.
    ~AbstractParser() = default;
    AbstractParser(const AbstractParser &) = delete;
    AbstractParser &operator=(const AbstractParser &) = delete;

    virtual void beginParse() {}
    virtual void addHeaderAttribute(const QString &name) = 0;
    virtual void setAttribute(QStringView value, Quote &quote, int attributeId) = 0;
    // True when setAttribute() would store the column's value as it is; such values then go to the quote
    // directly, a call per field saved.
    virtual bool storesAsIs(int attributeId) const
    {
        Q_UNUSED(attributeId);
        return false;
    }
    virtual void endParse() {}

    bool parseHeader(QStringView line);

    RecursiveMutex m_lock;
    QList<int> m_headerAttributeIds;
    QList<bool> m_storedAsIs; // per column
    QString m_separator = QStringLiteral("|");
    QuoteList *m_list = nullptr;
    QList<Quote *> m_spare; // the list's previous records during a fill, refilled before new ones are made

private:
    // Char is char16_t for text, char for Latin-1 bytes.
    template <typename Char> bool parseText(const Char *data, qsizetype size, QuoteList *list);
    template <typename Char> bool parseLine(const Char *line, qsizetype size);
};
