// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file survives SIGKILL at any moment: a child process (this executable, started with
// CALVENTO_SETTINGS_SAVER set) saves the local list, the stored quote list and the other groups through the
// real Settings and DataProvider in a tight loop, and is killed at random moments. After every kill the file
// must parse and hold one whole generation of the local list: the one saved last or the one being saved.
//
// CALVENTO_KILL_SEED replays a run; CALVENTO_KILL_COUNT sets the number of kills.
#include "dataprovider.h"
#include "quote.h"
#include "quotelist.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {

const char *const SaverVariable = "CALVENTO_SETTINGS_SAVER";

// Generation g holds 50 to 200 keys that name g, their count and their place, so that any list read back
// tells whether it is whole.
QStringList localList(int generation)
{
    const int count = 50 + (generation * 37) % 151;
    QStringList keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i)
        keys.append(QStringLiteral("G%1-N%2-I%3_4_CHF").arg(generation).arg(count).arg(i));
    return keys;
}

// The generation of a whole list, -1 for an empty one, -2 for anything else.
int generationOf(const QStringList &keys)
{
    if (keys.isEmpty())
        return -1;
    static const QRegularExpression pattern(QStringLiteral("^G(\\d+)-N(\\d+)-I(\\d+)_4_CHF$"));
    const QRegularExpressionMatch first = pattern.match(keys.first());
    if (!first.hasMatch())
        return -2;
    const int generation = first.captured(1).toInt();
    return keys == localList(generation) ? generation : -2;
}

// The saver: never returns; the test kills it.
int runSaver(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Calvento"));
    QCoreApplication::setApplicationName(QStringLiteral("Calvento"));
    Settings *settings = Settings::instance();
    DataProvider *provider = DataProvider::instance();
    QuoteList *list = provider->getQuoteList(ListId::Quotes);
    int generation = qMax(0, generationOf(settings->getLocalListQuoteKeys()) + 1);
    std::printf("ready %d\n", generation);
    std::fflush(stdout);
    for (;; ++generation) {
        const QStringList keys = localList(generation);
        settings->setLocalListQuoteKeys(keys);
        settings->saveLocalList();
        {
            list->lock();
            list->clear();
            for (int i = 0; i < keys.size(); ++i) {
                auto *quote = new Quote;
                quote->setKey(keys.at(i));
                quote->setSymbol(QStringLiteral("S%1").arg(i));
                quote->setName(QStringLiteral("Instrument %1 of generation %2").arg(i).arg(generation));
                quote->setLast(QString::number(100 + i + generation % 100, 'f', 2));
                list->append(quote);
            }
            list->unlock();
        }
        provider->saveQuoteList(ListId::Quotes);
        settings->setPage(QStringLiteral("Folder%1").arg(generation),
                          QStringLiteral("Page%1").arg(generation));
        settings->setSortAttribute(Tab::Quotes, SortAttribute(generation % 4));
        settings->setWifiRefreshFrequence(uint(1 + generation % 60));
        settings->saveGeneral();
        settings->setMoversMarket(generation % 9);
        if (generation % 10 == 0)
            settings->saveAll();
        std::printf("saved %d\n", generation);
        std::fflush(stdout);
    }
}

} // namespace

class TestSettingsKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedWhileSavingKeepsAWholeFile();

private:
    QString m_file;
};

void TestSettingsKill::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Calvento"));
    QCoreApplication::setApplicationName(QStringLiteral("Calvento"));
    m_file = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvento"),
                       QStringLiteral("Calvento"))
                 .fileName();
    // Whatever an earlier run left: the file, its lock and unfinished temporary copies.
    QDir folder = QFileInfo(m_file).dir();
    for (const QString &name : folder.entryList({QStringLiteral("Calvento.conf*")}, QDir::Files))
        QVERIFY(folder.remove(name));
}

