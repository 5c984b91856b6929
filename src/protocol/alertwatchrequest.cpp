// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertwatchrequest.h"

#include "credentialholder.h"
#include "endpointcatalogue.h"
#include "quotelist.h"
#include "quoteparser.h"

#include <QDebug>
#include <QMutexLocker>

// Whether the credential holder has a key is read once, here, so isRealTime() keeps that answer
// even if the key changes before the reply arrives.
AlertWatchRequest::AlertWatchRequest(const QStringList &keys, QObject *parent)
    : HTTPRequest(parent), m_keys(keys), m_realTime(CredentialHolder::instance()->hasKey())
{
    setFromRefresh(true);
}

QString AlertWatchRequest::getUrl() const
{
    return EndpointCatalogue::instance()->localListUrl(m_keys, true);
}

void AlertWatchRequest::requestSuccess(const QByteArray &body)
{
    // A list local to this call: the quotes are copied out of it below because it ends when this
    // method returns.
    QuoteList list;
    QuoteParser parser;
    // Neither sorted nor stored: the list is the request's own.
    parser.setSortingContext(Tab::None, ListId::Search);
    // A body the parser rejects, such as an empty one or one whose header line is empty, gives
    // failed() and no quotes.
    if (!parser.parseBody(body, &list)) {
        qWarning() << "[AlertWatchRequest : requestSuccess] : Unreadable answer, trying again later";
        Q_EMIT failed(QStringLiteral("unreadable answer"));
        return;
    }
    QList<Quote> quotes;
    {
        // The list is locked while it is read. Entries that data() returns as null are skipped, so
        // quotes can be shorter than the list.
        QMutexLocker locker(&list);
        quotes.reserve(list.size());
        for (int i = 0; i < list.size(); ++i) {
            if (const Quote *quote = list.data(i))
                quotes.append(*quote);
        }
    }
    // Receivers get copies, which outlive the local list.
    Q_EMIT quotesArrived(quotes);
}

void AlertWatchRequest::requestFail(int error, const QString &errorString, int statusCode)
{
    qWarning() << "[AlertWatchRequest : requestFail] :" << error << errorString << statusCode
               << "- trying again at the next interval";
    Q_EMIT failed(errorString);
}
