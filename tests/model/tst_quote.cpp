// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quote.h"

#include <QBuffer>
#include <QDataStream>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// Every field set to a value of its own, so that a swapped pair shows.
Quote fullQuote()
{
    // Each attribute gets the text "v<id>". The numeric type id is then overwritten with "6", and
    // the positive flag is set, so every field holds a distinct value.
    Quote quote;
    for (int id = 0; id < QuoteAttributeCount; ++id)
        quote.setAttribute(id, QStringLiteral("v%1").arg(id));
    quote.setAttribute(int(QuoteAttribute::TypeId), QStringLiteral("6"));
    quote.setPositiveChange(true);
    return quote;
}

using Getter = QString (*)(const Quote &);

// The text getter of each attribute id (typeId, 24, is numeric).
const std::array<std::pair<int, Getter>, 26> &getters()
{
    // One entry per text attribute, ids 0 to 26 without 24 (type id), in ascending id order. The
    // table is built once and serves both as the row list and as the lookup used to write
    // reference bytes.
    static const std::array<std::pair<int, Getter>, 26> table = {{
        {0, [](const Quote &q) { return q.ask(); }},
        {1, [](const Quote &q) { return q.askSize(); }},
        {2, [](const Quote &q) { return q.askTime(); }},
        {3, [](const Quote &q) { return q.bid(); }},
        {4, [](const Quote &q) { return q.bidSize(); }},
        {5, [](const Quote &q) { return q.bidTime(); }},
        {6, [](const Quote &q) { return q.close(); }},
        {7, [](const Quote &q) { return q.currency(); }},
        {8, [](const Quote &q) { return q.exchangeId(); }},
        {9, [](const Quote &q) { return q.high(); }},
        {10, [](const Quote &q) { return q.high52(); }},
        {11, [](const Quote &q) { return q.last(); }},
        {12, [](const Quote &q) { return q.lastChange(); }},
        {13, [](const Quote &q) { return q.lastChangePercent(); }},
        {14, [](const Quote &q) { return q.lastDate(); }},
        {15, [](const Quote &q) { return q.lastTime(); }},
        {16, [](const Quote &q) { return q.low(); }},
        {17, [](const Quote &q) { return q.low52(); }},
        {18, [](const Quote &q) { return q.nationalNumber(); }},
        {19, [](const Quote &q) { return q.open(); }},
        {20, [](const Quote &q) { return q.symbol(); }},
        {21, [](const Quote &q) { return q.volume(); }},
        {22, [](const Quote &q) { return q.exchange(); }},
        {23, [](const Quote &q) { return q.name(); }},
        {25, [](const Quote &q) { return q.message(); }},
        {26, [](const Quote &q) { return q.key(); }},
    }};
    return table;
}

} // namespace

