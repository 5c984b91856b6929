// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "customlistrequest.h"

#include "dataprovider.h"
#include "endpointcatalogue.h"
#include "quotelist.h"
#include "quoteparser.h"
#include "settings.h"

#include <QDebug>
#include <QMutexLocker>

CustomListRequest::CustomListRequest(bool fromRefresh, QObject *parent) : HTTPRequestForGUIObject(parent)
{
    setListTab(Tab::Quotes);
    setFromRefresh(fromRefresh);
}

QString CustomListRequest::getUrl() const
{
    return EndpointCatalogue::instance()->customListUrl(fromRefresh());
}

void CustomListRequest::requestSuccess(const QByteArray &body)
{
    qDebug() << "CustomListRequest::requestSuccess().";
    QuoteParser parser;
    qDebug() << "CustomListRequest::requestSuccess().beforeSetTabWidget()";
    parser.setSortingContext(Tab::Quotes, ListId::Quotes);
    qDebug() << "CustomListRequest::requestSuccess().afterSetTabWidget()";
    // The shared quotes list is refilled in place. parseBody() returns false when it gets a null
    // list, so a missing list counts as a failed answer.
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    qDebug() << "CustomListRequest::requestSuccess().afterGetQuoteList()" << (list ? "NOTNULL" : "NULL");
    // A parse that stops at a bad line can leave the records read before it in the list, but the
    // answer is still reported as failed.
    if (!parser.parseBody(body, list)) {
        listAnswered(false);
        return;
    }
    qDebug() << "CustomListRequest::requestSuccess().Parse success";

    auto *settings = Settings::instance();
    // This runs only while the first-start flag is set. The keys are taken once, and then the flag
    // is cleared and saved, so later answers leave the local list alone.
    if (settings->getSendSmiRequest()) {
        // The first start's selection becomes the local watch list, in the order shown.
        QStringList keys;
        {
            // This is the list's own lock, which the parser also takes while it fills the list.
            // Entries that data() returns as null are left out of the keys.
            QMutexLocker locker(list);
            for (int i = 0; i < list->size(); ++i) {
                if (const Quote *quote = list->data(i))
                    keys << quote->key();
            }
        }
        settings->setLocalListQuoteKeys(keys);
        settings->setSendSmiRequest(false);
        // saveAll() writes the new keys and the cleared flag together.
        settings->saveAll();
    }
    qDebug() << "CustomListRequest::requestSuccess().updateLastRefresh";
    qDebug() << "CustomListRequest::requestSuccess().signalUpdateWidget";
    listAnswered(true);
}
