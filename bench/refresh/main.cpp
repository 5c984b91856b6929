// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the whole refresh cycle of the client (request, parse, fill, sort, store, signal) against curl's
// fetch of the same answer over one kept-alive connection, peer by peer in the same run: the demo bank, and,
// when given, a static file server (nginx, started by bench/refresh/run) serving the bank's answer as it is.
// Then where the client's time goes, stage by stage, and what one refresh costs in CPU time and writes.
//
//   bench_refresh [--static-peer <port> <document root>]

#include "bank.h"
#include "clientapplication.h"
#include "customlistrequest.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "endpointcatalogue.h"
#include "httprequest.h"
#include "httprequesthandler.h"
#include "networkcontroller.h"
#include "quotelist.h"
#include "quoteparser.h"
#include "settings.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSettings>
#include <QTextStream>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int Blocks = 5;           // client and curl take turns, block by block, against a busy machine
constexpr int RoundsPerBlock = 100; // refreshes (or fetches) per block
constexpr int Instruments = 100;

qint64 cpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Bytes this process handed to write() ("wchar"), bytes it sent towards the disk ("write_bytes"), and its
// read calls ("syscr"): Qt's HTTP reader takes an answer's head a byte per call from an unencrypted socket.
struct WriteCounters
{
    qint64 handed = 0;
    qint64 disk = 0;
    qint64 reads = 0;
};

WriteCounters writeCounters()
{
    WriteCounters counters;
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return counters;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar: "))
            counters.handed = line.mid(7).toLongLong();
        else if (line.startsWith("write_bytes: "))
            counters.disk = line.mid(13).toLongLong();
        else if (line.startsWith("syscr: "))
            counters.reads = line.mid(7).toLongLong();
    }
    return counters;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Keeps the raw answer: the transfer alone, without what the client makes of it.
class RawRequest final : public HTTPRequest
{
public:
    using HTTPRequest::HTTPRequest;
    void requestSuccess(const QByteArray &body) override { answer = body; }
    QByteArray answer;
};

struct Peer
{
    QString name;
    QString url;
};

// Milliseconds per refresh of each block, with the process's CPU time and writes over all of them.
struct ClientFigures
{
    std::vector<double> blockMs;
    double cpuMsPerRefresh = 0;
    double handedBytesPerRefresh = 0;
    double diskBytesPerRefresh = 0;
    double readCallsPerRefresh = 0;
    int filled = 0;
};

// The watch-list refresh the refresh thread sends; a peer other than the bank gets it as the bank's own
// redirect would send it, a plain GET of the same path and query.
void refreshOnce(const Peer &peer, bool bank)
{
    auto *request = new CustomListRequest(true);
    if (!bank)
        request->setUrl(peer.url);
    // Wired as the network controller wires its own: the refresh time, then the screens.
    QObject::connect(request, &HTTPRequestForGUIObject::listRefreshed, NetworkController::instance(),
                     &NetworkController::updateLastRefresh, Qt::DirectConnection);
    QObject::connect(request, SIGNAL(signalUpdateWidget()), ViewDispatcher::instance(), SLOT(updateWidget()));
    NetworkController::instance()->handler()->sendRequest(request);
    BenchBank::waitForEnd(request);
}

// Milliseconds per curl fetch over one connection: one curl process for the whole block.
double curlBlock(const QString &url)
{
    QStringList arguments{QStringLiteral("-s")};
    for (int round = 0; round < RoundsPerBlock; ++round)
        arguments << QStringLiteral("-o") << QStringLiteral("/dev/null") << url;
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"), arguments);
    curl.waitForFinished(-1);
    if (curl.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6 / RoundsPerBlock;
}

// Mean milliseconds of one call of work over the rounds of all blocks, taking the median block.
double stage(const std::function<void()> &work)
{
    std::vector<double> blocks;
    for (int block = 0; block < Blocks; ++block) {
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < RoundsPerBlock; ++round)
            work();
        blocks.push_back(double(timer.nsecsElapsed()) / 1e6 / RoundsPerBlock);
    }
    return median(blocks);
}

