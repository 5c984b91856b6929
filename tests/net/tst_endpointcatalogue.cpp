// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "endpointcatalogue.h"
#include "netclientsettings.h"
#include "settings.h"

#include <QLocale>
#include <QTest>
#include <QUrl>

class TestEndpointCatalogue : public QObject
{
    Q_OBJECT

private:
    // Both pointers hold process-wide singletons fetched in initTestCase; the test does not own
    // them.
    EndpointCatalogue *m_catalogue = nullptr;
    Settings *m_settings = nullptr;
    // The language code derived once from the system locale; expected URLs insert it as their l=
    // value.
    QString m_lang;

private Q_SLOTS:
    void initTestCase();
    void init();

    void languageCode_data();
    void languageCode();
    void quoteListUrls_data();
    void quoteListUrls();
    void loginStateChoosesTheHost();
    void customListChoice_data();
    void customListChoice();
    void otherEndpoints_data();
    void otherEndpoints();
    void typedTextIsEncodedServerValuesAreNot();
    void deviceIdIsAShortHash();
};

void TestEndpointCatalogue::initTestCase()
{
    // The hosts are written before either singleton is fetched. Every expected URL below uses
    // them: pub.test:8080 as the plain public host, quote.test on 8081 plain and 8444 with TLS,
    // and secure.test for https.
    NetClientSettings::write({
        {QStringLiteral("Servers/publicWebHost"), QStringLiteral("pub.test:8080")},
        {QStringLiteral("Servers/quoteHost"), QStringLiteral("quote.test:8081")},
        {QStringLiteral("Servers/quoteHostTls"), QStringLiteral("quote.test:8444")},
        {QStringLiteral("Servers/secureHost"), QStringLiteral("secure.test")},
    });
    m_settings = Settings::instance();
    m_catalogue = EndpointCatalogue::instance();
    m_lang = EndpointCatalogue::languageCodeFor(QLocale::system().name());
}

void TestEndpointCatalogue::init()
{
    // The singletons keep their state across test functions, so each test starts logged out, with
    // mobile id M1 (seen as mid=M1) and both flags off.
    CredentialHolder::instance()->setStatus(CredentialHolder::NoKey);
    m_settings->setMobileId(QStringLiteral("M1"));
    m_settings->setNewsMultilingual(false);
    m_settings->setSendSmiRequest(false);
    // Selects the local page folder with no page name, so list requests fall back to the local
    // keys.
    m_settings->setPage(QLatin1String(Settings::LocalPageFolder), QString());
}

void TestEndpointCatalogue::languageCode_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("French Swiss") << QStringLiteral("fr_CH") << QStringLiteral("fr");
    QTest::newRow("German Austrian") << QStringLiteral("de_AT") << QStringLiteral("de");
    // Only some languages are kept; others, like Italian, fall back to en, as does the C locale.
    QTest::newRow("Italian") << QStringLiteral("it_IT") << QStringLiteral("en");
    QTest::newRow("no underscore taken whole") << QStringLiteral("de") << QStringLiteral("de");
    QTest::newRow("C locale") << QStringLiteral("C") << QStringLiteral("en");
}

void TestEndpointCatalogue::languageCode()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(EndpointCatalogue::languageCodeFor(locale), code);
}

void TestEndpointCatalogue::quoteListUrls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fromRefresh");
    QTest::addColumn<QString>("query");

    // A user-triggered load appends updateCounter=true, while a refresh leaves it off.
    QTest::newRow("indices, user load")
        << QStringLiteral("indices") << false
        << QStringLiteral("listType=Indices&s=$indexiphone,any&mid=M1&version=21.3&l=%1&updateCounter=true");
    QTest::newRow("indices, refresh")
        << QStringLiteral("indices") << true
        << QStringLiteral("listType=Indices&s=$indexiphone,any&mid=M1&version=21.3&l=%1");
    QTest::newRow("currencies")
        << QStringLiteral("currencies") << true
        << QStringLiteral("listType=Currencies&list=currency_iphone&market=cu&mid=M1&version=21.3&l=%1");
    QTest::newRow("movers, market 3")
        << QStringLiteral("movers3") << true
        << QStringLiteral("listType=Movers&list=movers&market=de&max=16&mid=M1&version=21.3&l=%1");
    // Market index 9 is outside the known markets, so the market value is left empty rather than
    // the call failing.
    QTest::newRow("movers, market out of table")
        << QStringLiteral("movers9") << true
        << QStringLiteral("listType=Movers&list=movers&market=&max=16&mid=M1&version=21.3&l=%1");
    // Each local key becomes its own s= parameter, in list order.
    QTest::newRow("local list") << QStringLiteral("local") << true
                                << QStringLiteral(
                                       "listType=Quotes&s=CH001_4&s=US02_1&mid=M1&version=21.3&l=%1");
    // The typed search text is percent-encoded: space as %20, & as %26, = as %3D, and % as %25.
    // The counted flag is passed as !fromRefresh, so this false row is counted.
    QTest::newRow("search, counted")
        << QStringLiteral("search") << false
        << QStringLiteral(
               "listType=Search&max=100&s=a%20b%26c%3D%25&mid=M1&version=21.3&l=%1&updateCounter=true");
}

