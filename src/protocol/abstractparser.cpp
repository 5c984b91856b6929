// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "abstractparser.h"

#include "quote.h"
#include "quotelist.h"
#include "simd.h"

#include <QDebug>
#include <QScopeGuard>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace {

// Where the next line feed from `from` lies, or -1. Eight characters at a time where the processor allows.
qsizetype findNewline(const char16_t *data, qsizetype from, qsizetype size)
{
    qsizetype i = from;
#ifdef CALVENTO_SSE2
    const __m128i pattern = _mm_set1_epi16(short(u'\n'));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(chunk, pattern)));
        if (mask != 0)
            return i + std::countr_zero(mask) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == u'\n')
            return i;
    }
    return -1;
}

qsizetype findNewline(const char *data, qsizetype from, qsizetype size)
{
    const void *found = std::memchr(data + from, '\n', size_t(size - from));
    return found ? static_cast<const char *>(found) - data : -1;
}

// Reads the lines of an answer: LF ends a line and takes a CR before it along; one line end after the
// last line adds no empty line.
template <typename Char> class LineReader
{
public:
    struct Line
    {
        const Char *data;
        qsizetype size;
    };

    LineReader(const Char *data, qsizetype size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_position >= m_size; }
    Line next()
    {
        const qsizetype end = findNewline(m_data, m_position, m_size);
        Line line{m_data + m_position, (end < 0 ? m_size : end) - m_position};
        m_position = end < 0 ? m_size : end + 1;
        if (line.size > 0 && line.data[line.size - 1] == Char('\r'))
            --line.size;
        return line;
    }

private:
    const Char *m_data;
    qsizetype m_size;
    qsizetype m_position = 0;
};

QStringView lineOf(const char16_t *data, qsizetype size)
{
    return QStringView(data, size);
}

QLatin1StringView lineOf(const char *data, qsizetype size)
{
    return QLatin1StringView(data, size);
}

// The bytes of a body before its first NUL.
qsizetype textSize(const QByteArray &body)
{
    const void *nul = std::memchr(body.constData(), 0, body.size());
    return nul ? static_cast<const char *>(nul) - body.constData() : body.size();
}

} // namespace

QString AbstractParser::textFromBody(const QByteArray &body)
{
    return QString::fromLatin1(body.constData(), textSize(body));
}

bool AbstractParser::parse(const QString &text, QuoteList *list)
{
    return parseText(QStringView(text).utf16(), text.size(), list);
}

bool AbstractParser::parseBody(const QByteArray &body, QuoteList *list)
{
    return parseText(body.constData(), textSize(body), list);
}

template <typename Char> bool AbstractParser::parseText(const Char *data, qsizetype size, QuoteList *list)
{
    qDebug("Parser.parse.start ");
    if (size == 0) {
        qDebug("Parser : input String is null.");
        return false;
    }
    if (!list) {
        qDebug("Parser : input QuoteList is null.");
        return false;
    }

    QMutexLocker locker(&m_lock);
    beginParse();
    m_headerAttributeIds.clear();

    LineReader<Char> lines(data, size);
    if (lines.atEnd()) {
        qDebug("Parser : input String is empty.");
        return false;
    }
    const auto header = lines.next();
    if (!parseHeader(lineOf(header.data, header.size).toString())) {
        qDebug("Parser : unable to parse header.");
        return false;
    }
    m_storedAsIs.clear();
    for (const int attributeId : std::as_const(m_headerAttributeIds))
        m_storedAsIs.append(storesAsIs(attributeId));
    m_list = list;

    if (list->isDeleted()) {
        qDebug("List.testHasLock(): deleted");
    } else if (list->tryLock()) {
        // Held for the whole clear-and-fill, so readers never see half a list. A list that someone else
        // holds is left as it is rather than waited for.
        const auto release = qScopeGuard([list] { list->unlock(); });
        // The records of the answer before are refilled rather than freed and allocated again; those
        // left over go at the end.
        m_spare = list->takeAll();
        const auto dropSpare = qScopeGuard([this] {
            qDeleteAll(m_spare);
            m_spare.clear();
        });
        while (!lines.atEnd()) {
            const auto line = lines.next();
            if (!parseLine(line.data, line.size)) {
                qDebug("QuoteParser : unable to parse line.");
                return false;
            }
        }
    }

    endParse();
    qDebug("Parser.parse.BeforeLastMutexUnlock");
    locker.unlock();
    qDebug("Parser.parse.AfterLastMutexUnlock");
    return true;
}

bool AbstractParser::parseHeader(QStringView line)
{
    if (line.isEmpty()) {
        qDebug("Parser[parseHeader()] : header is null.");
        return false;
    }
    QMutexLocker locker(&m_lock);
    for (QStringView name : line.split(m_separator, Qt::SkipEmptyParts))
        addHeaderAttribute(name.toString());
    return true;
}

