// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "httprequestforguiobject.h"

#include "requestsender.h"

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
    // Only a request given a tab through setListTab reports listFailure; every other request only
    // asks for a repaint.
    if (m_listTab != Tab::None)
        Q_EMIT listFailure(m_listTab, failureOf(error, statusCode));
    Q_EMIT signalUpdateWidget();
}

HTTPRequestForGUIObject::Failure HTTPRequestForGUIObject::failureOf(int error, int statusCode)
{
    switch (error) {
    case RequestSender::NoError:
        // Error 0 with status 404 gives ServerError. Only 0 with 200 gives None.
        return statusCode == 200 ? Failure::None : Failure::ServerError;
    case RequestSender::TimedOut:
        return Failure::TimedOut;
    case RequestSender::AuthenticationRequired:
        // Treated the same as a non-200 status.
        return Failure::ServerError;
    case RequestSender::InvalidResponseHeader:
    case RequestSender::Aborted: // the answer was too large to take
        return Failure::Unreadable;
    // This also covers the handler's own UnknownError sent with status 200 when there is no
    // network, and WrongContentLength; both become NoConnection.
    default: // host not found, refused, closed or reset (also halfway through an answer), no network, TLS
        return Failure::NoConnection;
    }
}

void HTTPRequestForGUIObject::setListTab(Tab tab, bool countsAsRefresh)
{
    m_listTab = tab;
    // countsAsRefresh false lets an answer clear the tab's failure without being recorded as its
    // refresh.
    m_countsAsRefresh = countsAsRefresh;
}

void HTTPRequestForGUIObject::listAnswered(bool readable)
{
    // listRefreshed comes before listFailure(None), and an unreadable answer never counts as a
    // refresh.
    if (readable && m_countsAsRefresh)
        Q_EMIT listRefreshed(m_listTab);
    Q_EMIT listFailure(m_listTab, readable ? Failure::None : Failure::Unreadable);
    Q_EMIT signalUpdateWidget();
}
