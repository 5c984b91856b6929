// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "endpointcatalogue.h"

#include "credentialholder.h"
#include "settings.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QSysInfo>
#include <QUrl>

namespace {

// Any credential status other than NoKey counts as logged in, so quoteBase() and customListUrl()
// switch hosts as soon as a key of any state is held.
bool loggedIn()
{
    return CredentialHolder::instance()->status() != CredentialHolder::NoKey;
}

// An index below zero or past the end gives an empty code, so a bad market number yields an empty
// market parameter instead of an out-of-range access.
QString codeAt(const QStringList &codes, int index)
{
    return index >= 0 && index < codes.size() ? codes.at(index) : QString();
}

} // namespace

// A market number is the position in these lists: news market 0 is "sw" and 5 is "any", movers
// market 0 is "ch" and 8 is "sk". The settings object is not owned and must outlive the catalogue.
EndpointCatalogue::EndpointCatalogue(Settings *settings)
    : m_settings(settings), m_newsMarkets{QStringLiteral("sw"), QStringLiteral("us"), QStringLiteral("ge"),
                                          QStringLiteral("fr"), QStringLiteral("sk"), QStringLiteral("any")},
      m_moversMarkets{QStringLiteral("ch"), QStringLiteral("us"), QStringLiteral("ca"),
                      QStringLiteral("de"), QStringLiteral("at"), QStringLiteral("fr"),
                      QStringLiteral("it"), QStringLiteral("gb"), QStringLiteral("sk")}
{
}

// Built on the first call and never deleted; the function-local static makes that first
// construction happen once even across threads. Settings::instance() must be usable by then.
EndpointCatalogue *EndpointCatalogue::instance()
{
    static auto *catalogue = new EndpointCatalogue(Settings::instance());
    return catalogue;
}

// Only the part before the first "_" counts: "de_CH" gives "de", "it_IT" gives "en", and a name
// without "_" such as "fr" is taken whole. An empty name gives "en".
QString EndpointCatalogue::languageCodeFor(const QString &localeName)
{
    const QString language = localeName.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en") || language == QLatin1String("fr") || language == QLatin1String("de"))
        return language;
    return QStringLiteral("en");
}

// The system locale is read on every call, so a locale change shows up in the next URL built.
QString EndpointCatalogue::languageCode() const
{
    return languageCodeFor(QLocale::system().name());
}

// With the multilingual setting on, news asks for "any" instead of the interface language.
QString EndpointCatalogue::newsLanguage() const
{
    return m_settings->getNewsMultilingual() ? QStringLiteral("any") : languageCode();
}

QString EndpointCatalogue::newsMarketCode(int market) const
{
    return codeAt(m_newsMarkets, market);
}

QString EndpointCatalogue::moversMarketCode(int market) const
{
    return codeAt(m_moversMarkets, market);
}

