// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "httprequesthandler.h"

#include "httprequest.h"
#include "requestsender.h"

#include <QDebug>

HTTPRequestHandler::HTTPRequestHandler(QObject *parent) : QObject(parent)
{
}

HTTPRequestHandler *HTTPRequestHandler::instance()
{
    // Created once on the first call and never deleted; C++ guarantees this initialization runs
    // only once, even when several threads call it.
    static auto *handler = new HTTPRequestHandler;
    return handler;
}

bool HTTPRequestHandler::sendRequest(HTTPRequest *request)
{
    if (!request)
        return false;
    // RequestSender::send returns false only when the network is off and the host is not loopback.
    if (RequestSender::send(this, request))
        return true;

    qDebug() << " NetworkController::sendCustomListRequest.handler->sendRequest(request).Notsuccess";
    // requestFail is called directly rather than through handleResponse, so finished() is not
    // emitted there and must be emitted by hand below.
    request->requestFail(RequestSender::UnknownError, QStringLiteral("[CAL] Fail to send request"), 200);
    qDebug() << " NetworkController::sendCustomListRequest.handler->sendRequest(request).finishRequest";
    // Whoever waits for this request (the refresh thread) must be released here too.
    Q_EMIT request->finished();
    // Without autoDelete the caller keeps ownership and must delete the request itself.
    if (request->autoDelete())
        request->deleteLater();
    return false;
}

void HTTPRequestHandler::requestFinished(HTTPRequest *request, bool releaseRequest)
{
    // RequestSender passes false after a redirect, so the request it re-sent stays alive for its
    // next sender.
    if (request && releaseRequest && request->autoDelete())
        request->deleteLater();
}
