// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// Parse, fill and sort of a 10,000-row quote answer, against Python's csv module splitting the same file.
// Both sides read the file from the page cache in every round.

#include "dataprovider.h"
#include "quoteanswer.h"
#include "quotelist.h"
#include "quoteparser.h"
#include "settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int Rows = 10000;
constexpr int Rounds = 20;

// CPU time rather than wall time: the figures stay comparable on a busy machine.
qint64 cpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

const char *const PythonSplit = R"(
import csv, sys, time
best = None
for _ in range(int(sys.argv[2])):
    start = time.process_time()
    rows = 0
    with open(sys.argv[1], encoding="latin-1", newline="") as answer:
        for row in csv.reader(answer, delimiter="|", quoting=csv.QUOTE_NONE):
            rows += 1
    elapsed = time.process_time() - start
    best = elapsed if best is None else min(best, elapsed)
print(best, rows)
)";

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // Keep the benchmark's settings away from the user's.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    const QByteArray body = generateQuoteAnswer(Rows);
    const QString file = home.filePath(QStringLiteral("answer.txt"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }

    Settings::instance()->setSortAttribute(Tab::Quotes,
                                           SortAttribute::Name); // by name, the costliest comparison
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Search);
    // The best CPU time of the rounds for reading the file and, unless readOnly, parsing it into the list;
    // Tab::None leaves the list unsorted.
    auto measure = [&](bool readOnly, Tab sortTab) -> qint64 {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < Rounds; ++round) {
            const qint64 start = cpuNanoseconds();
            QFile in(file);
            if (!in.open(QIODevice::ReadOnly))
                return -1;
            const QByteArray read = in.readAll();
            if (!readOnly) {
                QuoteParser parser;
                parser.setSortingContext(sortTab, ListId::Search); // never stored
                if (!parser.parseBody(read, list) || list->size() != Rows)
                    return -1;
            } else if (read.size() != body.size()) {
                return -1;
            }
            best = std::min(best, cpuNanoseconds() - start);
        }
        return best;
    };
    const qint64 readOnly = measure(true, Tab::None);
    const qint64 unsorted = measure(false, Tab::None);
    const qint64 best = measure(false, Tab::Quotes);
    if (readOnly < 0 || unsorted < 0 || best < 0) {
        std::fprintf(stderr, "parse failed\n");
        return 1;
    }
    const double megabytes = body.size() / 1e6;
    const double ours = megabytes / (best / 1e9);

    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(PythonSplit), file, QString::number(Rounds)});
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "python3 failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const QList<QByteArray> answer = python.readAllStandardOutput().trimmed().split(' ');
    const double pythonSeconds = answer.value(0).toDouble();
    const double theirs = megabytes / pythonSeconds;

    std::printf("parse: %d rows, 27 columns, %.2f MB; best CPU time of %d\n", Rows, megabytes, Rounds);
    std::printf("parse:   read+QuoteParser parse+fill+sort  %8.1f MB/s  (%.1f ms)\n", ours, best / 1e6);
    std::printf(
        "parse:     of which about: reading the file %.1f ms, parse and fill %.1f ms, sort by name %.1f ms\n",
        readOnly / 1e6, (unsorted - readOnly) / 1e6, (best - unsorted) / 1e6);
    std::printf("parse:   python3 csv read+split           %8.1f MB/s  (%.1f ms)\n", theirs,
                pythonSeconds * 1e3);
    std::printf("parse:   ratio %.2fx (target at least 3.5x)\n", ours / theirs);
    return 0;
}
