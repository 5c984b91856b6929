// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertstore.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed time, so firedAt can be compared exactly after a reload.
const QDateTime Noon(QDate(2026, 3, 9), QTime(12, 0));

// Builds an alert with the given key, the key upper-cased as its symbol, and a rising threshold.
// For example ("salo", 430) gives symbol "SALO" and risesTo 430.
PriceAlert risingAlert(const QString &key, double price)
{
    PriceAlert alert(key);
    alert.setSymbol(key.toUpper());
    alert.setRisesTo(price);
    return alert;
}

} // namespace

class TestAlertStore : public QObject
{
    Q_OBJECT

private:
    // Each run gets its own temporary directory. init() deletes the file before each test, so
    // every test starts without alerts.
    QTemporaryDir m_dir;
    QString file() const { return m_dir.filePath(QStringLiteral("Calvento.conf")); }

private Q_SLOTS:
    void init() { QFile::remove(file()); }

    void keptAcrossRunsWithTheFormatVersion()
    {
        {
            AlertStore store(file());
            QSignalSpy changed(&store, &AlertStore::changed);
            // Three puts emit three changed signals, but the third replaces "salo", leaving two
            // alerts.
            store.put(risingAlert(QStringLiteral("salo"), 430));
            store.put(risingAlert(QStringLiteral("$smi/x"), 12000));
            store.put(risingAlert(QStringLiteral("salo"), 440)); // edits, does not add
            QCOMPARE(changed.count(), 3);
        }
        QSettings raw(file(), QSettings::IniFormat);
        // Saving also writes the format version that loading checks.
        QCOMPARE(raw.value(QStringLiteral("Alerts/formatVersion")).toInt(), PriceAlert::FormatVersion);

        AlertStore store(file());
        const QList<PriceAlert> alerts = store.alerts();
        QCOMPARE(alerts.size(), 2);
        // The loaded order puts "$smi/x" before "salo", although "salo" was put first. The second
        // alert carries the edited 440.
        QCOMPARE(alerts.at(0).key(), QStringLiteral("$smi/x"));
        QCOMPARE(alerts.at(1).risesTo(), std::optional<double>(440));
        QCOMPARE(store.armedKeys().size(), 2);

        // remove() reaches the file at once, so a separate store reads one alert.
        store.remove(QStringLiteral("$smi/x"));
        QCOMPARE(AlertStore(file()).alerts().size(), 1);
    }

    void damagedEntrySkippedOthersLoad()
    {
        {
            AlertStore store(file());
            store.put(risingAlert(QStringLiteral("good"), 10));
        }
        {
            QSettings raw(file(), QSettings::IniFormat);
            // "bad" has a non-numeric risesTo, and "later" declares format 7. Both must be skipped
            // with a warning while "good" still loads.
            raw.setValue(QStringLiteral("Alerts/Instruments/bad"),
                         QStringLiteral("format=1&key=bad&risesTo=x"));
            raw.setValue(QStringLiteral("Alerts/Instruments/later"),
                         QStringLiteral("format=7&key=later&risesTo=1&armed=1"));
        }
        // The expected warnings are registered before the store is built, because loading emits
        // them.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("AlertStore.*unreadable.*bad")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("AlertStore.*unreadable.*later")));
        AlertStore store(file());
        QCOMPARE(store.alerts().size(), 1);
        QCOMPARE(store.alerts().at(0).key(), QStringLiteral("good"));
    }

    void firedAlertDoesNotFireAfterRestart()
    {
        {
            AlertStore store(file());
            store.put(risingAlert(QStringLiteral("salo"), 430));
            // 429 stays below 430 and fires nothing. 431 a minute later crosses the threshold,
            // fires RoseTo and disarms the alert, so armedCount drops to 0.
            QCOMPARE(store.check(QStringLiteral("salo"), QStringLiteral("429"), {}, Noon),
                     PriceAlert::Condition::None);
            QCOMPARE(store.check(QStringLiteral("salo"), QStringLiteral("431"), {}, Noon.addSecs(60)),
                     PriceAlert::Condition::RoseTo);
            QCOMPARE(store.armedCount(), 0);
        }
        AlertStore store(file());
        // The fired state, time and price come back from the file after a restart.
        const PriceAlert alert = *store.alert(QStringLiteral("salo"));
        QVERIFY(!alert.isArmed());
        QCOMPARE(alert.firedAt(), Noon.addSecs(60));
        QCOMPARE(alert.firedPrice(), QStringLiteral("431"));
        // A fired alert stays disarmed, so 435 fires nothing.
        QCOMPARE(store.check(QStringLiteral("salo"), QStringLiteral("435"), {}, Noon.addSecs(120)),
                 PriceAlert::Condition::None);

        // An armed alert keeps its point of reference across a restart: no crossing, no fire.
        store.rearm(QStringLiteral("salo"));
        QCOMPARE(
            AlertStore(file()).check(QStringLiteral("salo"), QStringLiteral("436"), {}, Noon.addSecs(180)),
            PriceAlert::Condition::None);
    }

    void intervalSeconds_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("seconds");
        // A missing key gives the default of 60, a value under 10 is raised to 10, and an
        // unreadable text falls back to 60.
        QTest::newRow("absent") << QVariant() << 60;
        QTest::newRow("longer") << QVariant(300) << 300;
        QTest::newRow("below the minimum") << QVariant(3) << 10;
        QTest::newRow("negative") << QVariant(-60) << 10;
        QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 60;
    }

    void intervalSeconds()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, seconds);
        // The "absent" row writes nothing, so the key stays missing.
        if (stored.isValid())
            QSettings(file(), QSettings::IniFormat)
                .setValue(QStringLiteral("Alerts/intervalSeconds"), stored);
        QCOMPARE(AlertStore(file()).intervalSeconds(), seconds);
    }
};

QTEST_GUILESS_MAIN(TestAlertStore)

#include "tst_alertstore.moc"
