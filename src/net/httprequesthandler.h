// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class HTTPRequest;

// Starts requests and releases them. Owns every request handed to it from then on.
class HTTPRequestHandler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HTTPRequestHandler)

public:
    explicit HTTPRequestHandler(QObject *parent = nullptr);
    // The handler of the network controller and of the login, which sits below the controller.
    static HTTPRequestHandler *instance();

    // False when there is no network: the request has then already failed, emitted finished() and, with
    // autoDelete, been scheduled for deletion.
    bool sendRequest(HTTPRequest *request);
    void requestFinished(HTTPRequest *request, bool releaseRequest);
};
