// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenfactory.h"

#include "alertlistwidget.h"
#include "alertstore.h"
#include "centralwidget.h"
#include "credentialholder.h"
#include "currencieswidget.h"
#include "feedbackwidget.h"
#include "indiceswidget.h"
#include "infowidget.h"
#include "loginwidget.h"
#include "logoutwidget.h"
#include "moverswidget.h"
#include "newscontentwidget.h"
#include "newswidget.h"
#include "page.h"
#include "quotechartwidget.h"
#include "quotedetailswidget.h"
#include "quotewidget.h"
#include "searchwidget.h"
#include "selectpagewidget.h"
#include "settingswidget.h"
#include "versionmessagewidget.h"

namespace ScreenFactory {

// Maps an identifier to a new screen under the given parent; the caller takes the returned widget.
CentralWidget *createRootWidget(WidgetEnum id, QWidget *parent)
{
    switch (id) {
    case QUOTE_WIDGET:
        return new QuoteWidget(parent);
    case NEWS_WIDGET:
        // The news tab is the market news, built through the same function as the instrument news.
        return createNewsWidget(true, parent);
    case MOVERS_WIDGET:
        return new MoversWidget(parent);
    case INDICES_WIDGET:
        return new IndicesWidget(parent);
    case CURRENCIES_WIDGET:
        return new CurrenciesWidget(parent);
    case SEARCH_WIDGET:
        return new SearchWidget(parent);
    case SETTINGS_WIDGET:
        return new SettingsWidget(parent);
    case LOGIN_WIDGET:
        // The login tab is chosen by the login status when the screen is built: nonzero gives the
        // logout screen.
        if (CredentialHolder::instance()->status() != 0)
            return new LogoutWidget(parent);
        return new LoginWidget(parent);
    case INFO_WIDGET:
        return new InfoWidget(parent);
    default:
        // Identifiers without a root screen give null, which the caller must check.
        return nullptr;
    }
}

CentralWidget *createQuoteDetailsWidget(ListId list, uint index, QWidget *parent)
{
    return new QuoteDetailsWidget(list, index, parent);
}

CentralWidget *createQuoteChartWidget(ListId list, uint index, QWidget *parent)
{
    return new QuoteChartWidget(list, index, parent);
}

CentralWidget *createNewsWidget(bool marketMode, QWidget *parent)
{
    return new NewsWidget(marketMode, parent);
}

void setNewsIsin(CentralWidget *newsWidget, const QString &isin)
{
    // A widget that is not a news screen, null included, is left unchanged.
    if (auto *news = qobject_cast<NewsWidget *>(newsWidget))
        news->setIsin(isin, true);
}

CentralWidget *createNewsContentWidget(const QString &id, QWidget *parent)
{
    return new NewsContentWidget(id, parent);
}

CentralWidget *createVersionMessageWidget(const QString &message, bool kill, QWidget *parent)
{
    // The parent goes first here, unlike in the other factory functions.
    return new VersionMessageWidget(parent, message, kill);
}

CentralWidget *createFeedbackWidget(QWidget *parent)
{
    return new FeedbackWidget(parent);
}

CentralWidget *createSelectPageWidget(const QList<Page> &pages, QWidget *parent)
{
    // The pages are passed as given; the screen puts its own local entry in front of them.
    return new SelectPageWidget(pages, parent);
}

CentralWidget *createAlertListWidget(QWidget *parent)
{
    // The alert list is built on the shared alert store.
    return new AlertListWidget(AlertStore::instance(), parent);
}

} // namespace ScreenFactory