void TestEndpointCatalogue::quoteListUrls()
{
    QFETCH(QString, kind);
    QFETCH(bool, fromRefresh);
    QFETCH(QString, query);

    QString url;
    if (kind == QLatin1String("indices"))
        url = m_catalogue->indicesUrl(fromRefresh);
    else if (kind == QLatin1String("currencies"))
        url = m_catalogue->currenciesUrl(fromRefresh);
    else if (kind == QLatin1String("movers3"))
        url = m_catalogue->moversUrl(3, fromRefresh);
    else if (kind == QLatin1String("movers9"))
        url = m_catalogue->moversUrl(9, fromRefresh);
    else if (kind == QLatin1String("local"))
        url = m_catalogue->localListUrl({QStringLiteral("CH001_4"), QStringLiteral("US02_1")}, fromRefresh);
    else
        url = m_catalogue->searchUrl(QStringLiteral("a b&c=%"), !fromRefresh);
    // While logged out, every list URL uses the public host; %1 receives the language code.
    QCOMPARE(url, QStringLiteral("http://pub.test:8080/mobile/zivod/Quote.action?") + query.arg(m_lang));
}

void TestEndpointCatalogue::loginStateChoosesTheHost()
{
    // With a key status, list and news URLs move to the quote host, and resetting to NoKey moves
    // them back.
    CredentialHolder::instance()->setStatus(CredentialHolder::KeyFromSlo);
    QVERIFY(m_catalogue->indicesUrl(true).startsWith(
        QLatin1String("http://quote.test:8081/mobile/zivod/Quote.action?")));
    QVERIFY(m_catalogue->newsArticleUrl(QStringLiteral("7"))
                .startsWith(QLatin1String("http://quote.test:8081/")));
    CredentialHolder::instance()->setStatus(CredentialHolder::NoKey);
    QVERIFY(m_catalogue->indicesUrl(true).startsWith(
        QLatin1String("http://pub.test:8080/mobile/zivod/Quote.action?")));
    // The page list is the quote host's whatever the state: the key travels as its cookie.
    QVERIFY(m_catalogue->pageListUrl().startsWith(
        QLatin1String("http://quote.test:8081/mobile/TextWatchList.action?")));
}

void TestEndpointCatalogue::customListChoice_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("smi");
    QTest::addColumn<QString>("parameters");

    // A server page is used only while logged in and outside the local folder. Otherwise the local
    // keys are sent, unless the first-start flag replaces them with the fixed smi pair.
    QTest::newRow("page while logged in") << QStringLiteral("Shares") << true << false
                                          << QStringLiteral("listType=Quotes&watchlist=Shares/Swiss&");
    QTest::newRow("page but logged out: local list")
        << QStringLiteral("Shares") << false << false << QStringLiteral("listType=Quotes&s=K1&s=K2&");
    QTest::newRow("local folder") << QStringLiteral("##local##") << true << false
                                  << QStringLiteral("listType=Quotes&s=K1&s=K2&");
    QTest::newRow("first start") << QStringLiteral("##local##") << false << true
                                 << QStringLiteral("listType=Quotes&s=smi&s=$smi&");
}

