#include "abstractparser.h"

#include "quote.h"
#include "quotelist.h"

#include <QDebug>
#include <QScopeGuard>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

// Under ThreadSanitizer the plain loops run: it misreports wide loads of memory that Qt, which it cannot
// see, allocated.
#if defined(__SSE2__) && !defined(__SANITIZE_THREAD__)
#define CALVENTO_SSE2 1
#include <emmintrin.h>
#endif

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

// Reads the lines of an answer: LF ends a line and takes a CR before it along; one line end after the
// last line adds no empty line.
class LineReader
{
public:
    explicit LineReader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_position >= m_text.size(); }
    QStringView next()
    {
        const qsizetype end = findNewline(m_text.utf16(), m_position, m_text.size());
        QStringView line = m_text.mid(m_position, (end < 0 ? m_text.size() : end) - m_position);
        m_position = end < 0 ? m_text.size() : end + 1;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        return line;
    }

private:
    QStringView m_text;
    qsizetype m_position = 0;
};

} // namespace

QString AbstractParser::textFromBody(const QByteArray &body)
{
    const void *nul = std::memchr(body.constData(), 0, body.size());
    const qsizetype size = nul ? static_cast<const char *>(nul) - body.constData() : body.size();
    return QString::fromLatin1(body.constData(), size);
}

bool AbstractParser::parse(const QString &text, QuoteList *list)
{
    qDebug("Parser.parse.start ");
    if (text.isEmpty()) {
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

    LineReader lines(text);
    if (lines.atEnd()) {
        qDebug("Parser : input String is empty.");
        return false;
    }
    if (!parseHeader(lines.next())) {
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
        list->clear();
        while (!lines.atEnd()) {
            if (!parseLine(lines.next())) {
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
        if (field[i] == QLatin1Char('&') && field.sliced(i).startsWith(nbsp)) {
            out.append(QLatin1Char(' '));
            i += nbsp.size();
        } else {
            out.append(field[i++]);
        }
    }
}

// Where the first `wanted` separators of a line lie (into found, which has room for them); returns how
// many there are and sets ampersand when an "&" comes before the last of them. Eight characters at a time
// where the processor allows: most fields are only a few characters long, so a call per field would cost
// more than the search.
qsizetype findSeparators(const char16_t *data, qsizetype size, char16_t separator, qsizetype wanted,
                         qsizetype *found, bool &ampersand)
{
    qsizetype count = 0;
    ampersand = false;
    qsizetype i = 0;
#ifdef CALVENTO_SSE2
    const __m128i pattern = _mm_set1_epi16(short(separator));
    const __m128i entity = _mm_set1_epi16(short(u'&'));
    for (; i + 8 <= size && count < wanted; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        ampersand |= _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, entity)) != 0;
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
        ampersand |= data[i] == u'&';
        if (data[i] == separator)
            found[count++] = i;
    }
    return count;
}

} // namespace

bool AbstractParser::parseLine(QStringView line)
{
    if (line.isEmpty()) {
        qDebug("Parser[parseLine()] : line is null.");
        return false;
    }
    auto quote = std::make_unique<Quote>();
    // The quote keeps the line; fields are handed over as parts of its copy, which it refers to instead of
    // copying them again. Converted values are appended.
    quote->setRecordText(line, 48);
    const qsizetype columns = m_headerAttributeIds.size();
    QVarLengthArray<qsizetype, 64> separators(columns);
    bool entities = false;
    const qsizetype found = findSeparators(line.utf16(), line.size(), m_separator.front().unicode(), columns,
                                           separators.data(), entities);
    QVarLengthArray<QChar, 128> replaced;
    qsizetype start = 0;
    // A short line leaves the last columns unset.
    const qsizetype fields = std::min(columns, found + 1);
    for (qsizetype column = 0; column < fields; ++column) {
        const qsizetype end = column < found ? separators[column] : line.size();
        const QStringView field = quote->recordText(start, end - start);
        const int attributeId = m_headerAttributeIds.at(column);
        QStringView value = field;
        if (entities && std::find(field.begin(), field.end(), QLatin1Char('&')) != field.end()) {
            replaceNbsp(field, replaced);
            value = quote->rewriteRecordText(start, QStringView(replaced.constData(), replaced.size()));
        }
        if (m_storedAsIs.at(column))
            quote->setAttribute(attributeId, value);
        else
            setAttribute(value, *quote, attributeId);
        start = end + 1;
    }
    m_list->append(quote.release());
    return true;
}
