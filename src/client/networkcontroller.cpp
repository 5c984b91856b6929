// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "networkcontroller.h"

#include "chartrequest.h"
#include "credentialholder.h"
#include "currenciesrequest.h"
#include "customlistrequest.h"
#include "editpersonalpagerequest.h"
#include "feedbackrequest.h"
#include "httprequesthandler.h"
#include "indicesrequest.h"
#include "mobileidrequest.h"
#include "mobilestatsrequest.h"
#include "moversrequest.h"
#include "newscontentrequest.h"
#include "newslistrequest.h"
#include "pagelistrequest.h"
#include "refreshthread.h"
#include "searchrequest.h"
#include "settings.h"
#include "versionmessagerequest.h"

#include <QDebug>
#include <QMutexLocker>

NetworkController::NetworkController(QObject *parent)
    : QObject(parent), m_handler(HTTPRequestHandler::instance()), m_refreshThread(RefreshThread::instance())
{
    // The mutex and wait condition belong to this object; RefreshThread::run() returns at once
    // when they were never set.
    m_refreshThread->setSync(&m_refreshMutex, &m_refreshCondition);
}

NetworkController::~NetworkController() = default;

NetworkController *NetworkController::instance()
{
    // Created on first call and never deleted.
    static auto *controller = new NetworkController;
    return controller;
}

// Direct, so that the announcement leaves from the thread that received the answer and a receiver on
// another thread gets it queued, as it would from the request itself.
template <typename Announce>
void NetworkController::announceUpdate(HTTPRequestForGUIObject *request, Announce announce)
{
    // Recorded in the thread that received the answer, before the screen hears of it.
    connect(request, &HTTPRequestForGUIObject::listRefreshed, this, &NetworkController::updateLastRefresh,
            Qt::DirectConnection);
    // updateListFailure() records the reason and, for Failure::None only, emits listAnswered().
    connect(request, &HTTPRequestForGUIObject::listFailure, this, &NetworkController::updateListFailure,
            Qt::DirectConnection);
    // announce is either a lambda or a pointer to one of this object's signals; both are invoked
    // directly in the emitting thread.
    connect(request, &HTTPRequestForGUIObject::signalUpdateWidget, this, announce, Qt::DirectConnection);
}

void NetworkController::announceListUpdate(HTTPRequestForGUIObject *request)
{
    // Connected before the updateLastRefresh() connection made in announceUpdate(), so this
    // forwarding runs ahead of it, as direct connections run in the order they were made.
    connect(request, &HTTPRequestForGUIObject::listRefreshed, this, &NetworkController::listRefreshed,
            Qt::DirectConnection);
    // The tab is read once here and captured by value, so the announcement never touches the
    // request itself.
    const Tab tab = request->listTab();
    announceUpdate(request, [this, tab] { Q_EMIT listUpdated(tab); });
}

void NetworkController::linkRefresh(HTTPRequest *request, bool fromRefresh)
{
    // Only requests sent by the refresh thread end its exec() and count down its skips; a screen's
    // own load leaves the thread alone.
    if (fromRefresh)
        connect(request, &HTTPRequest::finished, m_refreshThread, &RefreshThread::refreshRequestFinished);
}

HTTPRequest *NetworkController::sendCustomListRequest(bool fromRefresh)
{
    qDebug() << " NetworkController::sendCustomListRequest.start";
    auto *request = new CustomListRequest(fromRefresh);
    announceListUpdate(request);
    linkRefresh(request, fromRefresh);
    qDebug() << " NetworkController::sendCustomListRequest.handler->sendRequest(request)";
    m_handler->sendRequest(request);
    qDebug() << " NetworkController::sendCustomListRequest.handler->sendRequest(request).end";
    // Valid only until the request's finished(), after which it is deleted.
    return request;
}

HTTPRequest *NetworkController::sendMoversRequest(int market, bool fromRefresh)
{
    auto *request = new MoversRequest(market, fromRefresh);
    announceListUpdate(request);
    linkRefresh(request, fromRefresh);
    m_handler->sendRequest(request);
    return request;
}

HTTPRequest *NetworkController::sendIndicesRequest(bool fromRefresh)
{
    auto *request = new IndicesRequest(fromRefresh);
    announceListUpdate(request);
    linkRefresh(request, fromRefresh);
    m_handler->sendRequest(request);
    return request;
}

HTTPRequest *NetworkController::sendCurrenciesRequest(bool fromRefresh)
{
    auto *request = new CurrenciesRequest(fromRefresh);
    announceListUpdate(request);
    linkRefresh(request, fromRefresh);
    m_handler->sendRequest(request);
    return request;
}

HTTPRequest *NetworkController::sendSearchRequest(const QString &text, bool counterFlag)
{
    auto *request = new SearchRequest(text, counterFlag);
    announceListUpdate(request);
    // No linkRefresh(): searches never come from the refresh thread. When sendRequest() reports
    // failure the request has already finished, so null is returned instead of a pointer about to
    // go away.
    return m_handler->sendRequest(request) ? request : nullptr;
}

void NetworkController::sendNewsListRequest(int market)
{
    auto *request = new NewsListRequest(market);
    announceListUpdate(request);
    m_handler->sendRequest(request);
}

void NetworkController::sendNewsListRequest(const QString &isin)
{
    auto *request = new NewsListRequest(isin);
    announceListUpdate(request);
    m_handler->sendRequest(request);
}

