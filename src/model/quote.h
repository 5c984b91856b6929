// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quoteattribute.h"

#include <QString>
#include <QStringView>

#include <array>

class QDataStream;

// One instrument's market data as the server sent it; values stay text until they are rounded,
// sorted or compared.
class Quote final
{
public:
    QString key() const { return text(QuoteAttribute::Key); }
    QString symbol() const { return text(QuoteAttribute::Symbol); }
    QString name() const { return text(QuoteAttribute::Name); }
    QString lastDate() const { return text(QuoteAttribute::LastDate); }
    QString lastTime() const { return text(QuoteAttribute::LastTime); }
    QString last() const { return text(QuoteAttribute::Last); }
    QString lastChange() const { return text(QuoteAttribute::LastChange); }
    QString volume() const { return text(QuoteAttribute::Volume); }
    QString open() const { return text(QuoteAttribute::Open); }
    QString close() const { return text(QuoteAttribute::Close); }
    QString bid() const { return text(QuoteAttribute::Bid); }
    QString bidSize() const { return text(QuoteAttribute::BidSize); }
    QString bidTime() const { return text(QuoteAttribute::BidTime); }
    QString ask() const { return text(QuoteAttribute::Ask); }
    QString askSize() const { return text(QuoteAttribute::AskSize); }
    QString askTime() const { return text(QuoteAttribute::AskTime); }
    QString high() const { return text(QuoteAttribute::High); }
    QString low() const { return text(QuoteAttribute::Low); }
    QString high52() const { return text(QuoteAttribute::High52); }
    QString low52() const { return text(QuoteAttribute::Low52); }
    QString lastChangePercent() const { return text(QuoteAttribute::LastChangePercent); }
    QString currency() const { return text(QuoteAttribute::Currency); }
    QString message() const { return text(QuoteAttribute::Message); }
    QString exchange() const { return text(QuoteAttribute::Exchange); }
    QString exchangeId() const { return text(QuoteAttribute::ExchangeId); }
    QString nationalNumber() const { return text(QuoteAttribute::NationalNumber); }
    bool positiveChange() const { return m_positiveChange; }
    bool negativeChange() const { return m_negativeChange; }
    quint32 typeId() const { return m_typeId; }

    void setKey(const QString &value) { setText(QuoteAttribute::Key, value); }
    void setSymbol(const QString &value) { setText(QuoteAttribute::Symbol, value); }
    void setName(const QString &value) { setText(QuoteAttribute::Name, value); }
    void setLastDate(const QString &value) { setText(QuoteAttribute::LastDate, value); }
    void setLastTime(const QString &value) { setText(QuoteAttribute::LastTime, value); }
    void setLast(const QString &value) { setText(QuoteAttribute::Last, value); }
    void setLastChange(const QString &value) { setText(QuoteAttribute::LastChange, value); }
    void setVolume(const QString &value) { setText(QuoteAttribute::Volume, value); }
    void setOpen(const QString &value) { setText(QuoteAttribute::Open, value); }
    void setClose(const QString &value) { setText(QuoteAttribute::Close, value); }
    void setBid(const QString &value) { setText(QuoteAttribute::Bid, value); }
    void setBidSize(const QString &value) { setText(QuoteAttribute::BidSize, value); }
    void setBidTime(const QString &value) { setText(QuoteAttribute::BidTime, value); }
    void setAsk(const QString &value) { setText(QuoteAttribute::Ask, value); }
    void setAskSize(const QString &value) { setText(QuoteAttribute::AskSize, value); }
    void setAskTime(const QString &value) { setText(QuoteAttribute::AskTime, value); }
    void setHigh(const QString &value) { setText(QuoteAttribute::High, value); }
    void setLow(const QString &value) { setText(QuoteAttribute::Low, value); }
    void setHigh52(const QString &value) { setText(QuoteAttribute::High52, value); }
    void setLow52(const QString &value) { setText(QuoteAttribute::Low52, value); }
    void setLastChangePercent(const QString &value) { setText(QuoteAttribute::LastChangePercent, value); }
    void setCurrency(const QString &value) { setText(QuoteAttribute::Currency, value); }
    void setMessage(const QString &value) { setText(QuoteAttribute::Message, value); }
    void setExchange(const QString &value) { setText(QuoteAttribute::Exchange, value); }
    void setExchangeId(const QString &value) { setText(QuoteAttribute::ExchangeId, value); }
    void setNationalNumber(const QString &value) { setText(QuoteAttribute::NationalNumber, value); }
    void setPositiveChange(bool value) { m_positiveChange = value; }
    void setNegativeChange(bool value) { m_negativeChange = value; }
    void setTypeId(quint32 value) { m_typeId = value; }

