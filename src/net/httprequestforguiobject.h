#pragma once

#include "httprequest.h"

// A request whose answer changes what a screen shows: it tells the view dispatcher to repaint, on
// success and on failure alike (the screen then shows its failure text). A list request that brought new
// data says so first with listRefreshed(), which the network controller takes as the tab's last refresh.
class HTTPRequestForGUIObject : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HTTPRequestForGUIObject)

public:
    explicit HTTPRequestForGUIObject(QObject *parent = nullptr);
    HTTPRequestForGUIObject(const QString &url, int method, const QString &data, QObject *parent = nullptr);

    void requestFail(int error, const QString &errorString, int statusCode) override;

Q_SIGNALS:
    void listRefreshed(int tab);
    void signalUpdateWidget();
};