class TestQuote : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newQuoteIsEmpty()
    {
        const Quote quote;
        QVERIFY(quote.key().isEmpty());
        QVERIFY(quote.lastChangePercent().isEmpty());
        QVERIFY(!quote.positiveChange());
        QVERIFY(!quote.negativeChange());
        QCOMPARE(quote.typeId(), 0u);
    }

    void setAttribute_data()
    {
        QTest::addColumn<int>("id");
        // One row per text attribute, named after that attribute's entry in QuoteAttributeNames.
        for (const auto &[id, getter] : getters())
            QTest::addRow("%s", QuoteAttributeNames[id].data()) << id;
    }
    void setAttribute()
    {
        QFETCH(int, id);
        Quote quote;
        quote.setAttribute(id, QStringLiteral("x"));
        for (const auto &[other, getter] : getters())
            QCOMPARE(getter(quote), other == id ? QStringLiteral("x") : QString());
        // Setting a text attribute must not touch the numeric type id either.
        QCOMPARE(quote.typeId(), 0u);
    }

    // Texts replaced over and over, in any order and length, never disturb the others.
    void replacedTexts()
    {
        Quote quote = fullQuote();
        Quote expected = quote;
        // The fixed seed 3 makes the 500-round sequence repeat identically on every run.
        QRandomGenerator random(3);
        for (int round = 0; round < 500; ++round) {
            const int id = random.bounded(QuoteAttributeCount);
            // The type id is skipped because its text is parsed into a number and has no text
            // getter.
            if (id == int(QuoteAttribute::TypeId))
                continue;
            // The length runs from 0 to 39, so empty texts occur too; the letter derives from the
            // id, which makes a text that lands in the wrong field show.
            const QString value(random.bounded(40), QLatin1Char('a' + id % 26));
            quote.setAttribute(id, value);
            expected.setAttribute(id, value);
            // Reading through a fresh copy checks that copying carries every current text over
            // intact.
            const Quote copy = quote;
            for (const auto &[other, getter] : getters())
                QCOMPARE(getter(copy), getter(expected));
        }
        QCOMPARE(quote, expected);
    }

    // Only digits are accepted, with an optional plus sign and surrounding blanks, up to
    // 4294967295 (the quint32 maximum). Everything else, including a minus sign or trailing text,
    // yields 0.
    void typeId_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("typeId");
        QTest::newRow("number") << "7" << 7u;
        QTest::newRow("not a number") << "x7" << 0u;
        QTest::newRow("negative") << "-1" << 0u;
        QTest::newRow("empty") << "" << 0u;
        QTest::newRow("leading zeros") << "007" << 7u;
        QTest::newRow("nine digits") << "999999999" << 999999999u;
        QTest::newRow("largest") << "4294967295" << 4294967295u;
        // One past the quint32 maximum gives 0 rather than wrapping around.
        QTest::newRow("too large") << "4294967296" << 0u;
        QTest::newRow("plus sign") << "+7" << 7u;
        QTest::newRow("blanks around") << " 7 " << 7u;
        QTest::newRow("digits then text") << "7x" << 0u;
    }
    void typeId()
    {
        QFETCH(QString, text);
        QFETCH(uint, typeId);
        Quote quote;
        // The type id is preset to 99 so that rows expecting 0 prove a refused text resets it
        // rather than leaving 99.
        quote.setTypeId(99);
        quote.setAttribute(int(QuoteAttribute::TypeId), text);
        QCOMPARE(quote.typeId(), typeId);
    }

    void unknownIdsAreIgnored()
    {
        Quote quote;
        // Both -1 and 27 lie outside the attribute ids 0 to 26, so the quote must stay equal to a
        // default one.
        quote.setAttribute(-1, QStringLiteral("x"));
        quote.setAttribute(27, QStringLiteral("x"));
        QCOMPARE(quote, Quote());
    }

    void isin_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("isin");
        // The ISIN is the key text up to the first underscore, or the whole key when there is
        // none.
        QTest::newRow("with exchange") << "CH0012032048_4"
                                       << "CH0012032048";
        QTest::newRow("two underscores") << "CH0012032048_4_1"
                                         << "CH0012032048";
        QTest::newRow("no underscore") << "CH0012032048"
                                       << "CH0012032048";
        QTest::newRow("empty") << ""
                               << "";
    }
    void isin()
    {
        QFETCH(QString, key);
        QFETCH(QString, isin);
        Quote quote;
        quote.setKey(key);
        QCOMPARE(quote.isin(), isin);
    }

    void isTradable()
    {
        for (quint32 type = 0; type < 10; ++type) {
            Quote quote;
            quote.setTypeId(type);
            // Among types 0 to 9, only 0 to 3 and 6 are tradable.
            QCOMPARE(quote.isTradable(), type <= 3 || type == 6);
        }
    }

    void streamRoundTrip()
    {
        const Quote quote = fullQuote();
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << quote;
        Quote copy;
        QDataStream in(bytes);
        in >> copy;
        QCOMPARE(in.status(), QDataStream::Ok);
        // atEnd ensures the reader consumes exactly what the writer produced, no more and no less.
        QVERIFY(in.atEnd());
        QCOMPARE(copy, quote);
    }

    // Stored lists written by earlier runs depend on this exact order.
    void streamFieldOrder()
    {
        Quote quote = fullQuote();
        // The flags are the reverse of fullQuote, so that a swapped pair of boolean positions
        // would read wrong.
        quote.setNegativeChange(true);
        quote.setPositiveChange(false);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << quote;

        QDataStream in(bytes);
        auto next = [&in] {
            QString text;
            in >> text;
            return text;
        };
        using A = QuoteAttribute;
        // The stream order is not id order: Exchange (22) comes before ExchangeId (8), and Key
        // (26) follows High52. The negative flag sits between LastTime and Low.
        for (A id : {A::Ask, A::AskSize, A::AskTime, A::Bid, A::BidSize, A::BidTime, A::Close, A::Currency,
                     A::Exchange, A::ExchangeId, A::High, A::High52, A::Key, A::Last, A::LastChange,
                     A::LastChangePercent, A::LastDate, A::LastTime})
            QCOMPARE(next(), QStringLiteral("v%1").arg(int(id)));
        bool negative = false;
        in >> negative;
        QVERIFY(negative);
        for (A id : {A::Low, A::Low52, A::Message, A::Name, A::NationalNumber, A::Open, A::Symbol})
            QCOMPARE(next(), QStringLiteral("v%1").arg(int(id)));
        quint32 type = 0;
        in >> type;
        // The type id is written as a quint32 between Symbol and Volume, and the positive flag
        // comes last.
        QCOMPARE(type, 6u);
        QCOMPARE(next(), QStringLiteral("v%1").arg(int(A::Volume)));
        bool positive = true;
        in >> positive;
        QVERIFY(!positive);
        QVERIFY(in.atEnd());
        QCOMPARE(in.status(), QDataStream::Ok);
    }

    // The record is written in one piece; its bytes must stay those of QDataStream's own operators, field
    // by field, whatever the byte order and whether a text is null, empty or set.
    void streamBytesMatchQDataStream_data()
    {
        QTest::addColumn<Quote>("quote");
        QTest::addColumn<int>("byteOrder");
        Quote partly;
        // The record text has 8 characters, including non-ASCII ones. Key and Name are taken as
        // slices of it at offsets 0 and 4, length 3 each, while Symbol is set to an empty but
        // non-null string.
        partly.setRecordText(QStringView(u"CH1|\u00e9t\u00e9|"), 8);
        partly.setAttribute(int(QuoteAttribute::Key), partly.recordText(0, 3));
        partly.setAttribute(int(QuoteAttribute::Name), partly.recordText(4, 3));
        partly.setSymbol(QStringLiteral(""));
        // A type id with differing high and low bytes shows whether the byte order was applied to
        // the quint32.
        partly.setTypeId(0xfffffffe);
        // Each of the three quotes is written in both byte orders, giving six rows.
        for (const int order : {int(QDataStream::BigEndian), int(QDataStream::LittleEndian)}) {
            const char *const suffix = order == QDataStream::BigEndian ? " big-endian" : " little-endian";
            QTest::addRow("empty quote%s", suffix) << Quote() << order;
            QTest::addRow("every field%s", suffix) << fullQuote() << order;
            QTest::addRow("some fields, non-ASCII%s", suffix) << partly << order;
        }
    }
    void streamBytesMatchQDataStream()
    {
        QFETCH(Quote, quote);
        QFETCH(int, byteOrder);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::ByteOrder(byteOrder));
        out << quote;

        QByteArray expected;
        QDataStream reference(&expected, QIODevice::WriteOnly);
        reference.setByteOrder(QDataStream::ByteOrder(byteOrder));
        // Writes each listed attribute through QDataStream's own QString operator, in the given
        // order. The getter is looked up by id, so every id passed here must be in the table.
        const auto texts = [&](std::initializer_list<int> ids) {
            for (int id : ids) {
                const auto getter = std::find_if(getters().begin(), getters().end(),
                                                 [id](const auto &entry) { return entry.first == id; });
                reference << getter->second(quote);
            }
        };
        // The same order that streamFieldOrder checks, given as ids: 22 before 8, and 26 after 10.
        texts({0, 1, 2, 3, 4, 5, 6, 7, 22, 8, 9, 10, 26, 11, 12, 13, 14, 15});
        reference << quote.negativeChange();
        texts({16, 17, 25, 23, 18, 19, 20});
        reference << quote.typeId();
        texts({21});
        reference << quote.positiveChange();
        // Comparing hex strings makes a mismatch print as readable bytes.
        QCOMPARE(bytes.toHex(), expected.toHex());
    }

    void damagedStreamIsReported()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << fullQuote();
        // Every proper prefix, from no bytes up to one byte short, must leave the stream in a
        // non-Ok status.
        for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
            QDataStream in(bytes.left(cut));
            Quote quote;
            in >> quote;
            QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString::number(cut)));
        }
    }

    void hugeTextLengthIsRefused()
    {
        // A length field that claims about 2 GB, followed by a few bytes.
        QByteArray bytes("\x7f\xff\xff\xfe", 4);
        bytes.append(64, 'a');
        QDataStream in(bytes);
        Quote quote;
        in >> quote;
        // The oversized length is reported as corrupt data, and the first text field stays empty
        // rather than taking partial bytes.
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QVERIFY(quote.ask().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestQuote)
#include "tst_quote.moc"
