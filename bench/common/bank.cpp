// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bank.h"

#include "endpointcatalogue.h"
#include "httprequest.h"
#include "httprequesthandler.h"
#include "networkcontroller.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace BenchBank {

namespace {

// Keeps the raw answer; the client's own requests would parse it into the data provider.
class RawRequest final : public HTTPRequest
{
public:
    using HTTPRequest::HTTPRequest;
    void requestSuccess(const QByteArray &body) override { answer = body; }
    QByteArray answer;
};

} // namespace

bool waitForEnd(HTTPRequest *request, int timeoutMs)
{
    QPointer<HTTPRequest> alive(request);
    QEventLoop loop;
    bool ended = false;
    QObject::connect(request, &HTTPRequest::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A request can end while it is being sent; it is deleted later, so the pointer still tells.
    if (alive)
        loop.exec();
    return ended || !alive;
}

QStringList instrumentKeys(int count)
{
    QStringList keys;
    auto *catalogue = EndpointCatalogue::instance();
    QStringList urls{catalogue->indicesUrl(true), catalogue->currenciesUrl(true)};
    for (int market = 0; market < 9; ++market)
        urls << catalogue->moversUrl(market, true);
    for (const QString &url : urls) {
        RawRequest request(url, HTTPRequest::Get, QString());
        request.setAutoDelete(false);
        NetworkController::instance()->handler()->sendRequest(&request);
        waitForEnd(&request);
        const QList<QByteArray> lines = request.answer.split('\n');
        const QList<QByteArray> header = lines.value(0).split('|');
        int keyColumn = -1;
        for (int i = 0; i < header.size(); ++i) {
            if (header.at(i).startsWith("key,"))
                keyColumn = i;
        }
        for (int i = 1; i < lines.size() && keyColumn >= 0; ++i) {
            const QList<QByteArray> fields = lines.at(i).split('|');
            const QString key = QString::fromLatin1(fields.value(keyColumn));
            if (!key.isEmpty() && !keys.contains(key))
                keys << key;
        }
    }
    return keys.mid(0, count);
}

} // namespace BenchBank