// Hashed on each call; 15 hex characters keep 60 of the 256 bits.
QString EndpointCatalogue::deviceId()
{
    const QByteArray hash = QCryptographicHash::hash(QSysInfo::machineUniqueId(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(15));
}

QString EndpointCatalogue::mid() const
{
    return m_settings->getMobileId();
}

// Decided per call, so logging in or out changes the host of the next URL without rebuilding the
// catalogue.
QString EndpointCatalogue::quoteBase() const
{
    return QLatin1String("http://") + (loggedIn() ? m_settings->quoteHost() : m_settings->publicWebHost());
}

// QUrl::toPercentEncoding works on UTF-8 and leaves only unreserved ASCII unescaped, so reading
// the result as Latin-1 loses nothing.
QString EndpointCatalogue::encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Starts with "&", so callers append it after a query that already holds a parameter.
QString EndpointCatalogue::mobileParameters() const
{
    return QStringLiteral("&mid=%1&mobile=%2&version=%3")
        .arg(mid(), QLatin1String(Mobile), QLatin1String(Version));
}

// listParameters goes in unchanged; callers must encode any typed text in it themselves.
QString EndpointCatalogue::quoteListUrl(const QString &listType, const QString &listParameters,
                                        bool fromRefresh) const
{
    // Placeholders are filled in one pass so that a value holding "%1" stays as it is.
    QString url =
        quoteBase() + QStringLiteral("/mobile/%1/Quote.action?listType=%2&%3&mid=%4&version=%5&l=%6")
                          .arg(QLatin1String(Mobile), listType, listParameters, mid(), QLatin1String(Version),
                               languageCode());
    if (!fromRefresh)
        url += QLatin1String("&updateCounter=true");
    return url;
}

// A server page is used only when the folder is not the local one and a key is held; logged out, a
// server folder falls through to the local list. The smi request flag takes precedence over the
// stored local keys.
QString EndpointCatalogue::customListUrl(bool fromRefresh) const
{
    const QString folder = m_settings->getPageFolder();
    if (folder != QLatin1String(Settings::LocalPageFolder) && loggedIn())
        return watchListUrl(folder, m_settings->getPageName(), fromRefresh);
    if (m_settings->getSendSmiRequest())
        return localListUrl({QStringLiteral("smi"), QStringLiteral("$smi")}, fromRefresh);
    return localListUrl(m_settings->getLocalListQuoteKeys(), fromRefresh);
}

// Folder and page go in as given, joined by "/".
QString EndpointCatalogue::watchListUrl(const QString &folder, const QString &page, bool fromRefresh) const
{
    return quoteListUrl(QStringLiteral("Quotes"), QStringLiteral("watchlist=%1/%2").arg(folder, page),
                        fromRefresh);
}

// Keys {"a", "b"} give "s=a&s=b"; an empty list gives "s=" alone.
QString EndpointCatalogue::localListUrl(const QStringList &keys, bool fromRefresh) const
{
    return quoteListUrl(QStringLiteral("Quotes"), QLatin1String("s=") + keys.join(QLatin1String("&s=")),
                        fromRefresh);
}

// The flag is inverted into fromRefresh, so updateCounter true is what adds "&updateCounter=true".
// Only the typed search text is encoded.
QString EndpointCatalogue::searchUrl(const QString &text, bool updateCounter) const
{
    return quoteListUrl(QStringLiteral("Search"),
                        QStringLiteral("max=%1&s=%2").arg(QStringLiteral("100"), encoded(text)),
                        !updateCounter);
}

QString EndpointCatalogue::currenciesUrl(bool fromRefresh) const
{
    return quoteListUrl(QStringLiteral("Currencies"), QStringLiteral("list=currency_iphone&market=cu"),
                        fromRefresh);
}

QString EndpointCatalogue::indicesUrl(bool fromRefresh) const
{
    return quoteListUrl(QStringLiteral("Indices"), QStringLiteral("s=$indexiphone,any"), fromRefresh);
}

// An unknown market number leaves "market=" empty through codeAt().
QString EndpointCatalogue::moversUrl(int market, bool fromRefresh) const
{
    return quoteListUrl(
        QStringLiteral("Movers"),
        QStringLiteral("list=movers&market=%1&max=%2").arg(moversMarketCode(market), QStringLiteral("16")),
        fromRefresh);
}

// The template numbers its placeholders out of order; arg() fills them by number, so width,
// height, frequency and period land on %2 to %5 as named, and false indicators yields "none".
QString EndpointCatalogue::chartUrl(const QString &key, int width, int height, const QString &frequency,
                                    const QString &period, bool indicators) const
{
    return quoteBase() +
           QStringLiteral("/cv_mi/IntradayChartServlet?stock=%1&frequence=%4&period=%5&w=%2&h=%3&legend=off"
                          "&margin=0,35,15,45&padding=0&indicators=%6")
               .arg(key, QString::number(width), QString::number(height), frequency, period,
                    indicators ? QString() : QStringLiteral("none"));
}

// Mobile is passed twice because the template uses it for both %1 and %5.
QString EndpointCatalogue::marketNewsUrl(int market) const
{
    return quoteBase() +
           QStringLiteral(
               "/mobile/rss/%1/News.action?t1=r&t2=t&c1=%2&c2=FINANCE&lang=%3&maxCount=%4&mobile=%5"
               "&mid=%6&version=%7")
               .arg(QLatin1String(Mobile), newsMarketCode(market), newsLanguage(), QStringLiteral("20"),
                    QLatin1String(Mobile), mid(), QLatin1String(Version));
}

QString EndpointCatalogue::instrumentNewsUrl(const QString &isin) const
{
    return quoteBase() +
           QStringLiteral("/mobile/rss/%1/News.action?isin=%2&lang=%3&maxCount=%4&mid=%5&version=%6")
               .arg(QLatin1String(Mobile), isin, newsLanguage(), QStringLiteral("20"), mid(),
                    QLatin1String(Version));
}

QString EndpointCatalogue::newsArticleUrl(const QString &id) const
{
    return quoteBase() + QStringLiteral("/mobile/rss/%1/News.action?id=%2&mid=%3&version=%4")
                             .arg(QLatin1String(Mobile), id, mid(), QLatin1String(Version));
}

// Always the quote host, unlike quoteBase(), whatever the login state.
QString EndpointCatalogue::pageListUrl() const
{
    return QLatin1String("http://") + m_settings->quoteHost() +
           QStringLiteral("/mobile/TextWatchList.action?mobile=%1&mid=%2&version=%3&l=%4")
               .arg(QLatin1String(Mobile), mid(), QLatin1String(Version), languageCode());
}

// The remove flag chooses the action parameter name; folder, page and key go in unencoded.
QString EndpointCatalogue::editPageUrl(bool remove, const QString &folder, const QString &page,
                                       const QString &key) const
{
    return quoteBase() +
           QStringLiteral(
               "/mobile/TextEditWatchList.action?%1&folderName=%2&pageName=%3&stockKey=%4&mobile=%5"
               "&mid=%6&version=%7&l=%8")
               .arg(remove ? QStringLiteral("removeStock") : QStringLiteral("addStock"), folder, page, key,
                    QLatin1String(Mobile), mid(), QLatin1String(Version), languageCode());
}

// The https form goes to the TLS quote host with the mobile parameters; the plain form below
// carries no query at all.
QString EndpointCatalogue::big5Url() const
{
    return QLatin1String("https://") + m_settings->quoteHostTls() + QLatin1String("/mobile/Big5.action?") +
           mobileParameters();
}

QString EndpointCatalogue::big5PlainUrl() const
{
    return QLatin1String("http://") + m_settings->quoteHost() + QLatin1String("/mobile/Big5.action");
}

// The language is fixed to "l=fr" here rather than taken from languageCode().
QString EndpointCatalogue::premiumCheckUrl() const
{
    return QLatin1String("https://") + m_settings->secureHost() +
           QLatin1String("/cvb_core/PremiumCtrl?commandName=getSLO&l=fr") + mobileParameters();
}

QString EndpointCatalogue::confirmPasswordUrl() const
{
    return QLatin1String("https://") + m_settings->secureHost() +
           QLatin1String("/cvb_retail/SecurityCtrl?commandName=confirmPasswd") + mobileParameters();
}

// Only the password is encoded; returnUrlId goes back as the server sent it.
QString EndpointCatalogue::confirmPasswordBody(const QString &returnUrlId, const QString &password) const
{
    return QStringLiteral("returnUrlId=%1&phase=%2&password=%3")
        .arg(returnUrlId, QStringLiteral("send"), encoded(password));
}

QString EndpointCatalogue::level3Url() const
{
    return QLatin1String("https://") + m_settings->secureHost() +
           QLatin1String("/cgi-bin/CVB/cvt_thirdsecurity/thirdsecurity");
}

// The body begins with rqu unchanged and without a parameter name of its own; only tpw is encoded.
QString EndpointCatalogue::level3Body(const QString &rqu, const QString &tpw, const QString &rec,
                                      const QString &rse) const
{
    return QStringLiteral("%1&tpw=%2&rec=%3&rse=%4").arg(rqu, encoded(tpw), rec, rse);
}

QString EndpointCatalogue::logoutUrl() const
{
    return QLatin1String("https://") + m_settings->secureHost() +
           QLatin1String("/cgi-bin/cvb_logout/cvb_logout");
}

// The parameter shadows the file's loggedIn() helper, so the caller, not the credential status,
// picks the protected or public page.
QString EndpointCatalogue::feedbackUrl(bool loggedIn) const
{
    return QLatin1String("https://") + m_settings->secureHost() +
           (loggedIn ? QLatin1String("/cvb_retail/contact/HelpProtected.action")
                     : QLatin1String("/cvb_retail/contact/HelpPublic.action"));
}

// Email and feedback are encoded; mid and the language code are inserted as they are.
QString EndpointCatalogue::feedbackBody(const QString &email, const QString &feedback) const
{
    return QStringLiteral("submit&feedback.contactTypeId=Services::Mobile_Phones&feedback.email=%1"
                          "&feedback.lastname=Application&feedback.firstname=%2&feedback.telephone=%3&l=%4"
                          "&feedback.avis=%5")
        .arg(encoded(email), QStringLiteral("Zivod"), mid(), languageCode(), encoded(feedback));
}

// Built by plain concatenation, so the three values appear exactly as passed, without encoding.
QString EndpointCatalogue::tradingUrl(const QString &isin, const QString &currency,
                                      const QString &exchangeId) const
{
    return QLatin1String("https://") + m_settings->secureHost() +
           QLatin1String("/cvb_core/DispatchCtrl?commandName=trade&isin=") + isin +
           QLatin1String("&currency=") + currency + QLatin1String("&stockExchange=") + exchangeId;
}

QString EndpointCatalogue::versionMessageUrl() const
{
    return QLatin1String("http://") + m_settings->publicWebHost() +
           QLatin1String("/pda/zivod/zivod_check.dat");
}

// Every setting is read at the moment of the call; the memorize-password flag becomes "0" or "1"
// through the uint cast, and %9 carries the hashed device id.
QString EndpointCatalogue::mobileStatsUrl() const
{
    return quoteBase() +
           QStringLiteral(
               "/mobile/MobileStats.action?autoRefresh=%1&wifi=%2&g3=%3&memorizePassword=%4&mobile=%5"
               "&mid=%6&version=%7&l=%8&deviceId=%9")
               .arg(m_settings->getAutoRefreshActive() ? QStringLiteral("1") : QStringLiteral("0"),
                    QString::number(m_settings->getWifiRefreshFrequence()),
                    QString::number(m_settings->getG3RefreshFrequence()),
                    QString::number(uint(m_settings->getMemorizePassword())), QLatin1String(Mobile), mid(),
                    QLatin1String(Version), languageCode(), deviceId());
}

// Always the public web host, and unlike the other mobile URLs it carries no mid parameter.
QString EndpointCatalogue::mobileIdUrl() const
{
    return QLatin1String("http://") + m_settings->publicWebHost() +
           QStringLiteral("/mobile/MobileId.action?version=%1&l=%2&mobile=%3&deviceId=%4")
               .arg(QLatin1String(Version), languageCode(), QLatin1String(Mobile), deviceId());
}