void NetworkController::sendNewsContentRequest(const QString &id)
{
    auto *request = new NewsContentRequest(id);
    // News content and charts get the same bookkeeping connections as lists, but announce through
    // their own signal instead of listUpdated().
    announceUpdate(request, &NetworkController::newsContentUpdated);
    m_handler->sendRequest(request);
}

void NetworkController::sendChartRequest(bool forChartScreen, const QString &key, int width, int height,
                                         int kind, const QString &frequency, const QString &period)
{
    auto *request = new ChartRequest(key, width, height, kind, frequency, period);
    // forChartScreen picks who hears of the new chart: the chart screen or the small graph of the
    // details screen.
    announceUpdate(request, forChartScreen ? &NetworkController::quoteChartUpdated
                                           : &NetworkController::quoteDetailsGraphUpdated);
    m_handler->sendRequest(request);
}

void NetworkController::sendPageListRequest()
{
    auto *request = new PageListRequest;
    // The page list bypasses announceUpdate(): it records no refresh time or failure, and the
    // pages travel in the signal itself.
    connect(request, &PageListRequest::showSelectPageWidget, this, &NetworkController::pageListArrived,
            Qt::DirectConnection);
    m_handler->sendRequest(request);
}

void NetworkController::sendEditPersonalPageRequest(bool remove, const QString &folder, const QString &page,
                                                    const QString &key)
{
    // No signal is wired, so nothing here hears of the outcome.
    m_handler->sendRequest(new EditPersonalPageRequest(remove, folder, page, key));
}

void NetworkController::sendFeedbackRequest(bool loggedIn, const QString &email, const QString &feedback)
{
    m_handler->sendRequest(new FeedbackRequest(loggedIn, email, feedback));
}

void NetworkController::sendVersionMessageRequest()
{
    auto *request = new VersionMessageRequest;
    connect(request, &VersionMessageRequest::showVersionMessageWidget, this,
            &NetworkController::versionMessageArrived, Qt::DirectConnection);
    m_handler->sendRequest(request);
}

void NetworkController::sendMobileIDRequest()
{
    m_handler->sendRequest(new MobileIDRequest);
}

void NetworkController::sendMobileStatsRequest()
{
    m_handler->sendRequest(new MobileStatsRequest);
}

void NetworkController::registerDevice()
{
    const QString mobileId = Settings::instance()->getMobileId();
    // An empty ID or "0" counts as not yet registered; otherwise statistics and the version
    // message go out instead.
    if (mobileId.isEmpty() || mobileId == QLatin1String("0")) {
        qDebug() << "Get new mobile ID";
        sendMobileIDRequest();
        return;
    }
    qDebug() << "Send mobile stats and version message";
    sendMobileStatsRequest();
    sendVersionMessageRequest();
}

void NetworkController::updateLastRefresh(Tab tab)
{
    QMutexLocker locker(&m_lastRefreshLock);
    // A time of day only, replaced by each refresh of the tab.
    m_lastRefresh.insert(tab, QTime::currentTime());
}

QString NetworkController::getLastRefresh(Tab tab) const
{
    QMutexLocker locker(&m_lastRefreshLock);
    const auto it = m_lastRefresh.constFind(tab);
    if (it == m_lastRefresh.constEnd())
        return QStringLiteral(" - ");
    // Hours in 24-hour form, e.g. 14:05:09.
    return it->toString(QStringLiteral("HH:mm:ss"));
}

void NetworkController::updateListFailure(Tab tab, HTTPRequestForGUIObject::Failure failure)
{
    {
        QMutexLocker locker(&m_lastRefreshLock);
        // The lock is released before emitting, since a direct receiver calling getListFailure()
        // would otherwise block on this non-recursive mutex.
        m_listFailure.insert(tab, failure);
    }
    if (failure == HTTPRequestForGUIObject::Failure::None)
        Q_EMIT listAnswered(tab);
}

HTTPRequestForGUIObject::Failure NetworkController::getListFailure(Tab tab) const
{
    QMutexLocker locker(&m_lastRefreshLock);
    // A tab with no recorded failure reads as None.
    return m_listFailure.value(tab, HTTPRequestForGUIObject::Failure::None);
}

void NetworkController::startRefresh(Tab tab)
{
    auto *settings = Settings::instance();
    // Seconds, as RefreshThread::setInterval() takes them; zero turns automatic refresh off below.
    const int interval = int(settings->getWifiRefreshFrequence());
    m_refreshThread->setTab(tab);
    m_refreshThread->setInterval(interval);
    // Automatic refresh needs the setting on, a non-zero interval and a credential status other
    // than NoKey.
    if (settings->getAutoRefreshActive() && interval != 0 &&
        CredentialHolder::instance()->status() != CredentialHolder::NoKey) {
        // Wakes a thread waiting for its interval or for a wake-up, so the newly set tab refreshes
        // now; if the loop is busy, m_wakePending makes it skip its next wait.
        m_refreshThread->wakeAll();
        if (!m_refreshThread->isRunning())
            m_refreshThread->start(QThread::InheritPriority);
        return;
    }
    m_refreshThread->stop();
    if (!m_refreshThread->isRunning()) {
        // The first screen still gets its data: one cycle runs, then the loop waits for a wake-up.
        m_refreshThread->addSkipWait();
        m_refreshThread->start(QThread::InheritPriority);
    }
}

void NetworkController::stopRefresh()
{
    m_refreshThread->stop();
}
