// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httprequestforguiobject.h"
#include "page.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QTime>
#include <QWaitCondition>

class HTTPRequest;
class HTTPRequestHandler;
class RefreshThread;

// The facade through which screens, start-up and the refresh thread ask for data: one operation per kind
// of request, each creating the request, wiring its signals and handing it to the handler. Requests live
// in the thread that called the operation.
class NetworkController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NetworkController)

public:
    explicit NetworkController(QObject *parent = nullptr);
    ~NetworkController() override;
    static NetworkController *instance();

    HTTPRequestHandler *handler() const { return m_handler; }

    // The list operations return the request they sent (deleted after its finished()), so that a screen can
    // tell when its own load has ended, also when the answer did not parse and no update follows.
    HTTPRequest *sendCustomListRequest(bool fromRefresh);
    HTTPRequest *sendMoversRequest(int market, bool fromRefresh);
    HTTPRequest *sendIndicesRequest(bool fromRefresh);
    HTTPRequest *sendCurrenciesRequest(bool fromRefresh);
    // The search sent, or null when it could not be sent (it has failed and finished already).
    HTTPRequest *sendSearchRequest(const QString &text, bool counterFlag);
    void sendNewsListRequest(int market);
    void sendNewsListRequest(const QString &isin);
    void sendNewsContentRequest(const QString &id);
    // kind: 0 the small chart of the details screen, 1 chart screen portrait, 2 landscape.
    void sendChartRequest(bool forChartScreen, const QString &key, int width, int height, int kind,
                          const QString &frequency, const QString &period);
    void sendPageListRequest();
    void sendEditPersonalPageRequest(bool remove, const QString &folder, const QString &page,
                                     const QString &key);
    void sendFeedbackRequest(bool loggedIn, const QString &email, const QString &feedback);
    void sendVersionMessageRequest();
    void sendMobileIDRequest();
    void sendMobileStatsRequest();

    // The start-up decision: register the device, or report statistics and fetch the version message.
    void registerDevice();

    void updateLastRefresh(Tab tab);
    // "HH:mm:ss", or " - " when the tab never refreshed.
    QString getLastRefresh(Tab tab) const;
    // Why the tab's last list request failed; None after an answer that was read.
    void updateListFailure(Tab tab, HTTPRequestForGUIObject::Failure failure);
    HTTPRequestForGUIObject::Failure getListFailure(Tab tab) const;

    void startRefresh(Tab tab);
    void stopRefresh();

Q_SIGNALS:
    // The screens sit above this layer and hear of answers through these; start-up connects them. Each is
    // emitted in the thread that received the answer (the refresh thread for automatic refreshes), so a
    // receiver on the GUI thread gets it queued.

    // After every answer to a tab's list request, read or failed: the tab's list (quotes, news, movers,
    // indices, currencies, search) is as the screen should now show it.
    void listUpdated(Tab tab);
    // A readable answer filled the tab's list (search results excepted); emitted before listUpdated().
    void listRefreshed(Tab tab);
    void newsContentUpdated();
    void quoteChartUpdated();
    void quoteDetailsGraphUpdated();
    void pageListArrived(const QList<Page> &pages);
    void versionMessageArrived(const QString &message, bool kill);
    // Every readable answer to a tab's list request, search results included; price alerts read the list.
    void listAnswered(Tab tab);

private:
    template <typename Announce> void announceUpdate(HTTPRequestForGUIObject *request, Announce announce);
    void announceListUpdate(HTTPRequestForGUIObject *request);
    void linkRefresh(HTTPRequest *request, bool fromRefresh);

    HTTPRequestHandler *m_handler = nullptr;
    RefreshThread *m_refreshThread = nullptr;
    QMutex m_refreshMutex;
    QWaitCondition m_refreshCondition;
    mutable QMutex m_lastRefreshLock;
    QMap<Tab, QTime> m_lastRefresh;
    QMap<Tab, HTTPRequestForGUIObject::Failure> m_listFailure;
};
