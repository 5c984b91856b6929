// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertwatcher.h"

#include "alertstore.h"
#include "alertwatchrequest.h"
#include "credentialholder.h"
#include "dataprovider.h"
#include "httprequesthandler.h"
#include "quotelist.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

AlertWatcher::AlertWatcher(AlertStore *store, HTTPRequestHandler *handler, QObject *parent)
    : QObject(parent), m_store(store), m_handler(handler)
{
    // QTimer repeats by default, so while it runs every interval ends in a watchNow() call.
    connect(&m_timer, &QTimer::timeout, this, &AlertWatcher::watchNow);
    connect(m_store, &AlertStore::changed, this, &AlertWatcher::update);
    // Starts the timer at once if alerts are already armed and watching is not paused.
    update();
}

AlertWatcher::~AlertWatcher() = default;

std::chrono::milliseconds AlertWatcher::interval() const
{
    // Zero, the default, means no override.
    if (m_intervalOverride.count() > 0)
        return m_intervalOverride;
    return std::chrono::seconds(m_store->intervalSeconds());
}

void AlertWatcher::setInterval(std::chrono::milliseconds interval)
{
    m_intervalOverride = interval;
    // Stopped first because update() starts only an inactive timer, so the new interval would
    // otherwise wait for some later stop.
    m_timer.stop();
    update();
}

void AlertWatcher::update()
{
    const bool wanted = !m_store->isPaused() && m_store->armedCount() > 0;
    if (!wanted) {
        m_timer.stop();
        return;
    }
    // A running timer is left alone, so a change of the store's interval takes effect only after
    // the timer has stopped and started again.
    if (!m_timer.isActive())
        m_timer.start(interval());
}

void AlertWatcher::watchNow()
{
    // m_pending is a QPointer, so it also goes null when the request is deleted without either
    // signal having cleared it.
    if (m_pending || m_store->isPaused())
        return;
    const QStringList keys = m_store->armedKeys();
    if (keys.isEmpty())
        return;
    auto *request = new AlertWatchRequest(keys);
    const bool realTime = request->isRealTime();
    connect(request, &AlertWatchRequest::quotesArrived, this, [this, realTime](const QList<Quote> &quotes) {
        // Answered: the next round may go out, even before the request is deleted.
        m_pending.clear();
        checkQuotes(quotes, realTime);
        Q_EMIT watchAnswered(int(quotes.size()));
    });
    connect(request, &AlertWatchRequest::failed, this, [this](const QString &reason) {
        m_pending.clear();
        Q_EMIT watchFailed(reason);
    });
    // Set before sending, so that a failure reported inside sendRequest() finds it set and clears
    // it, instead of it being set afterwards to a request that has already failed.
    m_pending = request;
    Q_EMIT watchSent(keys);
    // Without a network the request has failed already and is on its way out.
    m_handler->sendRequest(request);
}

void AlertWatcher::checkListOfTab(Tab tab)
{
    const std::optional<ListId> listId = listOfTab(tab);
    QuoteList *list = listId ? DataProvider::instance()->getQuoteList(*listId) : nullptr;
    if (!list || m_store->armedCount() == 0)
        return;
    QList<Quote> quotes;
    {
        // The list is locked only while the matching quotes are copied; the store's checks run
        // afterwards on the copies.
        QMutexLocker locker(list);
        for (int i = 0; i < list->size(); ++i) {
            const Quote *quote = list->data(i);
            if (quote && m_store->contains(quote->key()))
                quotes.append(*quote);
        }
    }
    // A list's prices count as real time when the credential holder has a key.
    checkQuotes(quotes, CredentialHolder::instance()->hasKey());
}

void AlertWatcher::checkQuotes(const QList<Quote> &quotes, bool realTime)
{
    // Also drops answers that arrive after watching was paused.
    if (m_store->isPaused())
        return;
    const QDateTime now = QDateTime::currentDateTime();
    for (const Quote &quote : quotes) {
        const PriceAlert::Condition fired =
            m_store->check(quote.key(), quote.last(), quote.lastChangePercent(), now);
        if (fired == PriceAlert::Condition::None)
            continue;
        qDebug() << "[AlertWatcher : checkQuotes] : Alert fired for" << quote.key();
        // The alert is read again after the check, and no signal goes out if the store no longer
        // returns it.
        if (const std::optional<PriceAlert> alert = m_store->alert(quote.key()))
            Q_EMIT alertFired(*alert, quote, realTime);
    }
}
