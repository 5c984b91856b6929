// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pricealert.h"

#include <QTest>

using Condition = PriceAlert::Condition;
// Registering the enum as a metatype is what lets it serve as a QTest column type for
// addColumn<Condition> and QFETCH.
Q_DECLARE_METATYPE(PriceAlert::Condition)

namespace {

// Fixed reference time: step i of a sequence is stamped Morning plus i minutes, so the step that
// fired can be checked exactly through firedAt.
const QDateTime Morning(QDate(2026, 3, 9), QTime(9, 30));

std::optional<double> optional(const QVariant &value)
{
    return value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

} // namespace

class TestPriceAlert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row feeds a sequence of prices ("price|percent") to a fresh alert and names the condition that
    // fires at the last one, and at which step it fired first (-1: never).
    void crossing_data()
    {
        QTest::addColumn<QVariant>("risesTo");
        QTest::addColumn<QVariant>("fallsTo");
        QTest::addColumn<QVariant>("percent");
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<int>("firedAt");
        QTest::addColumn<Condition>("condition");

        // A default-constructed QVariant is invalid, so a "none" cell leaves that threshold unset
        // on the alert.
        const QVariant none;
        QTest::newRow("rises across")
            << QVariant(430.0) << none << none << QStringList{"429.50|", "430.15|"} << 1 << Condition::RoseTo;
        // Reaching the bound exactly counts as rising to it, unlike the percent rule further down,
        // where 2.00 % against a 2 % bound does not fire.
        QTest::newRow("rises to exactly")
            << QVariant(430.0) << none << none << QStringList{"429|", "430|"} << 1 << Condition::RoseTo;
        // Apostrophe-grouped prices must parse as 1499.9 and then 1500.25, which crosses 1500.
        QTest::newRow("rises, grouped thousands")
            << QVariant(1500.0) << none << none << QStringList{"1'499.9|", "1'500.25|"} << 1
            << Condition::RoseTo;
        // With no earlier price to cross from, a first price already at or above the bound fires
        // at step 0.
        QTest::newRow("first price already above")
            << QVariant(430.0) << none << none << QStringList{"431|"} << 0 << Condition::RoseTo;
        QTest::newRow("stays below") << QVariant(430.0) << none << none << QStringList{"420|", "429.99|"}
                                     << -1 << Condition::None;
        QTest::newRow("falls across")
            << none << QVariant(100.0) << none << QStringList{"101|", "99.5|"} << 1 << Condition::FellTo;
        QTest::newRow("first price already below")
            << none << QVariant(100.0) << none << QStringList{"98|"} << 0 << Condition::FellTo;
        QTest::newRow("percent up") << none << none << QVariant(2.0) << QStringList{"10|1.5 %", "10.3|+2.5 %"}
                                    << 1 << Condition::MovedPercent;
        QTest::newRow("percent down")
            << none << none << QVariant(2.0) << QStringList{"10|-1 %", "9.7|-3.01 %"} << 1
            << Condition::MovedPercent;
        // The percent change must strictly exceed the bound to fire.
        QTest::newRow("percent at the bound does not exceed")
            << none << none << QVariant(2.0) << QStringList{"10|2.00 %"} << -1 << Condition::None;
        // After firing at step 1 the alert is disarmed, so the later dip to 429 and rise to 432
        // return None; firedAt stays at step 1 while the last result is None.
        QTest::newRow("fires once") << QVariant(430.0) << none << none
                                    << QStringList{"429|", "431|", "429|", "432|"} << 1 << Condition::None;
        // Text that is not a plain price never fires: an estimate with a number inside it, a
        // trading halt, or an empty string.
        QTest::newRow("estimate never fires")
            << QVariant(430.0) << none << none
            << QStringList{"Estim. opening price 440|", "Stop-trading|", "|"} << -1 << Condition::None;
        // The non-price at step 1 does not replace the reference, so 429 stays the last price and
        // 431 at step 2 is still a crossing.
        QTest::newRow("text between prices keeps the reference")
            << QVariant(430.0) << none << none << QStringList{"429|", "Stop-trading|", "431|"} << 2
            << Condition::RoseTo;
        // Both the level and the 1 % move are met at 431; the row expects the level condition to
        // be the one reported.
        QTest::newRow("rise wins over percent")
            << QVariant(430.0) << none << QVariant(1.0) << QStringList{"429|0.5 %", "431|1.5 %"} << 1
            << Condition::RoseTo;
    }

    void crossing()
    {
        QFETCH(QVariant, risesTo);
        QFETCH(QVariant, fallsTo);
        QFETCH(QVariant, percent);
        QFETCH(QStringList, prices);
        QFETCH(int, firedAt);
        QFETCH(Condition, condition);

        PriceAlert alert(QStringLiteral("SALO"));
        alert.setRisesTo(optional(risesTo));
        alert.setFallsTo(optional(fallsTo));
        alert.setChangePercent(optional(percent));
        int first = -1;
        Condition last = Condition::None;
        for (int i = 0; i < prices.size(); ++i) {
            // Every row string holds exactly one bar, so parts always has two entries; the percent
            // part is an empty string when nothing follows the bar.
            const QStringList parts = prices.at(i).split(QLatin1Char('|'));
            last = alert.check(parts.at(0), parts.at(1), Morning.addSecs(i * 60));
            // Only the first step that returns a condition is recorded; later steps just update
            // last.
            if (last != Condition::None && first < 0)
                first = i;
        }
        QCOMPARE(first, firedAt);
        QCOMPARE(last, condition);
        // The alert must stay armed exactly when no step fired.
        QCOMPARE(alert.isArmed(), firedAt < 0);
        if (firedAt >= 0) {
            QCOMPARE(alert.firedAt(), Morning.addSecs(firedAt * 60));
            // The fired price is kept as the raw text of that step, e.g. "430.15" for the first
            // row.
            QCOMPARE(alert.firedPrice(), prices.at(firedAt).section(QLatin1Char('|'), 0, 0));
        }
    }

