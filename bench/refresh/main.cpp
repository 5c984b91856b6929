// Times the whole refresh cycle of the client (request, parse, fill, sort, store, signal) against curl's
// transfer alone, both against the same demo bank in the same run.

#include "customlistrequest.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "endpointcatalogue.h"
#include "httprequesthandler.h"
#include "networkcontroller.h"
#include "quotelist.h"
#include "settings.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int Rounds = 200;
constexpr int Instruments = 100;

class KeyRequest final : public HTTPRequest
{
public:
    using HTTPRequest::HTTPRequest;
    void requestSuccess(const QByteArray &body) override { answer = body; }
    QByteArray answer;
};

void waitFor(HTTPRequest *request)
{
    QEventLoop loop;
    QObject::connect(request, &HTTPRequest::finished, &loop, &QEventLoop::quit);
    NetworkController::instance()->handler()->sendRequest(request);
    loop.exec();
}

// Keys of the bank's instruments, from the movers of every market and the indices.
QStringList instrumentKeys()
{
    QStringList keys;
    auto *catalogue = EndpointCatalogue::instance();
    QStringList urls{catalogue->indicesUrl(true), catalogue->currenciesUrl(true)};
    for (int market = 0; market < 9; ++market)
        urls << catalogue->moversUrl(market, true);
    for (const QString &url : urls) {
        KeyRequest request(url, HTTPRequest::Get, QString());
        request.setAutoDelete(false);
        waitFor(&request);
        const QList<QByteArray> lines = request.answer.split('\n');
        const QList<QByteArray> header = lines.value(0).split('|');
        int keyColumn = -1;
        for (int i = 0; i < header.size(); ++i) {
            if (header.at(i).startsWith("key,"))
                keyColumn = i;
        }
        for (int i = 1; i < lines.size() && keyColumn >= 0; ++i) {
            const QList<QByteArray> fields = lines.at(i).split('|');
            if (fields.size() > keyColumn && !keys.contains(QString::fromLatin1(fields.at(keyColumn))))
                keys << QString::fromLatin1(fields.at(keyColumn));
        }
    }
    return keys.mid(0, Instruments);
}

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
    ViewDispatcher::instance();
    const QStringList keys = instrumentKeys();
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
        waitFor(request);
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
