#include "abstractparser.h"

#include "quote.h"
#include "quotelist.h"

#include <QDebug>
#include <QScopeGuard>

#include <cstring>
#include <memory>

namespace {

// Reads the lines of an answer: LF ends a line and takes a CR before it along; one line end after the
// last line adds no empty line.
class LineReader
{
public:
    explicit LineReader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_position >= m_text.size(); }
    QStringView next()
    {
        const qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_position);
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

bool AbstractParser::parseLine(QStringView line)
{
    if (line.isEmpty()) {
        qDebug("Parser[parseLine()] : line is null.");
        return false;
    }
    static const QString nbsp = QStringLiteral("&nbsp;");
    auto quote = std::make_unique<Quote>();
    quote->reserve(line.size() + 32); // converted values may grow a little
    const QChar separator = m_separator.front();
    const QChar *cursor = line.data();
    const QChar *const end = cursor + line.size();
    // One pass over the line in place; only the fields that have a column become strings.
    for (qsizetype column = 0; column < m_headerAttributeIds.size(); ++column) {
        const QChar *const start = cursor;
        bool entity = false;
        while (cursor != end && *cursor != separator) {
            entity |= *cursor == QLatin1Char('&');
            ++cursor;
        }
        const QStringView field(start, cursor - start);
        if (entity)
            setAttribute(field.toString().replace(nbsp, QStringLiteral(" ")), *quote,
                         m_headerAttributeIds.at(column));
        else
            setAttribute(field, *quote, m_headerAttributeIds.at(column));
        if (cursor == end)
            break;
        ++cursor;
    }
    m_list->append(quote.release());
    return true;
}
