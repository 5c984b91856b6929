// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequest.h"
#include "tab.h"

// A request whose answer changes what a screen shows: it tells the view dispatcher to repaint, on
// success and on failure alike (the screen then shows its failure text). A request that fills a tab's list
// first says how that went: listRefreshed() when new data came (the network controller takes it as the
// tab's last refresh), and listFailure() with the reason, or None, after every answer.
class HTTPRequestForGUIObject : public HTTPRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HTTPRequestForGUIObject)

public:
    // Why a list could not be refreshed, in the terms a customer is told.
    enum class Failure { None, NoConnection, TimedOut, ServerError, Unreadable };

    explicit HTTPRequestForGUIObject(QObject *parent = nullptr);
    HTTPRequestForGUIObject(const QString &url, int method, const QString &data, QObject *parent = nullptr);

    void requestFail(int error, const QString &errorString, int statusCode) override;

    static Failure failureOf(int error, int statusCode);
    Tab listTab() const { return m_listTab; }

Q_SIGNALS:
    void listRefreshed(Tab tab);
    void listFailure(Tab tab, HTTPRequestForGUIObject::Failure failure);
    void signalUpdateWidget();

protected:
    // The tab whose list the answer fills, and whether a good answer counts as its last refresh.
    void setListTab(Tab tab, bool countsAsRefresh = true);
    // Ends an answer that arrived: readable when it went into the list.
    void listAnswered(bool readable);

private:
    Tab m_listTab = Tab::None;
    bool m_countsAsRefresh = true;
};
