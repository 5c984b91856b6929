#include "httprequestforguiobject.h"

HTTPRequestForGUIObject::HTTPRequestForGUIObject(QObject *parent) : HTTPRequest(parent)
{
}

HTTPRequestForGUIObject::HTTPRequestForGUIObject(const QString &url, int method, const QString &data,
                                                 QObject *parent)
    : HTTPRequest(url, method, data, parent)
{
}

void HTTPRequestForGUIObject::requestFail(int error, const QString &errorString, int statusCode)
{
    HTTPRequest::requestFail(error, errorString, statusCode);
    Q_EMIT signalUpdateWidget();
}
