// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dataprovider.h"
#include "newsitem.h"
#include "newslist.h"
#include "quotelist.h"
#include "settings.h"

#include <QDataStream>
#include <QFile>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <memory>

#include <sys/stat.h>

namespace {

// Every field is set away from its default, so the equality compare after a round trip checks more
// than the symbol. The key is the symbol plus "_1", e.g. "a" gives "a_1".
Quote makeQuote(const QString &symbol)
{
    Quote quote;
    quote.setSymbol(symbol);
    quote.setKey(symbol + QStringLiteral("_1"));
    quote.setName(QStringLiteral("Name of ") + symbol);
    quote.setLast(QStringLiteral("1'234.5"));
    quote.setTypeId(3);
    quote.setNegativeChange(true);
    return quote;
}

// Quote records concatenated with no header or count. Stored under Data/quoteList<n>, this is what
// DataProvider loads.
QByteArray streamed(const QList<Quote> &quotes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const Quote &quote : quotes)
        out << quote;
    return bytes;
}

// Writes a raw value for one screen. For example, screen 8 is "Data/quoteList8", which the tests
// read back through ListId::Indices.
void store(int screen, const QVariant &value)
{
    QSettings(Settings::instance()->fileName(), QSettings::IniFormat)
        .setValue(QStringLiteral("Data/quoteList%1").arg(screen), value);
}

QStringList symbols(const QuoteList *list)
{
    QStringList result;
    for (int i = 0; i < list->size(); ++i)
        result.append(list->data(i)->symbol());
    return result;
}

} // namespace

class TestDataProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Removes the whole Data group after each test, so stored lists do not reach the next one.
        QSettings(Settings::instance()->fileName(), QSettings::IniFormat).remove(QStringLiteral("Data"));
    }

    void quoteListsPerScreen()
    {
        DataProvider provider;
        QSet<QuoteList *> lists;
        // Each id in ListIds yields its own list: five distinct, non-null lists.
        for (const ListId screen : ListIds)
            lists.insert(provider.getQuoteList(screen));
        QCOMPARE(lists.size(), 5);
        QVERIFY(!lists.contains(nullptr));

        // 3 is not a screen id, so the provider returns nullptr and logs the widget number.
        QTest::ignoreMessage(QtDebugMsg, "DataProvider::getQuoteList: QuoteList is NULL  widget= 3");
        QCOMPARE(provider.getQuoteList(ListId(3)), nullptr);
    }

    void listBeingFilledIsHandedOut()
    {
        DataProvider provider;
        QuoteList *list = provider.getQuoteList(ListId::Indices);
        QSemaphore held;
        QSemaphore done;
        // The thread holds the list's lock until done is released. held makes sure the lock is
        // taken before the main thread asks for the list.
        QThread *filler = QThread::create([&] {
            QMutexLocker locker(list);
            held.release();
            done.acquire();
        });
        filler->start();
        held.acquire();
        QTest::ignoreMessage(QtDebugMsg, "DataProvider::getQuoteList: list is LOCKED  widget= 8");
        // A locked list is still handed out, with only a debug message. The call must return
        // rather than wait for the lock.
        QCOMPARE(provider.getQuoteList(ListId::Indices), list);
        done.release();
        // Releasing done first lets the thread drop the lock and end, so wait() returns.
        filler->wait();
        delete filler;
    }

    void storedListsSurviveRestart()
    {
        {
            DataProvider provider;
            for (const ListId screen : ListIds) {
                // "B" is appended before "A", so a first element of "B<n>" after the restart shows
                // the saved order was kept.
                provider.getQuoteList(screen)->append(
                    new Quote(makeQuote(QStringLiteral("B%1").arg(qToUnderlying(screen)))));
                provider.getQuoteList(screen)->append(
                    new Quote(makeQuote(QStringLiteral("A%1").arg(qToUnderlying(screen)))));
                provider.saveQuoteList(screen);
            }
        }
        DataProvider restarted;
        // The search list is left out of this loop because it is not restored.
        for (const ListId screen : {ListId::Quotes, ListId::Movers, ListId::Indices, ListId::Currencies}) {
            const QuoteList *list = restarted.getQuoteList(screen);
            QCOMPARE(list->size(), 2);
            Quote first;
            QVERIFY(list->copyDataTo(0, first));
            QCOMPARE(first, makeQuote(QStringLiteral("B%1").arg(qToUnderlying(screen))));
        }
        // The search list is never loaded.
        QCOMPARE(restarted.getQuoteList(ListId::Search)->size(), 0);
    }

    void storedListsAreSortedAtStart()
    {
        // Screens 8 and 7 get the same unsorted pair, "b" then "a".
        store(8, streamed({makeQuote(QStringLiteral("b")), makeQuote(QStringLiteral("a"))}));
        store(7, streamed({makeQuote(QStringLiteral("b")), makeQuote(QStringLiteral("a"))}));
        // Symbol sorting is on for Indices only while the provider is built, and Manual is
        // restored afterwards. Indices coming back as "a","b" shows sorting happened during
        // loading, while Movers keeps its stored order.
        Settings::instance()->setSortAttribute(Tab::Indices, SortAttribute::Symbol);
        DataProvider provider;
        Settings::instance()->setSortAttribute(Tab::Indices, SortAttribute::Manual);
        QCOMPARE(symbols(provider.getQuoteList(ListId::Indices)), (QStringList{"a", "b"}));
        QCOMPARE(symbols(provider.getQuoteList(ListId::Movers)), (QStringList{"b", "a"}));
    }

    void unusableStoredValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("empty") << QVariant(QByteArray());
        QTest::newRow("text") << QVariant(QStringLiteral("quotes"));
        QTest::newRow("number") << QVariant(42);
    }
    void unusableStoredValue()
    {
        QFETCH(QVariant, value);
        // The "absent" row leaves Data/quoteList9 unset.
        if (value.isValid())
            store(9, value);
        DataProvider provider;
        // None of these values loads: the call returns false and the list stays empty.
        QVERIFY(!provider.loadQuoteList(ListId::Currencies));
        QCOMPARE(provider.getQuoteList(ListId::Currencies)->size(), 0);
    }

    // Whatever the cut, the whole records before it load and nothing else.
    void truncatedStoredList()
    {
        const QList<Quote> quotes{makeQuote(QStringLiteral("one")), makeQuote(QStringLiteral("two"))};
        const QByteArray bytes = streamed(quotes);
        const qsizetype firstRecord = streamed({quotes.first()}).size();
        QuoteList list;
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            list.clear();
            QDataStream in(bytes.left(cut));
            // For example, a cut at firstRecord - 1 gives 0 whole records, any cut from
            // firstRecord up to the end minus one gives 1, and the full length gives 2.
            const int whole = cut == bytes.size() ? 2 : cut >= firstRecord ? 1 : 0;
            // readFrom returns the number of whole records it added.
            QCOMPARE(list.readFrom(in), whole);
            QVERIFY2(list.size() == whole, qPrintable(QStringLiteral("cut at %1").arg(cut)));
            if (whole > 0) {
                Quote first;
                QVERIFY(list.copyDataTo(0, first));
                QCOMPARE(first, quotes.first());
            }
        }

        // The same through the settings file: the first record survives a cut in the second.
        store(2, bytes.left(bytes.size() - 3));
        QTest::ignoreMessage(QtWarningMsg,
                             "DataProvider::loadQuoteList: damaged stored list, kept 1 quotes widget= 2");
        DataProvider provider;
        QCOMPARE(symbols(provider.getQuoteList(ListId::Quotes)), QStringList{"one"});
        // A cut inside the first record keeps nothing. The list is cleared first so that the
        // earlier "one" does not stay.
        store(2, bytes.left(firstRecord - 1));
        provider.getQuoteList(ListId::Quotes)->clear();
        QTest::ignoreMessage(QtWarningMsg,
                             "DataProvider::loadQuoteList: damaged stored list, kept 0 quotes widget= 2");
        // With nothing kept, loadQuoteList reports failure.
        QVERIFY(!provider.loadQuoteList(ListId::Quotes));
    }

    void hugeLengthField_data()
    {
        QTest::addColumn<int>("recordsBefore");
        QTest::newRow("first record") << 0;
        QTest::newRow("after a whole record") << 1;
    }
    void hugeLengthField()
    {
        QFETCH(int, recordsBefore);
        QByteArray bytes = recordsBefore ? streamed({makeQuote(QStringLiteral("ok"))}) : QByteArray();
        // A text length of 0x7fffffff bytes (odd) and one of 0x7ffffffe, each with a little data after it.
        bytes.append(QByteArray("\x7f\xff\xff\xff", 4)).append(16, 'x');
        // Stored for Indices, which loads on construction.
        store(8, bytes);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged stored list")));
        DataProvider provider;
        // The whole record before the huge length field survives, giving 0 or 1 quotes to match
        // recordsBefore.
        QCOMPARE(provider.getQuoteList(ListId::Indices)->size(), recordsBefore);

        // Removes the 4 length bytes and 16 'x' appended above, leaving only the whole records.
        bytes.chop(20);
        bytes.append(QByteArray("\x7f\xff\xff\xfe", 4)).append(16, 'x');
        store(8, bytes);
        provider.getQuoteList(ListId::Indices)->clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged stored list")));
        // loadQuoteList returns true only when at least one record was kept.
        QCOMPARE(provider.loadQuoteList(ListId::Indices), recordsBefore > 0);
        QCOMPARE(provider.getQuoteList(ListId::Indices)->size(), recordsBefore);
    }

    void randomGarbage()
    {
        // A fixed seed, so every run decodes the same 500 inputs.
        QRandomGenerator random(20240501);
        QuoteList list;
        for (int round = 0; round < 500; ++round) {
            // Each input is 1 to 3000 bytes.
            QByteArray bytes(1 + random.bounded(3000), Qt::Uninitialized);
            for (char &byte : bytes)
                byte = char(random.bounded(256));
            // Small length fields now and then, so that some records decode at all.
            if (round % 2)
                for (qsizetype i = 0; i + 4 < bytes.size(); i += 8)
                    bytes[i] = bytes[i + 1] = bytes[i + 2] = 0;
            list.clear();
            QDataStream in(bytes);
            list.readFrom(in);
            qsizetype chars = 0;
            for (int i = 0; i < list.size(); ++i) {
                const Quote *quote = list.data(i);
                for (const QString &text : {quote->ask(), quote->name(), quote->key(), quote->volume()})
                    chars += text.size();
            }
            // QDataStream stores a QString as UTF-16, at least two bytes per character, so the
            // text from these fields can never need more than the input's size. A larger total
            // would mean text that is not in the input.
            QVERIFY(chars * 2 <= bytes.size());
        }
    }

    // Only a list that differs from what the file holds rewrites the file; the file is replaced (a new
    // inode) by every write, and the old one is kept open so that its number cannot come back.
    void unchangedListLeavesFileAlone()
    {
        const QString file = Settings::instance()->fileName();
        // Returns inode 0 when stat fails, and 0 is rejected as a first value below.
        const auto inode = [&file] {
            struct stat info = {};
            return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : ino_t(0);
        };
        DataProvider provider;
        QuoteList *list = provider.getQuoteList(ListId::Movers);
        list->append(new Quote(makeQuote(QStringLiteral("a"))));
        provider.saveQuoteList(ListId::Movers);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const ino_t first = inode();
        QVERIFY(first != 0);

        provider.saveQuoteList(ListId::Movers);
        // A second save of the same content must leave the file in place.
        QCOMPARE(inode(), first);

        // Changing one field makes the next save write a new file.
        list->data(0)->setLast(QStringLiteral("2"));
        provider.saveQuoteList(ListId::Movers);
        QVERIFY(inode() != first);

        // Bytes another writer left are replaced, even when this provider wrote the list's bytes before.
        const QByteArray ours =
            QSettings(file, QSettings::IniFormat).value(QStringLiteral("Data/quoteList7")).toByteArray();
        // The provider's own list is unchanged since its last save, yet "other" must be replaced.
        // The save therefore compares against the file, not against what it last wrote.
        store(7, QByteArray("other"));
        provider.saveQuoteList(ListId::Movers);
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("Data/quoteList7")).toByteArray(),
                 ours);
        DataProvider restarted;
        // A fresh provider reads the value from the last save.
        QCOMPARE(restarted.getQuoteList(ListId::Movers)->data(0)->last(), QStringLiteral("2"));
    }

    void clearStoredQuoteLists()
    {
        DataProvider provider;
        provider.getQuoteList(ListId::Quotes)->append(new Quote(makeQuote(QStringLiteral("x"))));
        provider.saveQuoteList(ListId::Quotes);
        // Saving the empty Currencies list still leaves something under Data, so the clear below
        // has more than one entry to remove.
        provider.saveQuoteList(ListId::Currencies);
        // A key outside Data must survive clearStoredQuoteLists.
        QSettings(Settings::instance()->fileName(), QSettings::IniFormat)
            .setValue(QStringLiteral("Other/kept"), true);
        provider.clearStoredQuoteLists();
        QSettings settings(Settings::instance()->fileName(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Data"));
        QCOMPARE(settings.allKeys(), QStringList());
        settings.endGroup();
        QVERIFY(settings.value(QStringLiteral("Other/kept")).toBool());
        // After clearing, nothing is left to load for Quotes.
        QVERIFY(!provider.loadQuoteList(ListId::Quotes));
    }

    void newsLists()
    {
        DataProvider provider;
        // Unknown market ids and ISINs give nullptr, before and after lists are set.
        QCOMPARE(provider.getNewsList(1), nullptr);
        QCOMPARE(provider.getNewsList(QStringLiteral("CH1")), nullptr);
        auto *byMarket = new NewsList;
        auto *byIsin = new NewsList;
        provider.setNewsList(1, byMarket);
        provider.setNewsList(QStringLiteral("CH1"), byIsin);
        QCOMPARE(provider.getNewsList(1), byMarket);
        QCOMPARE(provider.getNewsList(QStringLiteral("CH1")), byIsin);
        QCOMPARE(provider.getNewsList(2), nullptr);

        auto *replacement = new NewsList;
        // Replacing the list for market 1 destroys the old one, whose destructor logs this
        // message. The ISIN list stays untouched.
        QTest::ignoreMessage(QtDebugMsg, "List.destructor():"); // the old list goes
        provider.setNewsList(1, replacement);
        QCOMPARE(provider.getNewsList(1), replacement);
        QCOMPARE(provider.getNewsList(QStringLiteral("CH1")), byIsin);
    }

    void newsItems_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("contentOnly");
        QTest::addColumn<QString>("title");
        // Only a content-only put onto a stored item keeps the old title. In all four rows the
        // content becomes "new text".
        QTest::newRow("new item") << false << false << "new";
        QTest::newRow("new item, content only") << false << true << "new";
        QTest::newRow("replaces stored item") << true << false << "new";
        QTest::newRow("content of stored item") << true << true << "old";
    }
    void newsItems()
    {
        QFETCH(bool, stored);
        QFETCH(bool, contentOnly);
        QFETCH(QString, title);
        DataProvider provider;
        const QString id = QStringLiteral("42");
        if (stored)
            provider.putNewsItem(new NewsItem(id, QStringLiteral("old"), {}, QStringLiteral("old text"), {}),
                                 false);
        provider.putNewsItem(new NewsItem(id, QStringLiteral("new"), {}, QStringLiteral("new text"), {}),
                             contentOnly);
        const NewsItem *item = provider.getNewsItem(id);
        QVERIFY(item);
        QCOMPARE(item->title(), title);
        QCOMPARE(provider.getNewsContent(id), QStringLiteral("new text"));
        // An unknown id gives nullptr and an empty content.
        QCOMPARE(provider.getNewsItem(QStringLiteral("43")), nullptr);
        QCOMPARE(provider.getNewsContent(QStringLiteral("43")), QString());
    }

    void chartCache()
    {
        DataProvider provider;
        // Six charts under one key prefix, at indices 0 to 5, all stay readable.
        for (int i = 0; i < 6; ++i)
            provider.putChart(QStringLiteral("CH1_"), i, QByteArray::number(i));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(provider.getChart(QStringLiteral("CH1_"), i), QByteArray::number(i));
        // Another prefix has no chart and gives an empty array.
        QCOMPARE(provider.getChart(QStringLiteral("CH2_"), 0), QByteArray());

        // Putting index 6 leaves indices 0 to 5 empty, while index 6 holds the new bytes.
        provider.putChart(QStringLiteral("CH1_"), 6, "seventh");
        QCOMPARE(provider.getChart(QStringLiteral("CH1_"), 6), QByteArray("seventh"));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(provider.getChart(QStringLiteral("CH1_"), i), QByteArray());

        // A second put on the same index replaces its bytes.
        provider.putChart(QStringLiteral("CH1_"), 6, "replaced");
        QCOMPARE(provider.getChart(QStringLiteral("CH1_"), 6), QByteArray("replaced"));
    }
};

QTEST_GUILESS_MAIN(TestDataProvider)
#include "tst_dataprovider.moc"
