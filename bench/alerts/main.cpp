// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// What one round of the price-alert watcher costs: reading the answer for all armed instruments into a list
// of its own and checking every price against its alert, which writes the price seen to the settings file.
// CPU time per round, for 1, 20 and 100 armed alerts.

#include "alertstore.h"
#include "alertwatcher.h"
#include "alertwatchrequest.h"
#include "httprequesthandler.h"
#include "quoteanswer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int Rounds = 50;

qint64 cpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    std::printf("%-8s %14s %14s\n", "alerts", "parse us", "parse+check us");
    for (const int count : {1, 20, 100}) {
        const QByteArray body = generateQuoteAnswer(count);
        AlertStore store(home.filePath(QStringLiteral("alerts-%1.conf").arg(count)));
        AlertWatcher watcher(&store, HTTPRequestHandler::instance());
        QList<Quote> quotes;
        {
            AlertWatchRequest request({});
            QObject::connect(&request, &AlertWatchRequest::quotesArrived,
                             [&quotes](const QList<Quote> &arrived) { quotes = arrived; });
            request.requestSuccess(body);
        }
        for (const Quote &quote : quotes) {
            PriceAlert alert(quote.key());
            // Far away: every round checks, none fires.
            alert.setRisesTo(1e12);
            store.put(alert);
        }

        qint64 bestParse = -1;
        qint64 bestRound = -1;
        for (int round = 0; round < Rounds; ++round) {
            QList<Quote> arrived;
            AlertWatchRequest request(store.armedKeys());
            QObject::connect(&request, &AlertWatchRequest::quotesArrived,
                             [&arrived](const QList<Quote> &list) { arrived = list; });
            const qint64 start = cpuNanoseconds();
            request.requestSuccess(body);
            const qint64 parsed = cpuNanoseconds();
            watcher.checkQuotes(arrived, false);
            const qint64 checked = cpuNanoseconds();
            bestParse = bestParse < 0 ? parsed - start : std::min(bestParse, parsed - start);
            bestRound = bestRound < 0 ? checked - start : std::min(bestRound, checked - start);
        }
        std::printf("%-8d %14.1f %14.1f\n", count, double(bestParse) / 1000, double(bestRound) / 1000);
    }
    return 0;
}
