/*
 * Builds each screen as a CentralWidget under the given parent. A screen class is compiled in only
 * when its header can be included, which defines the matching HAVE_ macro. Otherwise the function
 * logs a warning and returns an empty CentralWidget, so a known screen identifier always yields a
 * widget. createRootWidget() maps the argument-free screen identifiers to their screens. The other
 * functions pass their arguments straight to the constructors.
 */
#include "screenfactory.h"

#include "centralwidget.h"
#include "credentialholder.h"
#include "page.h"

#include <QDebug>

#if __has_include("quotewidget.h")
#include "quotewidget.h"
#define HAVE_QUOTE_WIDGET
#endif
#if __has_include("quotedetailswidget.h")
#include "quotedetailswidget.h"
#define HAVE_QUOTE_DETAILS_WIDGET
#endif
#if __has_include("quotechartwidget.h")
#include "quotechartwidget.h"
#define HAVE_QUOTE_CHART_WIDGET
#endif
#if __has_include("newswidget.h")
#include "newswidget.h"
#define HAVE_NEWS_WIDGET
#endif
#if __has_include("newscontentwidget.h")
#include "newscontentwidget.h"
#define HAVE_NEWS_CONTENT_WIDGET
#endif
#if __has_include("moverswidget.h")
#include "moverswidget.h"
#define HAVE_MOVERS_WIDGET
#endif
#if __has_include("indiceswidget.h")
#include "indiceswidget.h"
#define HAVE_INDICES_WIDGET
#endif
#if __has_include("currencieswidget.h")
#include "currencieswidget.h"
#define HAVE_CURRENCIES_WIDGET
#endif
#if __has_include("searchwidget.h")
#include "searchwidget.h"
#define HAVE_SEARCH_WIDGET
#endif
#if __has_include("settingswidget.h")
#include "settingswidget.h"
#define HAVE_SETTINGS_WIDGET
#endif
#if __has_include("loginwidget.h")
#include "loginwidget.h"
#define HAVE_LOGIN_WIDGET
#endif
#if __has_include("logoutwidget.h")
#include "logoutwidget.h"
#define HAVE_LOGOUT_WIDGET
#endif
#if __has_include("infowidget.h")
#include "infowidget.h"
#define HAVE_INFO_WIDGET
#endif
#if __has_include("versionmessagewidget.h")
#include "versionmessagewidget.h"
#define HAVE_VERSION_MESSAGE_WIDGET
#endif
#if __has_include("feedbackwidget.h")
#include "feedbackwidget.h"
#define HAVE_FEEDBACK_WIDGET
#endif
#if __has_include("selectpagewidget.h")
#include "selectpagewidget.h"
#define HAVE_SELECT_PAGE_WIDGET
#endif

namespace {

CentralWidget *placeholder(const char *name, QWidget *parent)
{
    qWarning() << "[ViewDispatcher] :" << name << "is not available yet, showing an empty screen.";
    auto *screen = new CentralWidget(parent);
    screen->setObjectName(QString::fromLatin1(name));
    return screen;
}

} // namespace

