#include "quote.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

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
    if (in.status() != QDataStream::Ok)
        return;
    if (!textFits(in)) {
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    in >> text;
}

} // namespace

void Quote::setAttribute(int id, const QString &value)
{
    if (id < 0 || id >= QuoteAttributeCount)
        return;
    if (id == int(QuoteAttribute::TypeId)) {
        bool ok = false;
        const uint number = value.toUInt(&ok);
        m_typeId = ok ? number : 0;
        return;
    }
    m_texts[id] = value;
}

QString Quote::isin() const
{
    const QString &key = m_texts[int(QuoteAttribute::Key)];
    const qsizetype cut = key.indexOf(QLatin1Char('_'));
    return cut < 0 ? key : key.left(cut);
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

QDataStream &operator<<(QDataStream &out, const Quote &quote)
{
    const auto &t = quote.m_texts;
    auto text = [&t](A id) -> const QString & { return t[int(id)]; };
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
    auto &t = quote.m_texts;
    auto read = [&in, &t](std::initializer_list<A> ids) {
        for (A id : ids)
            readText(in, t[int(id)]);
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