void TestEndpointCatalogue::customListChoice()
{
    QFETCH(QString, folder);
    QFETCH(bool, loggedIn);
    QFETCH(bool, smi);
    QFETCH(QString, parameters);

    // The folder and page name join as watchlist=Shares/Swiss.
    m_settings->setPage(folder, QStringLiteral("Swiss"));
    m_settings->setLocalListQuoteKeys({QStringLiteral("K1"), QStringLiteral("K2")});
    m_settings->setSendSmiRequest(smi);
    CredentialHolder::instance()->setStatus(loggedIn ? CredentialHolder::KeyFromKeyEndpoint
                                                     : CredentialHolder::NoKey);
    const QString url = m_catalogue->customListUrl(false);
    // contains rather than an exact match, because the host part depends on the login state.
    QVERIFY2(url.contains(QLatin1String("/mobile/zivod/Quote.action?") + parameters), qPrintable(url));
    QVERIFY(url.endsWith(QLatin1String("&updateCounter=true")));
}

void TestEndpointCatalogue::otherEndpoints_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    const QString lang = EndpointCatalogue::languageCodeFor(QLocale::system().name());
    auto *c = EndpointCatalogue::instance();
    // Passing true for indicators leaves indicators= empty, and false gives indicators=none; an
    // empty frequency or period is still sent as an empty value.
    QTest::newRow("chart with indicators")
        << c->chartUrl(QStringLiteral("CH1_4"), 480, 320, QStringLiteral("live"), QString(), true)
        << QStringLiteral("http://pub.test:8080/cv_mi/"
                          "IntradayChartServlet?stock=CH1_4&frequence=live&period=&w=480&h=320"
                          "&legend=off&margin=0,35,15,45&padding=0&indicators=");
    QTest::newRow("small chart")
        << c->chartUrl(QStringLiteral("K"), 10, 20, QString(), QStringLiteral("year"), false)
        << QStringLiteral("http://pub.test:8080/cv_mi/IntradayChartServlet?stock=K&frequence=&period=year"
                          "&w=10&h=20&legend=off&margin=0,35,15,45&padding=0&indicators=none");
    QTest::newRow("market news")
        << c->marketNewsUrl(2)
        << QStringLiteral("http://pub.test:8080/mobile/rss/zivod/News.action?t1=r&t2=t&c1=ge&c2=FINANCE"
                          "&lang=%1&maxCount=20&mobile=zivod&mid=M1&version=21.3")
               .arg(lang);
    QTest::newRow("instrument news")
        << c->instrumentNewsUrl(QStringLiteral("CH0012"))
        << QStringLiteral("http://pub.test:8080/mobile/rss/zivod/News.action?isin=CH0012&lang=%1"
                          "&maxCount=20&mid=M1&version=21.3")
               .arg(lang);
    // The article URL carries only its id plus mid and version, with no language or mobile
    // parameter.
    QTest::newRow("news article skips placeholders")
        << c->newsArticleUrl(QStringLiteral("a1"))
        << QStringLiteral("http://pub.test:8080/mobile/rss/zivod/News.action?id=a1&mid=M1&version=21.3");
    QTest::newRow("remove from page")
        << c->editPageUrl(true, QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("K"))
        << QStringLiteral("http://pub.test:8080/mobile/TextEditWatchList.action?removeStock&folderName=F"
                          "&pageName=P&stockKey=K&mobile=zivod&mid=M1&version=21.3&l=%1")
               .arg(lang);
    // Only the first query parameter is compared: addStock where the remove row has removeStock.
    QTest::newRow("add to page") << c->editPageUrl(false, QStringLiteral("F"), QStringLiteral("P"),
                                                   QStringLiteral("K"))
                                        .section(QLatin1Char('?'), 1, 1)
                                        .section(QLatin1Char('&'), 0, 0)
                                 << QStringLiteral("addStock");
    // Big5 goes over TLS to the quote host's secure port; the plain variant uses the plain port
    // without a query.
    QTest::newRow("big5")
        << c->big5Url()
        << QStringLiteral("https://quote.test:8444/mobile/Big5.action?&mid=M1&mobile=zivod&version=21.3");
    QTest::newRow("big5 plain") << c->big5PlainUrl()
                                << QStringLiteral("http://quote.test:8081/mobile/Big5.action");
    // The premium check has l=fr fixed, whatever the system language.
    QTest::newRow("premium check")
        << c->premiumCheckUrl()
        << QStringLiteral("https://secure.test/cvb_core/"
                          "PremiumCtrl?commandName=getSLO&l=fr&mid=M1&mobile=zivod&version=21.3");
    QTest::newRow("logout") << c->logoutUrl()
                            << QStringLiteral("https://secure.test/cgi-bin/cvb_logout/cvb_logout");
    QTest::newRow("feedback, logged in")
        << c->feedbackUrl(true)
        << QStringLiteral("https://secure.test/cvb_retail/contact/HelpProtected.action");
    QTest::newRow("feedback, public")
        << c->feedbackUrl(false)
        << QStringLiteral("https://secure.test/cvb_retail/contact/HelpPublic.action");
    QTest::newRow("trade") << c->tradingUrl(QStringLiteral("CH1"), QStringLiteral("CHF"), QStringLiteral("4"))
                           << QStringLiteral(
                                  "https://secure.test/cvb_core/"
                                  "DispatchCtrl?commandName=trade&isin=CH1&currency=CHF&stockExchange=4");
    QTest::newRow("version message") << c->versionMessageUrl()
                                     << QStringLiteral("http://pub.test:8080/pda/zivod/zivod_check.dat");
    QTest::newRow("mobile id")
        << c->mobileIdUrl()
        << QStringLiteral(
               "http://pub.test:8080/mobile/MobileId.action?version=21.3&l=%1&mobile=zivod&deviceId=%2")
               .arg(lang, EndpointCatalogue::deviceId());
}