namespace ScreenFactory {

CentralWidget *createRootWidget(WidgetEnum id, QWidget *parent)
{
    switch (id) {
    case QUOTE_WIDGET:
#ifdef HAVE_QUOTE_WIDGET
        return new QuoteWidget(parent);
#else
        return placeholder("QuoteWidget", parent);
#endif
    case NEWS_WIDGET:
        // The root news screen is the market news, so marketMode is true here. Instrument news is
        // created through createNewsWidget(false, ...).
        return createNewsWidget(true, parent);
    case MOVERS_WIDGET:
#ifdef HAVE_MOVERS_WIDGET
        return new MoversWidget(parent);
#else
        return placeholder("MoversWidget", parent);
#endif
    case INDICES_WIDGET:
#ifdef HAVE_INDICES_WIDGET
        return new IndicesWidget(parent);
#else
        return placeholder("IndicesWidget", parent);
#endif
    case CURRENCIES_WIDGET:
#ifdef HAVE_CURRENCIES_WIDGET
        return new CurrenciesWidget(parent);
#else
        return placeholder("CurrenciesWidget", parent);
#endif
    case SEARCH_WIDGET:
#ifdef HAVE_SEARCH_WIDGET
        return new SearchWidget(parent);
#else
        return placeholder("SearchWidget", parent);
#endif
    case SETTINGS_WIDGET:
#ifdef HAVE_SETTINGS_WIDGET
        return new SettingsWidget(parent);
#else
        return placeholder("SettingsWidget", parent);
#endif
    case LOGIN_WIDGET:
        // One identifier gives two screens: a non-zero credential status selects the logout
        // screen, and zero selects the login screen. The choice is made each time a screen is
        // built.
        if (CredentialHolder::instance()->status() != 0) {
#ifdef HAVE_LOGOUT_WIDGET
            return new LogoutWidget(parent);
#else
            return placeholder("LogoutWidget", parent);
#endif
        }
#ifdef HAVE_LOGIN_WIDGET
        return new LoginWidget(parent);
#else
        return placeholder("LoginWidget", parent);
#endif
    case INFO_WIDGET:
#ifdef HAVE_INFO_WIDGET
        return new InfoWidget(parent);
#else
        return placeholder("InfoWidget", parent);
#endif
    default:
        // Any identifier without a root screen gives null, so callers must check the result.
        return nullptr;
    }
}

CentralWidget *createQuoteDetailsWidget(uint list, uint index, QWidget *parent)
{
#ifdef HAVE_QUOTE_DETAILS_WIDGET
    // The list and row are passed unchanged; the factory does not check them.
    return new QuoteDetailsWidget(list, index, parent);
#else
    Q_UNUSED(list)
    Q_UNUSED(index)
    return placeholder("QuoteDetailsWidget", parent);
#endif
}

CentralWidget *createQuoteChartWidget(uint list, uint index, QWidget *parent)
{
#ifdef HAVE_QUOTE_CHART_WIDGET
    return new QuoteChartWidget(list, index, parent);
#else
    Q_UNUSED(list)
    Q_UNUSED(index)
    return placeholder("QuoteChartWidget", parent);
#endif
}

CentralWidget *createNewsWidget(bool marketMode, QWidget *parent)
{
#ifdef HAVE_NEWS_WIDGET
    return new NewsWidget(marketMode, parent);
#else
    Q_UNUSED(marketMode)
    return placeholder("NewsWidget", parent);
#endif
}

void setNewsIsin(CentralWidget *newsWidget, const QString &isin)
{
#ifdef HAVE_NEWS_WIDGET
    if (auto *news = qobject_cast<NewsWidget *>(newsWidget))
        news->setIsin(isin, true);
#else
    Q_UNUSED(newsWidget)
    Q_UNUSED(isin)
#endif
}

CentralWidget *createNewsContentWidget(const QString &id, QWidget *parent)
{
#ifdef HAVE_NEWS_CONTENT_WIDGET
    return new NewsContentWidget(id, parent);
#else
    Q_UNUSED(id)
    return placeholder("NewsContentWidget", parent);
#endif
}

CentralWidget *createVersionMessageWidget(const QString &message, bool kill, QWidget *parent)
{
#ifdef HAVE_VERSION_MESSAGE_WIDGET
    // This constructor takes the parent first, unlike the factory's argument order and every other
    // screen here.
    return new VersionMessageWidget(parent, message, kill);
#else
    Q_UNUSED(message)
    Q_UNUSED(kill)
    return placeholder("VersionMessageWidget", parent);
#endif
}

CentralWidget *createFeedbackWidget(QWidget *parent)
{
#ifdef HAVE_FEEDBACK_WIDGET
    return new FeedbackWidget(parent);
#else
    return placeholder("FeedbackWidget", parent);
#endif
}

CentralWidget *createSelectPageWidget(const QList<Page> &pages, QWidget *parent)
{
#ifdef HAVE_SELECT_PAGE_WIDGET
    return new SelectPageWidget(pages, parent);
#else
    Q_UNUSED(pages)
    return placeholder("SelectPageWidget", parent);
#endif
}

} // namespace ScreenFactory
