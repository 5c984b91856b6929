// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quote.h"

#include "simd.h"

#include <QDataStream>
#include <QIODevice>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <functional>

namespace {

using A = QuoteAttribute;

// A text's length field must fit the bytes still in the device, so damaged data never makes the
// reader reserve memory it cannot fill.
bool textFits(QDataStream &in)
{
    QIODevice *device = in.device();
    if (!device)
        return true;
    const QByteArray head = device->peek(sizeof(quint32));
    if (head.size() < int(sizeof(quint32)))
        return true; // the read itself reports the missing bytes
    const quint32 bytes = in.byteOrder() == QDataStream::BigEndian
                              ? qFromBigEndian<quint32>(head.constData())
                              : qFromLittleEndian<quint32>(head.constData());
    return bytes == 0xffffffffu || qint64(bytes) <= device->bytesAvailable() - qint64(sizeof(quint32));
}

void readText(QDataStream &in, QString &text)
{
    text.clear();
    if (in.status() != QDataStream::Ok)
        return;
    if (!textFits(in)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    in >> text;
}

} // namespace

QChar *Quote::startRecord(qsizetype size, qsizetype extra)
{
    m_spans = {};
    m_recordSize = quint32(size);
    // Allocated once with the room for the converted values; truncating keeps that room. A quote refilled
    // for the next answer writes over the memory it has when that suffices and no copy shares it.
    if (m_data.isDetached() && m_data.capacity() >= size + extra) {
        m_data.resize(size);
    } else {
        m_data = QString(size + extra, Qt::Uninitialized);
        m_data.truncate(size);
    }
    return m_data.data();
}

void Quote::reset()
{
    m_spans = {};
    m_recordSize = 0;
    m_positiveChange = false;
    m_negativeChange = false;
    m_typeId = 0;
    if (m_data.isDetached())
        m_data.truncate(0);
    else
        m_data = QString();
}

void Quote::setRecordText(QStringView line, qsizetype extra)
{
    std::copy(line.begin(), line.end(), startRecord(line.size(), extra));
}

void Quote::setRecordText(QLatin1StringView line, qsizetype extra)
{
    QChar *const to = startRecord(line.size(), extra);
    const auto *const from = reinterpret_cast<const uchar *>(line.data());
    const qsizetype size = line.size();
    qsizetype i = 0;
#ifdef CALVENTO_SSE2
    // Sixteen bytes widened to sixteen units at a time; the loads stay inside the line.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    for (; i < size; ++i)
        to[i] = QChar(from[i]);
}

QStringView Quote::rewriteRecordText(qsizetype position, QStringView text)
{
    Q_ASSERT(position >= 0 && position + text.size() <= m_data.size());
    QChar *const at = m_data.data() + position;
    std::copy(text.begin(), text.end(), at);
    return QStringView(at, text.size());
}

void Quote::setText(QuoteAttribute id, QStringView value)
{
    Span &span = m_spans[int(id)];
    const QChar *const begin = m_data.constData();
    const std::less<const QChar *> before;
    if (!value.isEmpty() && !before(value.data(), begin) && !before(begin + m_data.size(), value.data() + value.size())) {
        // Already part of the record text; whatever the span pointed at before becomes a gap.
        const bool gap = span.size > 0;
        span = {quint32(value.data() - begin), quint32(value.size())};
        if (gap)
            pack();
        return;
    }
    // The last text set may be replaced in place, unless another text shares its place; any other replaced
    // text is left behind as a gap.
    bool last = span.size > 0 && span.start + span.size == quint32(m_data.size());
    for (int other = 0; last && other < QuoteAttributeCount; ++other)
        last = other == int(id) || m_spans[other].start + m_spans[other].size <= span.start;
    last = last && span.start >= m_recordSize;
    if (last)
        m_data.truncate(span.start);
    const bool gap = span.size > 0 && !last;
    // value lies outside the text (see above), so growing the text cannot move it.
    const qsizetype at = m_data.size();
    span = {quint32(at), quint32(value.size())};
    m_data.resize(at + value.size());
    std::copy(value.begin(), value.end(), m_data.data() + at);
    if (gap)
        pack();
}

// Drops the gaps once they take more room than the texts themselves. The record text stays where it is:
// the parser goes on reading and rewriting it by position while it fills the record.
void Quote::pack()
{
    const quint32 record = m_recordSize;
    qsizetype used = 0;
    for (const Span &span : m_spans) {
        if (span.start >= record)
            used += span.size;
    }
    if (m_data.size() - record <= 2 * used + 64)
        return;
    QString packed;
    packed.reserve(record + used);
    packed.append(QStringView(m_data).left(record));
    for (Span &span : m_spans) {
        if (span.start < record)
            continue;
        const QStringView text = QStringView(m_data).mid(span.start, span.size);
        span.start = quint32(packed.size());
        packed.append(text);
    }
    m_data = packed;
}

void Quote::setTypeIdText(QStringView value)
{
    // Up to nine digits always fit; anything else takes the general path.
    if (!value.isEmpty() && value.size() <= 9) {
        uint number = 0;
        qsizetype i = 0;
        for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i)
            number = number * 10 + uint(value[i].unicode() - u'0');
        if (i == value.size()) {
            m_typeId = number;
            return;
        }
    }
    bool ok = false;
    const uint number = value.toUInt(&ok);
    m_typeId = ok ? number : 0;
}