bool measurePeer(const Peer &peer, bool bank, QTextStream &out)
{
    // Warm-up: neither side pays for its first connection.
    refreshOnce(peer, bank);
    if (curlBlock(peer.url) < 0) {
        out << peer.name << ": curl failed on " << peer.url << Qt::endl;
        return false;
    }
    ClientFigures client;
    std::vector<double> curlMs;
    qint64 cpu = 0;
    WriteCounters written;
    for (int block = 0; block < Blocks; ++block) {
        const WriteCounters before = writeCounters();
        const qint64 cpuBefore = cpuNanoseconds();
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < RoundsPerBlock; ++round)
            refreshOnce(peer, bank);
        client.blockMs.push_back(double(timer.nsecsElapsed()) / 1e6 / RoundsPerBlock);
        cpu += cpuNanoseconds() - cpuBefore;
        const WriteCounters after = writeCounters();
        written.handed += after.handed - before.handed;
        written.disk += after.disk - before.disk;
        written.reads += after.reads - before.reads;
        curlMs.push_back(curlBlock(peer.url));
    }
    const int refreshes = Blocks * RoundsPerBlock;
    client.cpuMsPerRefresh = double(cpu) / 1e6 / refreshes;
    client.handedBytesPerRefresh = double(written.handed) / refreshes;
    client.diskBytesPerRefresh = double(written.disk) / refreshes;
    client.readCallsPerRefresh = double(written.reads) / refreshes;
    client.filled = DataProvider::instance()->getQuoteList(ListId::Quotes)->size();

    const double clientMs = median(client.blockMs);
    const double fetchMs = median(curlMs);
    out << peer.name << ": " << refreshes << " refreshes of " << client.filled << " instruments, median of "
        << Blocks << " blocks, ms each:" << Qt::endl;
    out << "  client refresh (request, parse, fill, sort, store, signal): " << clientMs << Qt::endl;
    out << "  curl fetch over one connection:                             " << fetchMs << Qt::endl;
    out << "  ratio client/curl: " << (fetchMs > 0 ? clientMs / fetchMs : 0.0) << " (target 1.5)" << Qt::endl;
    out << "  client per refresh: CPU " << client.cpuMsPerRefresh << " ms (all threads), "
        << qint64(client.handedBytesPerRefresh) << " bytes handed to write() (sockets included), "
        << qint64(client.diskBytesPerRefresh) << " bytes towards the disk, " << qint64(client.readCallsPerRefresh)
        << " read() calls" << Qt::endl;

    // The stages one by one, each on its own.
    RawRequest fetch(peer.url, HTTPRequest::Get, QString());
    fetch.setAutoDelete(false);
    auto *handler = NetworkController::instance()->handler();
    const double requestMs = stage([&] {
        handler->sendRequest(&fetch);
        BenchBank::waitForEnd(&fetch);
    });
    // The floor under the request stage: Qt's own transfer, a bare GET on a manager of its own.
    QNetworkAccessManager manager;
    const QNetworkRequest bare{QUrl(peer.url)};
    const double qtMs = stage([&] {
        QNetworkReply *reply = manager.get(bare);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        reply->readAll();
        reply->deleteLater();
    });
    const QByteArray body = fetch.answer;
    DataProvider *provider = DataProvider::instance();
    QuoteList *list = provider->getQuoteList(ListId::Quotes);
    const double parseMs = stage([&] {
        QuoteParser parser;
        parser.setSortingContext(Tab::None, ListId::Search); // neither sorted nor stored
        parser.parseBody(body, list);
    });
    const SortAttribute attribute = Settings::instance()->getSortAttribute(Tab::Quotes);
    const double sortMs = stage([&] { list->sort(attribute); });
    const double storeMs = stage([&] { provider->saveQuoteList(ListId::Quotes); });
    // What an answer that differs from the one before costs to store: one price changes every time.
    int change = 0;
    const double changedStoreMs = stage([&] {
        {
            QMutexLocker locker(list);
            list->data(0)->setLast(QString::number(++change));
        }
        provider->saveQuoteList(ListId::Quotes);
    });
    const double rest = clientMs - requestMs - parseMs - sortMs - storeMs;
    out << "  stages, ms each: request " << requestMs << ", parse and fill " << parseMs << ", sort " << sortMs
        << ", store " << storeMs << ", signal and the rest " << rest << Qt::endl;
    out << "  of the request, a bare GET through Qt's QNetworkAccessManager: " << qtMs << " ms" << Qt::endl;
    out << "  store of an answer that differs from the one before: " << changedStoreMs << " ms" << Qt::endl;
    return client.filled == Instruments;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out.setRealNumberPrecision(3);
    out.setRealNumberNotation(QTextStream::FixedNotation);

    const QStringList arguments = app.arguments();
    const qsizetype staticAt = arguments.indexOf(QStringLiteral("--static-peer"));
    const QString staticPort = staticAt > 0 ? arguments.value(staticAt + 1) : QString();
    const QString staticRoot = staticAt > 0 ? arguments.value(staticAt + 2) : QString();

    DemoServer bank;
    if (!bank.isRunning()) {
        out << "demo bank did not start: " << bank.errorString() << Qt::endl;
        return 1;
    }
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvento"),
                        QStringLiteral("Calvento"));
        bank.configureClient(store);
    }
    auto *settings = Settings::instance();
    ClientApplication::connectScreens();
    const QStringList keys = BenchBank::instrumentKeys(Instruments);
    settings->setSendSmiRequest(false);
    settings->setLocalListQuoteKeys(keys);
    settings->setSortAttribute(Tab::Quotes, SortAttribute::ChangePercent);
    const QString url = EndpointCatalogue::instance()->customListUrl(true);

    QList<Peer> peers{{QStringLiteral("demo bank"), url}};
    if (!staticPort.isEmpty()) {
        // The bank's answer as a file; the peer serves it whatever the path and query.
        RawRequest fetch(url, HTTPRequest::Get, QString());
        fetch.setAutoDelete(false);
        NetworkController::instance()->handler()->sendRequest(&fetch);
        BenchBank::waitForEnd(&fetch);
        QFile file(QDir(staticRoot).filePath(QStringLiteral("answer.txt")));
        if (fetch.answer.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(fetch.answer) != fetch.answer.size()) {
            out << "cannot write the answer for the static peer into " << staticRoot << Qt::endl;
            return 1;
        }
        file.close();
        QUrl staticUrl(url);
        staticUrl.setPort(staticPort.toInt());
        peers.append({QStringLiteral("nginx"), staticUrl.toString(QUrl::FullyEncoded)});
        out << "answer: " << fetch.answer.size() << " bytes" << Qt::endl;
    }

    bool ok = true;
    for (int i = 0; i < peers.size(); ++i)
        ok = measurePeer(peers.at(i), i == 0, out) && ok;
    return ok ? 0 : 1;
}
