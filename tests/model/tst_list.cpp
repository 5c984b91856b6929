// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newslist.h"
#include "quotelist.h"

#include <QRandomGenerator>
#include <QSemaphore>
#include <QTest>
#include <QThread>

namespace {

// Builds a heap Quote with the three fields the sort tests order by; each result is passed
// straight to append or insert on a list.
Quote *makeQuote(const QString &symbol, const QString &name, const QString &percent)
{
    auto *quote = new Quote;
    quote->setSymbol(symbol);
    quote->setName(name);
    quote->setLastChangePercent(percent);
    return quote;
}

// Reads symbols in the order data(i) returns them, which the tests use to see the sorted view or,
// after a manual sort, the stored order.
QStringList symbols(const QuoteList &list)
{
    QStringList result;
    for (int i = 0; i < list.size(); ++i)
        result.append(list.data(i)->symbol());
    return result;
}

// Holds a list's lock on a thread of its own until released.
class Holder : public QThread
{
public:
    explicit Holder(const QuoteList &list) : m_list(list) {}
    // The lock is taken before m_held is released, so hold() returns only once the lock is really
    // held; without that the test could query testHasLock too early.
    void run() override
    {
        m_list.lock();
        m_held.release();
        m_release.acquire();
        m_list.unlock();
    }
    void hold()
    {
        start();
        m_held.acquire();
    }
    // release() lets run() unlock and then joins the thread, so the lock is free again when it
    // returns.
    void release()
    {
        m_release.release();
        wait();
    }

private:
    // Only a reference is kept, so the list must outlive the Holder.
    const QuoteList &m_list;
    QSemaphore m_held;
    QSemaphore m_release;
};

} // namespace

