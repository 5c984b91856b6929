// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// Resident memory of a data provider holding its five quote lists with 1,000 quotes each.

#include "dataprovider.h"
#include "quoteanswer.h"
#include "quotelist.h"
#include "quoteparser.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Rows = 1000;

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    DataProvider *provider = DataProvider::instance();
    const qint64 before = residentKilobytes();
    int seed = 1;
    for (const ListId screen : ListIds) {
        // Each list gets answers of its own, as five different server answers would be.
        const QByteArray body = generateQuoteAnswer(Rows, seed++);
        QuoteParser parser;
        // Neither sorted nor stored: only the lists are measured.
        parser.setSortingContext(Tab::None, ListId::Search);
        if (!parser.parseBody(body, provider->getQuoteList(screen))) {
            std::fprintf(stderr, "parse failed\n");
            return 1;
        }
    }
    const qint64 after = residentKilobytes();
    int quotes = 0;
    for (const ListId screen : ListIds)
        quotes += provider->getQuoteList(screen)->size();

    std::printf("datamemory: %d quotes in 5 lists\n", quotes);
    std::printf("datamemory:   VmRSS before %lld kB, after %lld kB, lists %lld kB (%.0f bytes per quote)\n",
                before, after, after - before, (after - before) * 1024.0 / quotes);
    return 0;
}