    // Ids 0 to 26 of QuoteAttribute; "typeId" is read as an unsigned decimal number (0 when it is none).
    // Other ids are ignored.
    void setAttribute(int id, QStringView value)
    {
        if (id == int(QuoteAttribute::TypeId))
            setTypeIdText(value);
        else if (id >= 0 && id < QuoteAttributeCount)
            setText(QuoteAttribute(id), value);
    }

    // The key before its first "_".
    QString isin() const;
    bool isTradable() const;

    // A text field without a copy, valid until the quote changes; for sorting and comparing.
    QStringView view(QuoteAttribute id) const
    {
        const Span span = m_spans[static_cast<int>(id)];
        return QStringView(m_data).mid(span.start, span.size);
    }
    // Empties the quote like a new one, keeping the memory of its text for the next record unless a copy of
    // the quote shares it.
    void reset();
    // Keeps a copy of a whole answer line, with room for `extra` more characters. A value handed to a setter
    // as a part of recordText() is then referred to instead of copied, so filling a record from its line
    // costs one copy of the line.
    void setRecordText(QStringView line, qsizetype extra);
    void setRecordText(QLatin1StringView line, qsizetype extra);
    // Writes text over the record text at position, where it must fit, and returns that part: for values
    // that only shrink when read, such as entities.
    QStringView rewriteRecordText(qsizetype position, QStringView text);
    // Sets a text that is the part [position, position + size) of the record text; the same as
    // setAttribute(id, recordText(position, size)), without the checks that part needs.
    void setRecordAttribute(int id, qsizetype position, qsizetype size)
    {
        if (id >= 0 && id < QuoteAttributeCount && id != int(QuoteAttribute::TypeId) && size > 0 &&
            m_spans[id].size == 0) {
            m_spans[id] = {quint32(position), quint32(size)};
            return;
        }
        setAttribute(id, recordText(position, size));
    }
    // A part of the line given to setRecordText(); setters never move that line.
    QStringView recordText(qsizetype position, qsizetype size) const
    {
        return QStringView(m_data).mid(position, size);
    }

    bool operator==(const Quote &other) const;

private:
    struct Span
    {
        quint32 start = 0;
        quint32 size = 0;
    };

    QString text(QuoteAttribute id) const { return view(id).toString(); }
    void setText(QuoteAttribute id, QStringView value);
    // Starts a record of `size` characters with room for `extra` more; returns where its text goes.
    QChar *startRecord(qsizetype size, qsizetype extra);
    void setTypeIdText(QStringView value);
    void pack();

    // All texts of the record in one string (one allocation per quote instead of one per field); a span per
    // attribute id says where each lies. The span of typeId stays empty.
    QString m_data;
    std::array<Span, QuoteAttributeCount> m_spans{};
    quint32 m_recordSize = 0; // the text given to setRecordText(), at the start of m_data
    bool m_positiveChange = false;
    bool m_negativeChange = false;
    quint32 m_typeId = 0;

    friend QDataStream &operator<<(QDataStream &out, const Quote &quote);
    friend QDataStream &operator>>(QDataStream &in, Quote &quote);
};

QDataStream &operator<<(QDataStream &out, const Quote &quote);
// Sets the stream's status and leaves a partly read record on damaged input; a text length that the bytes
// left in the device cannot hold is refused before anything is allocated for it.
QDataStream &operator>>(QDataStream &in, Quote &quote);