namespace {

// The field with every "&nbsp;" turned into a blank.
void replaceNbsp(QStringView field, QVarLengthArray<QChar, 128> &out)
{
    static constexpr QStringView nbsp = u"&nbsp;";
    out.clear();
    for (qsizetype i = 0; i < field.size();) {
        if (field[i] == QLatin1Char('&') && field.size() - i >= nbsp.size() &&
            std::equal(nbsp.begin(), nbsp.end(), field.begin() + i)) {
            out.append(QLatin1Char(' '));
            i += nbsp.size();
        } else {
            out.append(field[i++]);
        }
    }
}

// Where the first `wanted` separators of a line lie (into found, which has room for them); returns how
// many there are. Eight characters at a time where the processor allows: most fields are only a few
// characters long, so a call per field would cost more than the search.
qsizetype findSeparators(const char16_t *data, qsizetype size, char16_t separator, qsizetype wanted,
                         qsizetype *found)
{
    qsizetype count = 0;
    qsizetype i = 0;
#ifdef CALVENTO_SSE2
    const __m128i pattern = _mm_set1_epi16(short(separator));
    for (; i + 8 <= size && count < wanted; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        // Two mask bits per matching character.
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(chunk, pattern)));
        while (mask != 0 && count < wanted) {
            const int bit = std::countr_zero(mask);
            found[count++] = i + bit / 2;
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i < size && count < wanted; ++i) {
        if (data[i] == separator)
            found[count++] = i;
    }
    return count;
}

// The same over Latin-1 bytes, sixteen at a time.
qsizetype findSeparators(const char *data, qsizetype size, char16_t separator, qsizetype wanted,
                         qsizetype *found)
{
    qsizetype count = 0;
    if (separator > 0xff)
        wanted = 0; // no byte can be it
    const char byte = char(separator);
    qsizetype i = 0;
#ifdef CALVENTO_SSE2
    const __m128i pattern = _mm_set1_epi8(byte);
    for (; i + 16 <= size && count < wanted; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, pattern)));
        while (mask != 0 && count < wanted) {
            found[count++] = i + std::countr_zero(mask);
            mask &= mask - 1;
        }
    }
#endif
    for (; i < size && count < wanted; ++i) {
        if (data[i] == byte)
            found[count++] = i;
    }
    return count;
}

// Where the next "&" from `from` lies, or size.
qsizetype findAmpersand(const char16_t *data, qsizetype from, qsizetype size)
{
    return std::find(data + from, data + size, u'&') - data;
}

qsizetype findAmpersand(const char *data, qsizetype from, qsizetype size)
{
    const void *found = std::memchr(data + from, '&', size_t(size - from));
    return found ? static_cast<const char *>(found) - data : size;
}

} // namespace

template <typename Char> bool AbstractParser::parseLine(const Char *line, qsizetype size)
{
    if (size == 0) {
        qDebug("Parser[parseLine()] : line is null.");
        return false;
    }
    std::unique_ptr<Quote> quote;
    if (m_spare.isEmpty()) {
        quote = std::make_unique<Quote>();
    } else {
        quote.reset(m_spare.takeLast());
        quote->reset();
    }
    // The quote keeps the line; fields are handed over as parts of its copy, which it refers to instead of
    // copying them again. Converted values are appended.
    quote->setRecordText(lineOf(line, size), 48);
    const qsizetype columns = m_headerAttributeIds.size();
    QVarLengthArray<qsizetype, 64> separators(columns);
    const qsizetype found =
        findSeparators(line, size, m_separator.front().unicode(), columns, separators.data());
    qsizetype ampersand = findAmpersand(line, 0, size);
    QVarLengthArray<QChar, 128> replaced;
    qsizetype start = 0;
    // A short line leaves the last columns unset.
    const qsizetype fields = std::min(columns, found + 1);
    const int *const ids = m_headerAttributeIds.constData();
    const bool *const storedAsIs = m_storedAsIs.constData();
    for (qsizetype column = 0; column < fields; ++column) {
        const qsizetype end = column < found ? separators[column] : size;
        qsizetype length = end - start;
        const int attributeId = ids[column];
        if (ampersand < end) {
            replaceNbsp(quote->recordText(start, length), replaced);
            length =
                quote->rewriteRecordText(start, QStringView(replaced.constData(), replaced.size())).size();
            ampersand = findAmpersand(line, end, size);
        }
        if (storedAsIs[column])
            quote->setRecordAttribute(attributeId, start, length);
        else
            setAttribute(quote->recordText(start, length), *quote, attributeId);
        start = end + 1;
    }
    m_list->append(quote.release());
    return true;
}