bool Quote::operator==(const Quote &other) const
{
    for (int id = 0; id < QuoteAttributeCount; ++id) {
        if (view(QuoteAttribute(id)) != other.view(QuoteAttribute(id)))
            return false;
    }
    return m_positiveChange == other.m_positiveChange && m_negativeChange == other.m_negativeChange &&
           m_typeId == other.m_typeId;
}

QString Quote::isin() const
{
    const QStringView key = view(QuoteAttribute::Key);
    const qsizetype cut = key.indexOf(QLatin1Char('_'));
    return (cut < 0 ? key : key.left(cut)).toString();
}

bool Quote::isTradable() const
{
    switch (m_typeId) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
        return true;
    default:
        return false;
    }
}

namespace {

// A record's stream form built in one buffer and handed to the stream in one write: the same bytes as
// QDataStream writes for each QString (byte length, 0xffffffff for a null text, UTF-16 units), bool (one
// byte) and quint32, in the stream's byte order, without a string per field. Stored lists are written on
// every answer that changed and compared with the stored bytes on every other one.
class RecordWriter
{
public:
    explicit RecordWriter(QDataStream::ByteOrder order) : m_bigEndian(order == QDataStream::BigEndian) {}

    void number(quint32 value)
    {
        char *const at = grow(sizeof value);
        if (m_bigEndian)
            qToBigEndian(value, at);
        else
            qToLittleEndian(value, at);
    }
    void flag(bool value) { *grow(1) = char(value ? 1 : 0); }
    void text(QStringView value)
    {
        if (value.isNull()) {
            number(0xffffffffu);
            return;
        }
        number(quint32(value.size() * 2));
        char *const at = grow(value.size() * 2);
        if (m_bigEndian)
            qToBigEndian<char16_t>(value.utf16(), value.size(), at);
        else
            qToLittleEndian<char16_t>(value.utf16(), value.size(), at);
    }
    void writeTo(QDataStream &out) const { out.writeRawData(m_bytes.constData(), int(m_bytes.size())); }

private:
    char *grow(qsizetype count)
    {
        const qsizetype at = m_bytes.size();
        m_bytes.resize(at + count);
        return m_bytes.data() + at;
    }

    bool m_bigEndian;
    QVarLengthArray<char, 1024> m_bytes;
};

} // namespace

QDataStream &operator<<(QDataStream &out, const Quote &quote)
{
    // Versions before 4.0 wrote texts differently; they only ever take the general path.
    if (out.version() >= QDataStream::Qt_4_0) {
        RecordWriter record(out.byteOrder());
        for (A id : {A::Ask, A::AskSize, A::AskTime, A::Bid, A::BidSize, A::BidTime, A::Close, A::Currency,
                     A::Exchange, A::ExchangeId, A::High, A::High52, A::Key, A::Last, A::LastChange,
                     A::LastChangePercent, A::LastDate, A::LastTime})
            record.text(quote.view(id));
        record.flag(quote.m_negativeChange);
        for (A id : {A::Low, A::Low52, A::Message, A::Name, A::NationalNumber, A::Open, A::Symbol})
            record.text(quote.view(id));
        record.number(quote.m_typeId);
        record.text(quote.view(A::Volume));
        record.flag(quote.m_positiveChange);
        record.writeTo(out);
        return out;
    }
    auto text = [&quote](A id) { return quote.text(id); };
    out << text(A::Ask) << text(A::AskSize) << text(A::AskTime) << text(A::Bid) << text(A::BidSize)
        << text(A::BidTime) << text(A::Close) << text(A::Currency) << text(A::Exchange) << text(A::ExchangeId)
        << text(A::High) << text(A::High52) << text(A::Key) << text(A::Last) << text(A::LastChange)
        << text(A::LastChangePercent) << text(A::LastDate) << text(A::LastTime) << quote.m_negativeChange
        << text(A::Low) << text(A::Low52) << text(A::Message) << text(A::Name) << text(A::NationalNumber)
        << text(A::Open) << text(A::Symbol) << quote.m_typeId << text(A::Volume) << quote.m_positiveChange;
    return out;
}

QDataStream &operator>>(QDataStream &in, Quote &quote)
{
    auto read = [&in, &quote](std::initializer_list<A> ids) {
        QString text;
        for (A id : ids) {
            readText(in, text);
            quote.setText(id, text);
        }
    };
    read({A::Ask, A::AskSize, A::AskTime, A::Bid, A::BidSize, A::BidTime, A::Close, A::Currency, A::Exchange,
          A::ExchangeId, A::High, A::High52, A::Key, A::Last, A::LastChange, A::LastChangePercent,
          A::LastDate, A::LastTime});
    in >> quote.m_negativeChange;
    read({A::Low, A::Low52, A::Message, A::Name, A::NationalNumber, A::Open, A::Symbol});
    in >> quote.m_typeId;
    read({A::Volume});
    in >> quote.m_positiveChange;
    return in;
}
