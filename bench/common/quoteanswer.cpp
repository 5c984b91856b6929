// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quoteanswer.h"

#include "quoteattribute.h"

#include <QRandomGenerator>

namespace {

// Cents from 0.01 to 2499.99 plus up to 0.009999, printed with decimals places; for example 12345
// and 5000 give 123.455, which is "123.4550" at four places.
QByteArray price(QRandomGenerator &random, int decimals)
{
    return QByteArray::number(random.bounded(1, 250000) / 100.0 + random.bounded(10000) / 1e6, 'f', decimals);
}

QByteArray time(QRandomGenerator &random)
{
    // The upper bound is exclusive, so the values run from 80000 to 175958.
    return QByteArray::number(random.bounded(80000, 175959));
}

} // namespace

// A fixed seed gives QRandomGenerator the same sequence, so equal arguments give equal answers.
QByteArray generateQuoteAnswer(int rows, quint32 seed)
{
    static const char *const names[] = {
        "Nordhalde&nbsp;Holding&nbsp;AG", "Lagerwall Industries Ltd", "Banque du Lac SA",
        "Alpenstrom Energie AG N",        "Helvetic Pharma Group I",  "Bergbahn Titlis&nbsp;Rotair"};
    static const char *const exchanges[] = {"SIX Swiss Exchange", "Xetra", "Euronext Paris", "NASDAQ"};
    static const char *const currencies[] = {"CHF", "EUR", "USD", "GBP"};
    QRandomGenerator random(seed);

    QByteArray answer;
    // Only a capacity guess of about 260 bytes per row; longer answers still grow as they are
    // appended.
    answer.reserve(rows * 260 + 512);
    // The header follows attribute order: each name gets ",s", a '|' between columns and '\n'
    // after the last.
    for (int id = 0; id < QuoteAttributeCount; ++id)
        answer.append(QuoteAttributeNames[id].data(), qsizetype(QuoteAttributeNames[id].size()))
            .append(",s")
            .append(id + 1 < QuoteAttributeCount ? "|" : "\n");

    for (int row = 0; row < rows; ++row) {
        // One index from 0 to 3 picks the currency, exchange name and exchange id together, so
        // they always match.
        const int market = random.bounded(4);
        const QByteArray change = QByteArray::number(random.bounded(-5000, 5000) / 997.0, 'f', 6);
        // Row 5 gives "10000005" padded to "0010000005", so the ISIN is "CH0010000005" and the key
        // "CH0010000005_<market+1>_1".
        const QByteArray isin =
            QByteArray("CH").append(QByteArray::number(10000000 + row).rightJustified(10, '0'));
        // Indexed by the attribute's integer value; an attribute not set stays an empty column.
        QByteArray fields[QuoteAttributeCount];
        using A = QuoteAttribute;
        auto set = [&fields](A id, const QByteArray &value) { fields[int(id)] = value; };
        set(A::Ask, price(random, 4));
        set(A::AskSize, QByteArray::number(random.bounded(1, 20000)));
        set(A::AskTime, time(random));
        set(A::Bid, price(random, 4));
        set(A::BidSize, QByteArray::number(random.bounded(1, 20000)));
        set(A::BidTime, time(random));
        set(A::Close, price(random, 3));
        set(A::Currency, currencies[market]);
        set(A::ExchangeId, QByteArray::number(market + 1));
        set(A::High, price(random, 3));
        set(A::High52, price(random, 2));
        set(A::Last, price(random, 6));
        set(A::LastChange, change);
        set(A::LastChangePercent,
            QByteArray::number(random.bounded(-9000, 9000) / 1003.0, 'f', 5).append('%'));
        set(A::LastDate, "12.05.2010");
        set(A::LastTime, time(random));
        set(A::Low, price(random, 3));
        set(A::Low52, price(random, 2));
        set(A::NationalNumber, QByteArray::number(1000000 + row));
        set(A::Open, price(random, 3));
        set(A::Symbol, QByteArray("SYM").append(QByteArray::number(row)));
        set(A::Volume, QByteArray::number(random.bounded(100, 9000000)));
        set(A::Exchange, exchanges[market]);
        set(A::Name, QByteArray(names[row % 6]).append(' ').append(QByteArray::number(row)));
        set(A::TypeId, QByteArray::number(random.bounded(8)));
        set(A::Message, row % 10 == 0 ? "Trading halted until further notice" : "");
        set(A::Key, QByteArray(isin).append('_').append(QByteArray::number(market + 1)).append("_1"));
        // Columns go out in the header's order, so every row ends with '\n'; with zero rows only
        // the header line is returned.
        for (int id = 0; id < QuoteAttributeCount; ++id)
            answer.append(fields[id]).append(id + 1 < QuoteAttributeCount ? '|' : '\n');
    }
    return answer;
}