    // After rearm, a price already above the bound (432) must not fire. The price has to drop
    // below first (428) and then cross again (430.5). A fresh alert behaves differently and fires
    // at once.
    void rearmWaitsForANewCrossing()
    {
        PriceAlert alert(QStringLiteral("SALO"));
        alert.setRisesTo(430.0);
        QCOMPARE(alert.check(QStringLiteral("431"), {}, Morning), Condition::RoseTo);
        alert.rearm();
        QVERIFY(alert.isArmed());
        // Rearming also clears the fire time.
        QVERIFY(!alert.firedAt().isValid());
        QCOMPARE(alert.check(QStringLiteral("432"), {}, Morning), Condition::None);
        QCOMPARE(alert.check(QStringLiteral("428"), {}, Morning), Condition::None);
        QCOMPARE(alert.check(QStringLiteral("430.5"), {}, Morning), Condition::RoseTo);
    }

    // A stored change of 5.00 % dated the day before must not act as the reference. Today's 4.00 %
    // alone exceeds the 3 % bound and fires.
    void yesterdaysChangeIsNoReference()
    {
        PriceAlert alert(QStringLiteral("SALO"));
        alert.setChangePercent(3.0);
        alert.setLastPrice(QStringLiteral("10"), QStringLiteral("5.00 %"), Morning.addDays(-1));
        QCOMPARE(alert.check(QStringLiteral("10.4"), QStringLiteral("4.00 %"), Morning),
                 Condition::MovedPercent);
    }

    void storedFormRoundTrips()
    {
        // The key holds &, =, / and %, and the name holds & and a non-ASCII letter, so the stored
        // form has to escape its field separators to round-trip.
        PriceAlert alert(QStringLiteral("a/b&c=d%e"));
        alert.setSymbol(QStringLiteral("SALO"));
        alert.setName(QStringLiteral("Salomon & Söhne"));
        alert.setCurrency(QStringLiteral("CHF"));
        alert.setRisesTo(430.15);
        alert.setChangePercent(2.5);
        alert.setLastPrice(QStringLiteral("1'429.90"), QStringLiteral("-0.5 %"), Morning);
        // The grouped text "1'429.90" must read back as the number 1429.9.
        QCOMPARE(alert.lastPrice(), std::optional<double>(1429.9));
        // value_or makes a failed parse compare as a default alert, so the comparison fails
        // instead of dereferencing an empty optional.
        QCOMPARE(PriceAlert::fromStored(alert.toStored()).value_or(PriceAlert()), alert);
        // The last price of 1429.9 is already above 430.15, so 1431 is no crossing. The dip to 429
        // rearms the crossing, and 431 then fires.
        QCOMPARE(alert.check(QStringLiteral("1'431"), {}, Morning), Condition::None);
        QCOMPARE(alert.check(QStringLiteral("429"), {}, Morning), Condition::None);
        QCOMPARE(alert.check(QStringLiteral("431"), {}, Morning), Condition::RoseTo);
        // Storing again after firing checks that the fired state survives the round trip too.
        QCOMPARE(PriceAlert::fromStored(alert.toStored()).value_or(PriceAlert()), alert);
    }

    void damagedStoredForm_data()
    {
        QTest::addColumn<QString>("text");
        // The intact baseline must parse, so each damaged row below differs from a readable text
        // by a single defect.
        const QString good = QStringLiteral("format=1&key=SALO&risesTo=430&armed=1");
        QVERIFY(PriceAlert::fromStored(good));
        QTest::newRow("empty") << QString();
        QTest::newRow("no format") << QStringLiteral("key=SALO&risesTo=430&armed=1");
        // A format number above 1 is refused, not read as if it were format 1.
        QTest::newRow("later format") << QStringLiteral("format=2&key=SALO&risesTo=430&armed=1");
        QTest::newRow("no key") << QStringLiteral("format=1&risesTo=430&armed=1");
        QTest::newRow("no condition") << QStringLiteral("format=1&key=SALO&armed=1");
        QTest::newRow("price not a number") << QStringLiteral("format=1&key=SALO&risesTo=4x0&armed=1");
        QTest::newRow("bad date") << QStringLiteral(
            "format=1&key=SALO&risesTo=430&armed=0&firedAt=yesterday");
        // A fired value that names no known condition makes the whole text invalid.
        QTest::newRow("bad condition") << QStringLiteral("format=1&key=SALO&risesTo=430&armed=0&fired=9");
        QTest::newRow("field without value sign") << QStringLiteral("format=1&key=SALO&risesTo");
    }

    void damagedStoredForm()
    {
        QFETCH(QString, text);
        // Each damaged text must yield an empty optional rather than a partly filled alert.
        QVERIFY(!PriceAlert::fromStored(text));
    }
};

// Runs the tests under a QCoreApplication; no GUI is needed.
QTEST_GUILESS_MAIN(TestPriceAlert)

#include "tst_pricealert.moc"