void TestEndpointCatalogue::otherEndpoints()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestEndpointCatalogue::typedTextIsEncodedServerValuesAreNot()
{
    // Server-issued values pass verbatim (the returnUrlId keeps its %2F), while the typed password
    // is encoded.
    QCOMPARE(m_catalogue->confirmPasswordBody(QStringLiteral("r%2F1"), QStringLiteral("p&w=1 %")),
             QStringLiteral("returnUrlId=r%2F1&phase=send&password=p%26w%3D1%20%25"));
    // In level3Body only the typed tpw value is encoded. The leading server query and the rec and
    // rse values are kept verbatim, including + and a space.
    QCOMPARE(m_catalogue->level3Body(QStringLiteral("rqu=X&a"), QStringLiteral("12&3"), QStringLiteral("r+c"),
                                     QStringLiteral("s e")),
             QStringLiteral("rqu=X&a&tpw=12%263&rec=r+c&rse=s e"));
    // The typed email and message are encoded: + as %2B, @ as %40, newline as %0A.
    const QString body =
        m_catalogue->feedbackBody(QStringLiteral("a+b@c.ch"), QStringLiteral("Nice & quick\n100%"));
    QCOMPARE(body, QStringLiteral(
                       "submit&feedback.contactTypeId=Services::Mobile_Phones&feedback.email=a%2Bb%40c.ch"
                       "&feedback.lastname=Application&feedback.firstname=Zivod&feedback.telephone=M1&l=") +
                       m_lang + QStringLiteral("&feedback.avis=Nice%20%26%20quick%0A100%25"));
}

void TestEndpointCatalogue::deviceIdIsAShortHash()
{
    const QString id = EndpointCatalogue::deviceId();
    // The id is 15 characters, all of which need no percent-encoding, so it can go into a URL as
    // is.
    QCOMPARE(id.size(), 15);
    QVERIFY(QUrl::toPercentEncoding(id) == id.toLatin1());
    // The id must not be a leading slice of the machine's unique id, unless that id is empty.
    QVERIFY(!QString::fromLatin1(QSysInfo::machineUniqueId()).startsWith(id) ||
            QSysInfo::machineUniqueId().isEmpty());
    const QString stats = m_catalogue->mobileStatsUrl();
    QVERIFY2(stats.startsWith(QLatin1String("http://pub.test:8080/mobile/MobileStats.action?autoRefresh=")),
             qPrintable(stats));
    QVERIFY(stats.contains(QLatin1String("&memorizePassword=30&mobile=zivod&mid=M1&version=21.3&l=")));
    // The stats URL ends with the same device id.
    QVERIFY(stats.endsWith(QLatin1String("&deviceId=") + id));
}

QTEST_GUILESS_MAIN(TestEndpointCatalogue)
#include "tst_endpointcatalogue.moc"
