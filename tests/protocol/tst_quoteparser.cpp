// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dataprovider.h"
#include "quotelist.h"
#include "quoteparser.h"
#include "settings.h"

#include <QSemaphore>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

// The movers' tab has no sort attribute, and the search list is never stored.
constexpr Tab Unsorted = Tab::Movers;
constexpr ListId SearchList = ListId::Search;

// Parses text into list without sorting or storing it.
bool parseInto(const QString &text, QuoteList *list)
{
    QuoteParser parser;
    parser.setSortingContext(Unsorted, SearchList);
    return parser.parse(text, list);
}

// Reads one field of every quote in list order; field picks which one, such as symbolOf or a
// getter lambda.
QStringList column(const QuoteList &list, QString (*field)(const Quote &))
{
    QStringList values;
    for (int i = 0; i < list.size(); ++i)
        values.append(field(*list.data(i)));
    return values;
}

QString symbolOf(const Quote &quote)
{
    return quote.symbol();
}

} // namespace

class TestQuoteParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textFromBody()
    {
        // Latin-1 decoding turns 0xFC into ü, and reading stops at the first NUL, dropping "b|c".
        QCOMPARE(QuoteParser::textFromBody(QByteArray("Z\xfcrich|a\0b|c", 11)),
                 QStringLiteral("Z\u00fcrich|a"));
        // A body that starts with a NUL gives a null QString, and one without a NUL is taken
        // whole.
        QCOMPARE(QuoteParser::textFromBody(QByteArray("\0", 1)), QString());
        QCOMPARE(QuoteParser::textFromBody("no nul"), QStringLiteral("no nul"));
    }

    void failures_data()
    {
        // Each row lists the debug lines the failing parse logs and the symbols the list should
        // hold afterwards; "old" is the quote placed in the list before parsing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withList");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QStringList>("symbols");
        const QStringList old{"old"};
        // Missing input or a null list fails before the list is touched, so "old" survives.
        QTest::newRow("empty text") << QString() << true << QStringList{"Parser : input String is null."}
                                    << old;
        QTest::newRow("no list") << "symbol,s\nA" << false << QStringList{"Parser : input QuoteList is null."}
                                 << old;
        // An empty first line fails the header check, and the list keeps "old".
        QTest::newRow("empty header")
            << "\nA" << true
            << QStringList{"Parser[parseHeader()] : header is null.", "Parser : unable to parse header."}
            << old;
        // A blank line between records fails the parse, but the list was already replaced: A, read
        // before the blank line, is kept, and B is never read.
        QTest::newRow("blank line between records")
            << "symbol,s\nA\n\nB" << true
            << QStringList{"Parser[parseLine()] : line is null.", "QuoteParser : unable to parse line."}
            << QStringList{"A"};
        // The first line end closes B's line, and the second leaves an empty line that fails like
        // a blank line between records; A and B both stay. Compare "header and line end" in
        // records_data, which succeeds.
        QTest::newRow("two line ends after the last record")
            << "symbol,s\nA\nB\n\n"
            << true
            << QStringList{"Parser[parseLine()] : line is null.", "QuoteParser : unable to parse line."}
            << QStringList{"A", "B"};
    }
    void failures()
    {
        QFETCH(QString, text);
        QFETCH(bool, withList);
        QFETCH(QStringList, logged);
        QFETCH(QStringList, symbols);
        QuoteList list;
        // The list is not empty before the parse, so each row can show whether the parse replaced
        // the list or left it alone.
        auto *old = new Quote;
        old->setSymbol(QStringLiteral("old"));
        list.append(old);
        QTest::ignoreMessage(QtDebugMsg, "Parser.parse.start ");
        for (const QString &line : std::as_const(logged))
            QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
        // Any warning during the parse fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // With withList false, a null list is passed; the local list must then be left untouched.
        QVERIFY(!parseInto(text, withList ? &list : nullptr));
        QCOMPARE(column(list, symbolOf), symbols);
    }

    void records_data()
    {
        // Columns are named as a name, a comma and a suffix; each row gives the symbols and names
        // expected of the records, in order.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("header only") << "symbol,s|name,n" << QStringList() << QStringList();
        // A single line end after the header gives no records and no failure, unlike the blank
        // lines in failures_data.
        QTest::newRow("header and line end") << "symbol,s|name,n\n" << QStringList() << QStringList();
        QTest::newRow("two records") << "symbol,s|name,n\nA|Alpha\nB|Beta\n"
                                     << QStringList{"A", "B"} << QStringList{"Alpha", "Beta"};
        QTest::newRow("CR LF") << "symbol,s|name,n\r\nA|Alpha\r\n"
                               << QStringList{"A"} << QStringList{"Alpha"};
        // A leading pipe gives an empty first field, so the symbol is empty while the name still
        // lines up.
        QTest::newRow("leading pipe") << "symbol,s|name,n\n|Alpha" << QStringList{""} << QStringList{"Alpha"};
        QTest::newRow("empty middle field")
            << "symbol,s|key,k|name,n\nA||Alpha" << QStringList{"A"} << QStringList{"Alpha"};
        // A trailing pipe in the header adds no named column, and the extra record field is
        // ignored.
        QTest::newRow("header ends with pipe")
            << "symbol,s|name,n|\nA|Alpha|extra" << QStringList{"A"} << QStringList{"Alpha"};
        QTest::newRow("empty header pieces dropped")
            << "|symbol,s||name,n\nA|Alpha" << QStringList{"A"} << QStringList{"Alpha"};
        // A record shorter than the header still gives a quote; its missing fields are empty.
        QTest::newRow("short record") << "symbol,s|name,n\nA" << QStringList{"A"} << QStringList{""};
        // Each &nbsp; in a record field becomes one space, so two in a row give two spaces; in the
        // header, "name,&nbsp;" still counts as the name column.
        QTest::newRow("nbsp in fields, not in header")
            << "symbol,s|name,&nbsp;\nA&nbsp;B|Swiss&nbsp;Re&nbsp;&nbsp;AG" << QStringList{"A B"}
            << QStringList{"Swiss Re  AG"};
        // Without a comma, "symbol" is not recognised, so the symbol stays empty.
        QTest::newRow("column without comma")
            << "symbol|name,n\nA|Alpha" << QStringList{""} << QStringList{"Alpha"};
        // The part before the comma must match a name exactly; "symbolic" does not count as
        // symbol.
        QTest::newRow("name prefix is not a match")
            << "symbolic,s|name,n\nA|Alpha" << QStringList{""} << QStringList{"Alpha"};
        QTest::newRow("latin-1 text")
            << "symbol,s|name,n\nA|Z\u00fcrich" << QStringList{"A"} << QStringList{"Z\u00fcrich"};
        // The long first value becomes a gap when the column comes again; the fields after it must still
        // be read from where they are.
        QTest::newRow("column repeated after a long value")
            << QStringLiteral("name,n|name,n|symbol,s\n") + QString(150, u'a') +
                   QStringLiteral("|Second|Sym&nbsp;X")
            << QStringList{"Sym X"} << QStringList{"Second"};
    }
    void records()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, symbols);
        QFETCH(QStringList, names);
        QuoteList list;
        list.append(new Quote); // replaced by the answer
        // Even in the "header only" rows, the quote appended above is gone after a successful
        // parse.
        QVERIFY(parseInto(text, &list));
        QCOMPARE(column(list, symbolOf), symbols);
        QCOMPARE(column(list, [](const Quote &q) { return q.name(); }), names);
    }

    // Bytes read where they lie must give what their text gives: lines across the 16-byte steps of the
    // separator search, entities, line ends, NULs, short and failing lines.
    void bodyReadsLikeItsText_data()
    {
        // Each row is raw bytes. The test parses them in place and also after textFromBody, and
        // both must agree in their result and in every record.
        QTest::addColumn<QByteArray>("body");
        const QByteArray header =
            "symbol,s|name,n|last,l|lastChange,c|lastChangePercent,p|lastTime,t|typeId,y\n";
        // The typeId "x" in the second record is not a number.
        QTest::newRow("records") << header +
                                        "A|Alpha|1234.56789|-0.51|1.5%|93012|3\nB|Beta|0.5|0|0|153000|x\n";
        QTest::newRow("crlf") << header + "A|Alpha\r\nB|Beta\r\n";
        QTest::newRow("entities") << header +
                                         "A|Nordhalde&nbsp;Holding&nbsp;AG|1&nbsp;2|&amp;|&nbsp|&nbsp;&nbsp;";
        // &nbsp; sits at a line end, and a lone & sits before the line end, both in the last
        // column.
        QTest::newRow("entity in last column") << QByteArray("symbol,s|name,n\nA|Caf&nbsp;\nB|&nbsp;&\n");
        // Fields of 40 and 33 bytes cross more than one search step.
        QTest::newRow("long fields") << header + QByteArray(40, 'S') + "|" + QByteArray(33, 'n') + "||||||\n";
        QTest::newRow("separators in a row") << header + QByteArray(30, '|') + "\n";
        QTest::newRow("latin-1") << header + "A|Z\xfcrich \xe9\xff|1.5\n";
        // The bytes after the NUL, which hold the B record, are not read by either path.
        QTest::newRow("cut at nul") << header + QByteArray("A|Alpha\0B|Beta\n", 15);
        // A leading NUL leaves nothing to read, just as textFromBody returns a null string here.
        QTest::newRow("nul first") << QByteArray("\0symbol,s\nA", 12);
        QTest::newRow("short line") << header + "A\n";
        QTest::newRow("empty line fails") << header + "A|Alpha\n\nB|Beta\n";
        QTest::newRow("header only") << header;
        QTest::newRow("no header") << QByteArray("\n");
        // Both paths must take the same one of the two values given for the repeated column.
        QTest::newRow("duplicate column") << QByteArray("name,n|name,n\nfirst|second\n");
        QTest::newRow("duplicate converted column")
            << QByteArray("last,l|last,l|lastTime,t|lastTime,t|name,n\n1234.5|2.25|93000|101500|A&nbsp;B\n");
    }
    void bodyReadsLikeItsText()
    {
        QFETCH(QByteArray, body);
        QuoteList fromText;
        QuoteList fromBytes;
        QuoteParser textParser;
        textParser.setSortingContext(Unsorted, SearchList);
        QuoteParser byteParser;
        byteParser.setSortingContext(Unsorted, SearchList);
        // parseBody reads the bytes where they lie; its return value must match the parse of the
        // decoded text.
        QCOMPARE(byteParser.parseBody(body, &fromBytes),
                 textParser.parse(QuoteParser::textFromBody(body), &fromText));
        QCOMPARE(fromBytes.size(), fromText.size());
        for (int i = 0; i < fromText.size(); ++i)
            QVERIFY2(*fromBytes.data(i) == *fromText.data(i), qPrintable(QString::number(i)));
    }

    // A refill reuses the records of the answer before: nothing of them may show in the new ones, and a
    // copy that a screen took of one of them keeps what it had.
    void refillLeavesNothingOfTheAnswerBefore()
    {
        QuoteList list;
        // Every column carries the suffix s, yet each is still read by its name, as
        // copied.negativeChange() below shows for the -2 change.
        QVERIFY(parseInto(QStringLiteral("key,s|symbol,s|name,s|lastChange,s|typeId,s|message,s\n"
                                         "K1|S1|First&nbsp;name|1.5|5|halted\n"
                                         "K2|S2|Second|-2|6|\n"
                                         "K3|S3|Third|0|7|m"),
                          &list));
        Quote copied;
        // Record 1 (S2, Second, -2) is copied into a Quote the test owns; before is a second copy
        // to compare against after the refill.
        QVERIFY(list.copyDataTo(1, copied));
        const Quote before = copied;

        // The refill has fewer records than the three held, and NEWER has no key field, so the K2
        // that record 1 held must not carry over.
        QVERIFY(parseInto(QStringLiteral("symbol,s|key,s\nNEW|N1\nNEWER"), &list));
        QCOMPARE(list.size(), 2);
        Quote expected;
        expected.setSymbol(QStringLiteral("NEW"));
        expected.setKey(QStringLiteral("N1"));
        // Comparing against a default Quote with only the symbol and key set shows that every
        // other field of record 0 was reset.
        QCOMPARE(*list.data(0), expected);
        QCOMPARE(list.data(1)->symbol(), QStringLiteral("NEWER"));
        // Fields the new header lacks (change sign, typeId, name, message) must be back at their
        // defaults in both records.
        for (const Quote *quote : {list.data(0), list.data(1)}) {
            QVERIFY(!quote->positiveChange() && !quote->negativeChange());
            QCOMPARE(quote->typeId(), 0u);
            QVERIFY(quote->name().isEmpty() && quote->message().isEmpty());
        }
        QVERIFY(list.data(1)->key().isEmpty());
        // The copy taken before the refill keeps its values.
        QCOMPARE(copied, before);
        QCOMPARE(copied.name(), QStringLiteral("Second"));
        QVERIFY(copied.negativeChange());
    }

    void unrecognisedColumnKeepsLaterColumns()
    {
        QuoteList list;
        // Logged once per value of the unknown column.
        QTest::ignoreMessage(QtDebugMsg, "QuoteParser : unrecognized attribute detected.");
        QTest::ignoreMessage(QtDebugMsg, "QuoteParser : unrecognized attribute detected.");
        // The unknown rating column sits between symbol and name, and name must still be read from
        // the third field.
        QVERIFY(parseInto(QStringLiteral("symbol,s|rating,r|name,n\nA|AAA|Alpha\nB|BBB|Beta"), &list));
        QCOMPARE(column(list, symbolOf), (QStringList{"A", "B"}));
        QCOMPARE(column(list, [](const Quote &q) { return q.name(); }), (QStringList{"Alpha", "Beta"}));
    }

    void everyColumnName()
    {
        QString header;
        QString record;
        // Builds a header naming every attribute in QuoteAttributeNames order, each with the
        // suffix x. The record gives attribute id the field value id, so each getter shows which
        // field it read.
        for (int id = 0; id < QuoteAttributeCount; ++id) {
            header += QString::fromLatin1(QuoteAttributeNames[id].data()) + QStringLiteral(",x|");
            record += QStringLiteral("%1|").arg(id);
        }
        QuoteList list;
        QVERIFY(parseInto(header + QLatin1Char('\n') + record, &list));
        QCOMPARE(list.size(), 1);
        const Quote *quote = list.data(0);
        // Only some getters are checked; 13 comes back with " %" appended, and 24 is read as a
        // number for typeId.
        QCOMPARE(quote->ask(), QStringLiteral("0"));
        QCOMPARE(quote->askSize(), QStringLiteral("1"));
        QCOMPARE(quote->askTime(), QStringLiteral("2"));
        QCOMPARE(quote->exchangeId(), QStringLiteral("8"));
        QCOMPARE(quote->high52(), QStringLiteral("10"));
        QCOMPARE(quote->last(), QStringLiteral("11"));
        QCOMPARE(quote->lastChange(), QStringLiteral("12"));
        QCOMPARE(quote->lastChangePercent(), QStringLiteral("13 %"));
        QCOMPARE(quote->lastDate(), QStringLiteral("14"));
        QCOMPARE(quote->lastTime(), QStringLiteral("15")); // not a time: kept, and logged
        QCOMPARE(quote->exchange(), QStringLiteral("22"));
        QCOMPARE(quote->name(), QStringLiteral("23"));
        QCOMPARE(quote->typeId(), 24u);
        QCOMPARE(quote->message(), QStringLiteral("25"));
        QCOMPARE(quote->key(), QStringLiteral("26"));
    }

    void conversions_data()
    {
        // Each row sends last, change, percent and time through one record and gives the expected
        // outputs; sign is 1 for a rise, -1 for a fall, 0 for neither.
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("expectedLast");
        QTest::addColumn<QString>("expectedChange");
        QTest::addColumn<int>("sign");
        QTest::addColumn<QString>("expectedPercent");
        QTest::addColumn<QString>("expectedTime");
        // 1234.5 gets an apostrophe as thousands separator, and 12.345678 becomes 12.3457. 1.0049
        // percent becomes "1 %", and the five-digit 93015 becomes 09:30:15 with a leading zero.
        QTest::newRow("rise") << "1234.5"
                              << "12.345678"
                              << "1.0049"
                              << "93015"
                              << "1'234.5"
                              << "12.3457" << 1 << "1 %"
                              << "09:30:15";
        // 0.123456789 becomes 0.12346, a "%" already in the text becomes " %", and 173005 becomes
        // 17:30:05.
        QTest::newRow("fall") << "0.123456789"
                              << "-0.01"
                              << "-2.5%"
                              << "173005"
                              << "0.12346"
                              << "-0.01" << -1 << "-2.5 %"
                              << "17:30:05";
        // 1234567 gets two separators, and 0.000 shows as 0 and counts as neither a rise nor a
        // fall; an empty time stays empty.
        QTest::newRow("unchanged") << "1234567"
                                   << "0.000"
                                   << "0"
                                   << ""
                                   << "1'234'567"
                                   << "0" << 0 << "0 %"
                                   << "";
        // Text that is not a number is kept as it is, with no sign, though the percent still gets
        // " %" appended.
        QTest::newRow("not a number") << "n/a"
                                      << "n/a"
                                      << "n/a"
                                      << ""
                                      << "n/a"
                                      << "n/a" << 0 << "n/a %"
                                      << "";
        // 98765.4321 becomes 98'765.4, and 1.00001 rounds to 1 yet still counts as a rise; 12.345
        // rounds to 12.35.
        QTest::newRow("six significant digits") << "98765.4321"
                                                << "1.00001"
                                                << "12.345"
                                                << ""
                                                << "98'765.4"
                                                << "1" << 1 << "12.35 %"
                                                << "";
    }
    void conversions()
    {
        QFETCH(QString, last);
        QFETCH(QString, change);
        QFETCH(QString, percent);
        QFETCH(QString, time);
        QuoteList list;
        QVERIFY(parseInto(QStringLiteral("last,l|lastChange,c|lastChangePercent,p|lastTime,t\n%1|%2|%3|%4")
                              .arg(last, change, percent, time),
                          &list));
        const Quote *quote = list.data(0);
        QTEST(quote->last(), "expectedLast");
        QTEST(quote->lastChange(), "expectedChange");
        QFETCH(int, sign);
        QCOMPARE(quote->positiveChange(), sign > 0);
        QCOMPARE(quote->negativeChange(), sign < 0);
        QTEST(quote->lastChangePercent(), "expectedPercent");
        QTEST(quote->lastTime(), "expectedTime");
    }

    void listHeldElsewhereIsLeftAlone()
    {
        QuoteList list;
        auto *old = new Quote;
        old->setSymbol(QStringLiteral("old"));
        list.append(old);
        QSemaphore held;
        QSemaphore done;
        // The holder locks the list, which serves as its own mutex, and keeps it locked until done
        // is released; held tells the test that the lock is taken.
        QThread *holder = QThread::create([&] {
            QMutexLocker locker(&list);
            held.release();
            done.acquire();
        });
        holder->start();
        held.acquire();
        // Atomic because the parsing thread writes it and the test thread reads it after the wait.
        std::atomic<bool> parsed = false;
        QThread *parsing =
            QThread::create([&] { parsed = parseInto(QStringLiteral("symbol,s\nnew"), &list); });
        QTest::ignoreMessage(QtDebugMsg, "Parser.parse.AfterLastMutexUnlock");
        parsing->start();
        // Run beside the holder: a parse that waited for the list would still be waiting here, where
        // in the test's own thread it would hang the test instead of failing it.
        const bool returnedWhileHeld = parsing->wait(QDeadlineTimer(10000));
        // The holder is released only after the timed wait, and both threads are joined before any
        // check, so a failing check never leaves a thread holding the list.
        done.release();
        holder->wait();
        parsing->wait();
        delete holder;
        delete parsing;
        QVERIFY2(returnedWhileHeld, "the parse waited for a list that another thread holds");
        // The parse reports success even though it changed nothing; the list still holds the same
        // old pointer.
        QVERIFY(parsed);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.data(0), old);
    }

    void deletedListIsLeftAlone()
    {
        QuoteList list;
        list.append(new Quote);
        // A list marked deleted is skipped: parse still returns true, and the one default quote,
        // with its empty symbol, stays.
        list.setDeleted();
        QTest::ignoreMessage(QtDebugMsg, "List.testHasLock(): deleted");
        QVERIFY(parseInto(QStringLiteral("symbol,s\nnew"), &list));
        QCOMPARE(column(list, symbolOf), QStringList{""});
    }

    void sortsAndStoresAfterFill()
    {
        // This changes the shared Settings instance, so the sort attribute is set back to Manual
        // at the end.
        Settings::instance()->setSortAttribute(Tab::Quotes, SortAttribute::Name); // quotes tab by name
        QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
        QuoteParser parser;
        parser.setSortingContext(Tab::Quotes, ListId::Quotes);
        // The list comes from DataProvider and is sorted by name after filling, so B (Alpha) comes
        // before A (Zeta).
        QVERIFY(parser.parse(QStringLiteral("symbol,s|name,n\nA|Zeta\nB|Alpha\n"), list));
        QCOMPARE(column(*list, symbolOf), (QStringList{"B", "A"}));

        // A new DataProvider reads back the stored list, which shows the parse also stored it in
        // sorted order.
        DataProvider restarted;
        QCOMPARE(column(*restarted.getQuoteList(ListId::Quotes), symbolOf), (QStringList{"B", "A"}));
        Settings::instance()->setSortAttribute(Tab::Quotes, SortAttribute::Manual);
    }

    void searchAndMoversLists()
    {
        // The search tab is sorted by symbol here, so b and a come back as a and b.
        Settings::instance()->setSortAttribute(Tab::Search, SortAttribute::Symbol);
        QuoteParser search;
        search.setSortingContext(Tab::Search, SearchList);
        QuoteList *searchList = DataProvider::instance()->getQuoteList(SearchList);
        QVERIFY(search.parse(QStringLiteral("symbol,s\nb\na"), searchList));
        QCOMPARE(column(*searchList, symbolOf), (QStringList{"a", "b"}));

        QuoteParser movers;
        // The movers list uses the Unsorted tab and keeps the answer's order.
        movers.setSortingContext(Unsorted, ListId::Movers);
        QuoteList *moversList = DataProvider::instance()->getQuoteList(ListId::Movers);
        QVERIFY(movers.parse(QStringLiteral("symbol,s\nb\na"), moversList));
        QCOMPARE(column(*moversList, symbolOf), (QStringList{"b", "a"}));

        // Reads the settings file directly: the search list's key must be absent, and the movers
        // list's key must be present.
        QSettings stored(Settings::instance()->fileName(), QSettings::IniFormat);
        QVERIFY(!stored.contains(QStringLiteral("Data/quoteList10")));
        QVERIFY(stored.contains(QStringLiteral("Data/quoteList7")));
        Settings::instance()->setSortAttribute(Tab::Search, SortAttribute::Manual);
    }
};

QTEST_GUILESS_MAIN(TestQuoteParser)
#include "tst_quoteparser.moc"