class TestList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dataOutOfRange_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::newRow("empty list") << 0 << 0;
        QTest::newRow("at size") << 2 << 2;
        QTest::newRow("negative") << 2 << -1;
    }
    void dataOutOfRange()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QuoteList list;
        for (int i = 0; i < count; ++i)
            list.append(new Quote);
        // An out-of-range index logs this debug message and returns nullptr; ignoreMessage also
        // fails the row if the message is missing.
        QTest::ignoreMessage(QtDebugMsg, "List:data():LIST item WAS NULL!");
        QCOMPARE(list.data(index), nullptr);

        Quote target;
        target.setSymbol(QStringLiteral("kept"));
        // copyDataTo fails on the same indices and must leave the target untouched, as the next
        // lines check.
        QTest::ignoreMessage(QtCriticalMsg,
                             "Lost::copyDataTo():Index is out of bound (ex: the list size is changed)");
        QVERIFY(!list.copyDataTo(index, target));
        QCOMPARE(target.symbol(), QStringLiteral("kept"));
    }

    void copyDataToTakesThePrivateCopy()
    {
        QuoteList list;
        list.append(makeQuote(QStringLiteral("B"), {}, {}));
        list.append(makeQuote(QStringLiteral("A"), {}, {}));
        list.sort(SortAttribute::Symbol);
        Quote copy;
        QVERIFY(list.copyDataTo(0, copy));
        // Index 0 gives "A", the first symbol in the sorted view, and the copy still holds "A"
        // after clear, so it owns its own data.
        QCOMPARE(copy.symbol(), QStringLiteral("A"));
        list.clear();
        QCOMPARE(copy.symbol(), QStringLiteral("A"));
    }

    void sort_data()
    {
        QTest::addColumn<SortAttribute>("attribute");
        QTest::addColumn<QStringList>("order");
        // Items: symbol, name, change in percent.
        QTest::newRow("manual") << SortAttribute::Manual << QStringList{"b", "C", "a", "D"};
        // Symbols are compared by code unit, so upper-case "C" and "D" come before lower-case "a"
        // and "b".
        QTest::newRow("symbol, code units") << SortAttribute::Symbol << QStringList{"C", "D", "a", "b"};
        // Names are compared by code unit as well, so "Gamma" comes before "delta".
        QTest::newRow("name") << SortAttribute::Name << QStringList{"a", "b", "D", "C"};
        // The ChangePercent order is 10.25 (a), 1 (D), "n/a" (C), -2.5 (b), so text that does not
        // parse sorts as zero, between positive and negative values.
        QTest::newRow("percent descending")
            << SortAttribute::ChangePercent << QStringList{"a", "D", "C", "b"};
    }
    void sort()
    {
        QFETCH(SortAttribute, attribute);
        QFETCH(QStringList, order);
        QuoteList list;
        list.append(makeQuote(QStringLiteral("b"), QStringLiteral("Beta"), QStringLiteral("-2.5 %")));
        list.append(makeQuote(QStringLiteral("C"), QStringLiteral("delta"), QStringLiteral("n/a")));
        list.append(makeQuote(QStringLiteral("a"), QStringLiteral("Alpha"), QStringLiteral("10.25 %")));
        list.append(makeQuote(QStringLiteral("D"), QStringLiteral("Gamma"), QStringLiteral("1%")));
        list.sort(attribute);
        // isSorted is false only after a manual sort.
        QCOMPARE(list.isSorted(), attribute != SortAttribute::Manual);
        QCOMPARE(symbols(list), order);

        // Sorting with Manual restores the append order whatever sort came before.
        list.sort(SortAttribute::Manual);
        QCOMPARE(symbols(list), (QStringList{"b", "C", "a", "D"}));
    }

    // Names compared a few characters at a time must still come out in QString's order.
    void nameOrderMatchesQString()
    {
        QRandomGenerator random(7);
        // With the lowest and highest code units, so that texts ending early and texts going on with
        // U+0000 must still come out apart.
        const QString alphabet =
            QStringLiteral("aAbZz 09&\u00e4\u00c4\u00ff~") + QChar(0) + QChar(0xffff) + QChar(0xd83d);
        QuoteList list;
        for (int i = 0; i < 2000; ++i) {
            // Names start with a prefix of up to 20 characters of one shared text, so many names
            // share long prefixes and the comparison must go past the first few characters.
            QString name = QStringLiteral("Lagerwall Industries").left(random.bounded(21));
            for (int n = random.bounded(9); n > 0; --n)
                name += alphabet.at(random.bounded(alphabet.size()));
            list.append(makeQuote(QString::number(i), name, {}));
        }
        list.sort(SortAttribute::Name);
        for (int i = 1; i < list.size(); ++i) {
            const QString before = list.data(i - 1)->name();
            const QString after = list.data(i)->name();
            QVERIFY2(before.compare(after) <= 0, qPrintable(before + QStringLiteral(" > ") + after));
        }
        // The symbols are the loop indices, unique by construction, so a duplicate would mean one
        // item appeared twice and another was lost.
        QStringList keys = symbols(list);
        QCOMPARE(keys.size(), 2000);
        keys.removeDuplicates();
        QCOMPARE(keys.size(), 2000); // each item exactly once
    }

    void unknownSortKeepsEveryItem()
    {
        QuoteList list;
        for (const char *symbol : {"x", "y", "z"})
            list.append(makeQuote(QString::fromLatin1(symbol), {}, {}));
        // A number read from an edited settings file.
        list.sort(SortAttribute(9));
        // An unknown attribute still marks the list as sorted; only membership is checked, because
        // the order is not defined.
        QCOMPARE(list.isSorted(), true);
        QStringList seen = symbols(list);
        seen.sort();
        QCOMPARE(seen, (QStringList{"x", "y", "z"}));
    }

    // A sorted list that is cleared and refilled must never hand out the deleted items.
    void refillWhileSortedShowsOnlyNewItems()
    {
        QuoteList list;
        list.append(makeQuote(QStringLiteral("old2"), {}, {}));
        list.append(makeQuote(QStringLiteral("old1"), {}, {}));
        list.sort(SortAttribute::Symbol);
        // The list is cleared while sorted, which is the case where the sorted view could keep
        // pointers to the deleted items.
        list.clear();
        QCOMPARE(list.size(), 0);
        list.append(makeQuote(QStringLiteral("new"), {}, {}));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.data(0)->symbol(), QStringLiteral("new"));

        list.append(makeQuote(QStringLiteral("a"), {}, {}));
        list.sort(SortAttribute::Symbol);
        QCOMPARE(symbols(list), (QStringList{"a", "new"}));
    }

    void editKeepsSortedViewWhole()
    {
        QuoteList list;
        for (const char *symbol : {"c", "a", "b"})
            list.append(makeQuote(QString::fromLatin1(symbol), {}, {}));
        list.sort(SortAttribute::Symbol);
        // In the sorted view index 0 would be "a", so getting "c" shows that take indexes the
        // stored order.
        Quote *taken = list.take(0); // "c", in the items order
        QCOMPARE(taken->symbol(), QStringLiteral("c"));
        delete taken;
        QCOMPARE(symbols(list), (QStringList{"a", "b"}));
        // insert and remove also use the stored order: after the insert it is d, a, b, and
        // remove(2) drops "b", which leaves d, a.
        list.insert(0, makeQuote(QStringLiteral("d"), {}, {}));
        QCOMPARE(list.size(), 3);
        list.remove(2);
        list.sort(SortAttribute::Manual);
        QCOMPARE(symbols(list), (QStringList{"d", "a"}));
        // move(0, 1) swaps the two stored items, giving a, d.
        list.move(0, 1);
        QCOMPARE(symbols(list), (QStringList{"a", "d"}));
        // An out-of-range take returns nullptr instead of removing anything.
        QCOMPARE(list.take(5), nullptr);
    }

    void testHasLock()
    {
        QuoteList list;
        QVERIFY(!list.testHasLock());
        {
            // The thread that holds the lock itself may take it again.
            QMutexLocker locker(&list);
            QVERIFY(!list.testHasLock());
        }

        Holder holder(list);
        holder.hold();
        // testHasLock reports true only while another thread holds the lock; when the lock is free
        // or held by the calling thread it reports false.
        QVERIFY(list.testHasLock()); // answers at once rather than waiting
        holder.release();
        QVERIFY(!list.testHasLock());

        // After setDeleted, testHasLock reports the list as locked and logs a debug message.
        list.setDeleted();
        QTest::ignoreMessage(QtDebugMsg, "List.testHasLock(): deleted");
        QVERIFY(list.testHasLock());
    }

    void readerWaitsForFill()
    {
        QuoteList list;
        // The test thread keeps the lock across both appends, so the reader's size() blocks until
        // unlock and sees 2, never 1.
        list.lock();
        list.append(new Quote);
        int seen = -1;
        // The lambda captures list and seen by reference; the final wait() joins the thread before
        // seen is read and before the list goes out of scope.
        QThread *reader = QThread::create([&list, &seen] { seen = list.size(); });
        reader->start();
        // A short wait only to show that the reader does not get through while the fill holds the lock.
        QVERIFY(!reader->wait(50));
        list.append(new Quote);
        list.unlock();
        QVERIFY(reader->wait());
        delete reader;
        QCOMPARE(seen, 2);
    }
};

// The same GUI-less main as the other test file, running TestList under a QCoreApplication.
QTEST_GUILESS_MAIN(TestList)
#include "tst_list.moc"