void TestSettingsKill::killedWhileSavingKeepsAWholeFile()
{
    bool ok = false;
    quint32 seed = quint32(qEnvironmentVariableIntValue("CALVENTO_KILL_SEED", &ok));
    if (!ok)
        seed = QRandomGenerator::global()->bounded(1u << 30);
    int kills = qEnvironmentVariableIntValue("CALVENTO_KILL_COUNT", &ok);
    if (!ok || kills <= 0)
        kills = 150;
    qInfo("seed %u (CALVENTO_KILL_SEED=%u replays it), %d kills", seed, seed, kills);
    QRandomGenerator random(seed);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());

    int fileGeneration = -1;
    int previousPage = -1;
    int previousQuotes = -1;
    // A group written after the local list: at most the list's generation, never older than before, and
    // when a whole generation was saved, that one or the next.
    const auto following = [](int value, int listGeneration, int lastSaved, int *previous) {
        const bool ok = value <= listGeneration && value >= *previous &&
                        (lastSaved < 0 || value == lastSaved || value == lastSaved + 1);
        *previous = value;
        return ok;
    };
    int savedGenerations = 0;
    int killsBeforeReady = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const QString where = QStringLiteral("kill %1 of seed %2: ").arg(kill).arg(seed);
        QProcess saver;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(SaverVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
        saver.setProcessEnvironment(environment);
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY2(saver.waitForStarted(10000), qPrintable(where + saver.errorString()));
        // One kill in eight lands while the saver is still loading the file.
        if (random.bounded(8) == 0) {
            ++killsBeforeReady;
            QThread::usleep(random.bounded(40000));
        } else {
            while (!saver.canReadLine())
                QVERIFY2(saver.waitForReadyRead(20000), qPrintable(where + "the saver never got ready"));
            QThread::usleep(random.bounded(150000));
        }
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        int started = -1;
        int lastSaved = -1;
        for (const QByteArray &line : saver.readAllStandardOutput().split('\n')) {
            if (line.startsWith("ready "))
                started = line.mid(6).toInt();
            else if (line.startsWith("saved "))
                lastSaved = line.mid(6).toInt();
        }
        if (lastSaved >= 0)
            savedGenerations += lastSaved - started + 1;

        // A fresh copy, so that nothing read earlier in this process is reused.
        const QString copy = scratch.filePath(QStringLiteral("check-%1.conf").arg(kill));
        QVERIFY2(QFile::copy(m_file, copy) || fileGeneration < 0, qPrintable(where + "the file is gone"));
        if (!QFile::exists(copy))
            continue;
        {
            const QSettings store(copy, QSettings::IniFormat);
            QVERIFY2(store.status() == QSettings::NoError, qPrintable(where + "the file does not parse"));
        }
        const Settings loaded(copy);
        QVERIFY2(loaded.damagedFileCopy().isEmpty(), qPrintable(where + "the loader found a damaged file"));
        const int generation = generationOf(loaded.getLocalListQuoteKeys());
        QVERIFY2(generation >= 0 || (generation == -1 && fileGeneration < 0),
                 qPrintable(where + QStringLiteral("the local list is %1")
                                        .arg(generation == -1 ? QStringLiteral("empty")
                                                              : QStringLiteral("not a whole list"))));
        // The saver's own loader must have read the generation that was there.
        if (started >= 0)
            QCOMPARE(started, qMax(0, fileGeneration + 1));
        // Never older than the last save that returned, never newer than the one under way.
        const int lower = lastSaved >= 0 ? lastSaved : fileGeneration;
        const int upper = started < 0 ? fileGeneration : (lastSaved >= 0 ? lastSaved : started - 1) + 1;
        QVERIFY2(generation >= lower && generation <= upper,
                 qPrintable(where + QStringLiteral("generation %1 where %2 to %3 was due")
                                        .arg(generation)
                                        .arg(lower)
                                        .arg(upper)));
        // Groups saved after the local list may lag behind it, but never behind a save that returned.
        const int pageGeneration = loaded.getPageFolder() == QLatin1String(Settings::LocalPageFolder)
                                       ? -1
                                       : loaded.getPageFolder().mid(6).toInt();
        QVERIFY2(following(pageGeneration, generation, lastSaved, &previousPage),
                 qPrintable(where + QStringLiteral("page of generation %1 beside local list %2")
                                        .arg(pageGeneration)
                                        .arg(generation)));
        fileGeneration = generation;

        // The stored quote list, read back by the data provider's own loader: a whole generation.
        DataProvider probe;
        QStringList quoteKeys;
        const QuoteList *quotes = probe.getQuoteList(ListId::Quotes);
        for (int i = 0; i < quotes->size(); ++i)
            quoteKeys.append(quotes->data(i)->key());
        // The loader sorts by the stored sort order; the keys tell their place.
        std::sort(quoteKeys.begin(), quoteKeys.end(), [](const QString &a, const QString &b) {
            const auto place = [](const QString &key) {
                return key.section(QLatin1Char('I'), -1).section(QLatin1Char('_'), 0, 0).toInt();
            };
            return place(a) < place(b);
        });
        const int quoteGeneration = generationOf(quoteKeys);
        QVERIFY2(quoteGeneration != -2 && following(quoteGeneration, generation, lastSaved, &previousQuotes),
                 qPrintable(where + QStringLiteral("stored quotes of generation %1 beside local list %2")
                                        .arg(quoteGeneration)
                                        .arg(generation)));
        QFile::remove(copy);
    }
    const QStringList leftovers =
        QFileInfo(m_file).dir().entryList({QStringLiteral("Calvento.conf?*")}, QDir::Files | QDir::Hidden);
    qInfo("%d generations saved in all, %d kills while loading, last generation in the file %d; files left "
          "beside the settings: %s",
          savedGenerations, killsBeforeReady, fileGeneration, qPrintable(leftovers.join(QLatin1Char(' '))));
    QVERIFY(fileGeneration > 0);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(SaverVariable))
        return runSaver(argc, argv);
    QCoreApplication app(argc, argv);
    // Hundreds of loads tell the same few lines; a failure would drown in them.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    TestSettingsKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingskill.moc"
