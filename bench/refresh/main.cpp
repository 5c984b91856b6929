// Times the whole refresh cycle of the client (request, parse, fill, sort, store, signal) against curl's
// transfer alone, both against the same demo bank in the same run.

#include "bank.h"
#include "clientapplication.h"
#include "customlistrequest.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "endpointcatalogue.h"
#include "httprequesthandler.h"
#include "networkcontroller.h"
#include "quotelist.h"
#include "settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int Rounds = 200;
constexpr int Instruments = 100;

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QApplication app(argc, argv);
    QTextStream out(stdout);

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
    settings->setSortAttribute(1, 3);
    const QString url = EndpointCatalogue::instance()->customListUrl(true);

    // One warm-up round each, so that neither side pays for the first connection.
    QElapsedTimer timer;
    int filled = 0;
    for (int round = -1; round < Rounds; ++round) {
        if (round == 0)
            timer.start();
        auto *request = new CustomListRequest(true);
        NetworkController::instance()->handler()->sendRequest(request);
        BenchBank::waitForEnd(request);
        filled = DataProvider::instance()->getQuoteList(2)->size();
    }
    const qint64 clientMs = timer.elapsed();

    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"), url};
    QProcess warm;
    warm.start(QStringLiteral("curl"), arguments);
    warm.waitForFinished(-1);
    arguments = {QStringLiteral("-s")};
    for (int round = 0; round < Rounds; ++round)
        arguments << QStringLiteral("-o") << QStringLiteral("/dev/null") << url;
    QProcess curl;
    timer.start();
    curl.start(QStringLiteral("curl"), arguments);
    curl.waitForFinished(-1);
    const qint64 curlMs = timer.elapsed();

    out << "instruments per answer: " << filled << Qt::endl;
    out << "client, " << Rounds << " refreshes (request, parse, fill, sort, store, signal): " << clientMs
        << " ms (" << double(clientMs) / Rounds << " ms each)" << Qt::endl;
    out << "curl, " << Rounds << " fetches over one connection: " << curlMs << " ms ("
        << double(curlMs) / Rounds << " ms each)" << Qt::endl;
    out << "ratio client/curl: " << (curlMs > 0 ? double(clientMs) / double(curlMs) : 0.0) << " (target 1.5)"
        << Qt::endl;
    return curl.exitCode() == 0 && filled > 0 ? 0 : 1;
}
