// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clientapplication.h"
#include "credentialholder.h"
#include "customlistrequest.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "endpointcatalogue.h"
#include "httprequest.h"
#include "httprequesthandler.h"
#include "mobilestatsrequest.h"
#include "networkcontroller.h"
#include "newsitem.h"
#include "newslist.h"
#include "quotelist.h"
#include "settings.h"
#include "versionmessagerequest.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTime>
#include <QWidget>

namespace {

// Keeps the answer of a plain request for a look at it.
class FetchRequest final : public HTTPRequest
{
public:
    using HTTPRequest::HTTPRequest;
    // Keeps the whole answer body. A failed request never reaches this, so its body stays empty.
    void requestSuccess(const QByteArray &body) override { this->body = body; }
    // Only the status code of a failure is kept. The status stays 200 until a failure overwrites
    // it.
    void requestFail(int, const QString &, int statusCode) override { status = statusCode; }
    QByteArray body;
    int status = 200;
};

// Collects the key of each item in list order; an empty list gives an empty list of keys.
QStringList keysOf(QuoteList *list)
{
    QStringList keys;
    for (int i = 0; i < list->size(); ++i)
        keys << list->data(i)->key();
    return keys;
}

// Counts newline characters, so a last line without one is not counted. A file that is missing or
// cannot be opened counts as 0, which lets a baseline be taken before the server has written any
// log.
int lineCount(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
}

} // namespace

// Every request against the demo bank, end to end: the list fills, sorts, is stored and stamped.
class TestNetworkController : public QObject
{
    Q_OBJECT

private:
    // Sends a plain GET through the controller's handler and returns the body, or an empty array
    // if the request fails or does not finish within 15 seconds.
    QByteArray fetch(const QString &url, const QString &user = {}, const QString &password = {});
    void logIn();
    void logOut();

    DemoServer m_bank;
    // Both singletons are taken in initTestCase and are null before it.
    NetworkController *m_controller = nullptr;
    DataProvider *m_provider = nullptr;

private Q_SLOTS:
    void initTestCase();

    void firstStartTurnsTheSmiSelectionIntoTheLocalList();
    void listOperationsFillSortStoreAndStamp_data();
    void listOperationsFillSortStoreAndStamp();
    void updateSignalFollowsEveryAnswer();
    void searchIsNeitherStoredNorStamped();
    void loggedInListsComeFromTheQuoteHostWithTheCookie();
    void pageEditChangesTheServerPage();
    void newsListAndArticle();
    void registrationThenStatisticsAndVersionMessage();
    void versionMessageKillSwitch();
    void serverErrorLeavesTheListAndSignals();
};

QByteArray TestNetworkController::fetch(const QString &url, const QString &user, const QString &password)
{
    // Credentials are set only for this request and cleared again after it, so later requests go
    // without them.
    CredentialHolder::instance()->setCredentials(user, password);
    auto *request = new FetchRequest(url, HTTPRequest::Get, QString());
    // Without this the request could be released once finished, and its body could not be read
    // afterwards; it is deleted by hand below instead.
    request->setAutoDelete(false);
    QSignalSpy finished(request, &HTTPRequest::finished);
    m_controller->handler()->sendRequest(request);
    // The finished signal may already have fired inside sendRequest; waiting only when the spy is
    // empty avoids waiting for a signal that has already arrived.
    if (finished.isEmpty())
        finished.wait(15000);
    const QByteArray body = request->body;
    delete request;
    CredentialHolder::instance()->setCredentials(QString(), QString());
    return body;
}

// Fetches a key with the demo credentials and stores it as the held key. A failing QVERIFY here
// returns only from this helper, not from the calling test.
void TestNetworkController::logIn()
{
    const QByteArray key =
        fetch(EndpointCatalogue::instance()->big5Url(), QStringLiteral("demo"), QStringLiteral("demo"));
    QVERIFY(!key.isEmpty());
    CredentialHolder::instance()->setBig5(QString::fromLatin1(key));
    CredentialHolder::instance()->setStatus(CredentialHolder::KeyFromKeyEndpoint);
}

void TestNetworkController::logOut()
{
    // With no key held, the catalogue builds list URLs on the public host again, as the logged-out
    // checks below show.
    CredentialHolder::instance()->setBig5(QString());
    CredentialHolder::instance()->setStatus(CredentialHolder::NoKey);
}

void TestNetworkController::initTestCase()
{
    QVERIFY2(m_bank.isRunning(), qPrintable(m_bank.errorString()));
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvento"),
                        QStringLiteral("Calvento"));
        m_bank.configureClient(store);
        // The flag is set so that the first-start test finds it true.
        store.setValue(QStringLiteral("General/sendSmiRequest"), true);
        store.setValue(QStringLiteral("Sorting/quotesSortAttribute"), 1);
        store.setValue(QStringLiteral("Sorting/indicesSortAttribute"), 2);
    }
    // Confirms that Settings picked up the hosts written by configureClient.
    QCOMPARE(Settings::instance()->publicWebHost(), m_bank.publicWebHost());
    QVERIFY(ClientApplication::connectScreens());
    m_controller = NetworkController::instance();
    m_provider = DataProvider::instance();
}

void TestNetworkController::firstStartTurnsTheSmiSelectionIntoTheLocalList()
{
    auto *settings = Settings::instance();
    QVERIFY(settings->getSendSmiRequest());
    // " - " is the stamp of a tab that has never been refreshed.
    QCOMPARE(m_controller->getLastRefresh(Tab::Quotes), QStringLiteral(" - "));
    m_controller->sendCustomListRequest(false);
    // The flag is cleared once the first answer has been turned into the local list; QTRY keeps
    // processing events while it polls.
    QTRY_VERIFY_WITH_TIMEOUT(!settings->getSendSmiRequest(), 15000);
    QuoteList *list = m_provider->getQuoteList(ListId::Quotes);
    const QStringList shown = keysOf(list);
    QVERIFY(shown.size() > 10);
    QCOMPARE(settings->getLocalListQuoteKeys(), shown);
    // The next load asks for those keys, the file already holds them.
    QVERIFY(EndpointCatalogue::instance()->customListUrl(true).contains(QLatin1String("s=") + shown.first() +
                                                                        QLatin1Char('&')));
    // Reads the settings file directly, so the cleared flag is proven to be stored on disk, not
    // just held in memory.
    QSettings file(settings->fileName(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("General/sendSmiRequest")).toBool(), false);
}

// Each row names the tab to request, the list it fills, and the expected order; Manual means the
// list must stay unsorted, in server order.
void TestNetworkController::listOperationsFillSortStoreAndStamp_data()
{
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<ListId>("screen");
    QTest::addColumn<SortAttribute>("sortAttribute");

    QTest::newRow("watch list, by symbol") << Tab::Quotes << ListId::Quotes << SortAttribute::Symbol;
    QTest::newRow("movers, server order") << Tab::Movers << ListId::Movers << SortAttribute::Manual;
    QTest::newRow("indices, by name") << Tab::Indices << ListId::Indices << SortAttribute::Name;
    QTest::newRow("currencies, manual") << Tab::Currencies << ListId::Currencies << SortAttribute::Manual;
}

void TestNetworkController::listOperationsFillSortStoreAndStamp()
{
    QFETCH(Tab, tab);
    QFETCH(ListId, screen);
    QFETCH(SortAttribute, sortAttribute);

    // Dropping the whole Data group means the key checked after the answer can only have been
    // written by this request.
    QSettings(Settings::instance()->fileName(), QSettings::IniFormat).remove(QStringLiteral("Data"));
    QuoteList *list = m_provider->getQuoteList(screen);
    const QString before = m_controller->getLastRefresh(tab);
    // A stamp has a resolution of one second: leave the old one's second, so a new stamp must differ.
    QTRY_VERIFY(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) != before);
    QSignalSpy refreshed(m_controller, &NetworkController::listRefreshed);
    QSignalSpy updated(m_controller, &NetworkController::listUpdated);
    switch (tab) {
    case Tab::Quotes:
        m_controller->sendCustomListRequest(false);
        break;
    case Tab::Movers:
        m_controller->sendMoversRequest(1, false);
        break;
    case Tab::Indices:
        m_controller->sendIndicesRequest(false);
        break;
    // The only row left for this branch is the currencies row.
    default:
        m_controller->sendCurrenciesRequest(false);
    }
    QVERIFY(updated.wait(15000));
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.at(0).at(0).value<Tab>(), tab);
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(refreshed.at(0).at(0).value<Tab>(), tab);
    QVERIFY(m_controller->getLastRefresh(tab) != before);
    // The key is "Data/quoteList" followed by the numeric value of the list id. The search test
    // looks for the same form.
    QVERIFY(QSettings(Settings::instance()->fileName(), QSettings::IniFormat)
                .contains(QStringLiteral("Data/quoteList%1").arg(qToUnderlying(screen))));
    QVERIFY(list->size() > 0);
    QCOMPARE(m_controller->getLastRefresh(tab).size(), 8);
    // The list reports itself sorted exactly for the rows that are not Manual.
    QCOMPARE(list->isSorted(), sortAttribute != SortAttribute::Manual);
    // Only adjacent pairs are compared; QString comparison is by UTF-16 code units, so it is
    // case-sensitive.
    if (sortAttribute == SortAttribute::Symbol) {
        for (int i = 1; i < list->size(); ++i)
            QVERIFY(list->data(i - 1)->symbol() <= list->data(i)->symbol());
    } else if (sortAttribute == SortAttribute::Name) {
        for (int i = 1; i < list->size(); ++i)
            QVERIFY(list->data(i - 1)->name() <= list->data(i)->name());
    }
}

void TestNetworkController::updateSignalFollowsEveryAnswer()
{
    // Sent straight through the handler, bypassing the controller, so the update signal is checked
    // on the request itself.
    auto *request = new CustomListRequest(false);
    QSignalSpy update(request, &HTTPRequestForGUIObject::signalUpdateWidget);
    QSignalSpy finished(request, &HTTPRequest::finished);
    m_controller->handler()->sendRequest(request);
    QVERIFY(finished.wait(15000));
    QCOMPARE(update.size(), 1);
}

void TestNetworkController::searchIsNeitherStoredNorStamped()
{
    QuoteList *list = m_provider->getQuoteList(ListId::Search);
    // A query holding a space and an ampersand goes out before a plain one. The check only needs
    // the search list to be non-empty after both.
    m_controller->sendSearchRequest(QStringLiteral("Swiss & Co"), false);
    m_controller->sendSearchRequest(QStringLiteral("a"), false);
    QTRY_VERIFY_WITH_TIMEOUT(list->size() > 0, 15000);
    QVERIFY(!QSettings(Settings::instance()->fileName(), QSettings::IniFormat)
                 .contains(QStringLiteral("Data/quoteList10")));
    QCOMPARE(m_controller->getLastRefresh(Tab::Search), QStringLiteral(" - "));
}

void TestNetworkController::loggedInListsComeFromTheQuoteHostWithTheCookie()
{
    logIn();
    Settings::instance()->setPage(QStringLiteral("Shares"), QStringLiteral("Swiss"));
    const QByteArray page = fetch(EndpointCatalogue::instance()->customListUrl(false));
    // On failure the first 200 bytes of the page are printed.
    QVERIFY2(page.contains("key,"), page.left(200).constData());
    QVERIFY(EndpointCatalogue::instance()->customListUrl(false).startsWith(QLatin1String("http://") +
                                                                           m_bank.quoteHost()));

    QuoteList *list = m_provider->getQuoteList(ListId::Quotes);
    const QString stamp = m_controller->getLastRefresh(Tab::Quotes);
    // Waiting longer than one second guarantees that a new stamp differs from the old one.
    QTest::qWait(1100); // a stamp has a resolution of one second
    m_controller->sendCustomListRequest(false);
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->getLastRefresh(Tab::Quotes) != stamp, 15000);
    QVERIFY(list->size() > 0);

    // Logged out, the same page setting gives the local list from the public host.
    logOut();
    QVERIFY(EndpointCatalogue::instance()->customListUrl(false).startsWith(QLatin1String("http://") +
                                                                           m_bank.publicWebHost()));
    // An empty body means the page was not given without a key, whether the request failed or
    // returned nothing.
    QVERIFY(fetch(EndpointCatalogue::instance()->watchListUrl(QStringLiteral("Shares"),
                                                              QStringLiteral("Swiss"), false))
                .isEmpty());
    // Restores the local page, so the tests that follow read the local list again.
    Settings::instance()->setPage(QLatin1String(Settings::LocalPageFolder), QString());
}

void TestNetworkController::pageEditChangesTheServerPage()
{
    logIn();
    // Needs a non-empty local key list, which is left by the first-start test. Qt runs the test
    // slots in declaration order.
    const QString key = Settings::instance()->getLocalListQuoteKeys().constLast();
    const QString pageUrl = EndpointCatalogue::instance()->watchListUrl(QStringLiteral("Watch"),
                                                                        QStringLiteral("Currencies"), false);
    QVERIFY(!fetch(pageUrl).contains(key.toLatin1()));
    // A false first argument adds the key to the page and true removes it, as the two polls show.
    m_controller->sendEditPersonalPageRequest(false, QStringLiteral("Watch"), QStringLiteral("Currencies"),
                                              key);
    // Each poll issues a fresh fetch with the held key, until the server page shows the change.
    QTRY_VERIFY_WITH_TIMEOUT(fetch(pageUrl).contains(key.toLatin1()), 15000);
    m_controller->sendEditPersonalPageRequest(true, QStringLiteral("Watch"), QStringLiteral("Currencies"),
                                              key);
    QTRY_VERIFY_WITH_TIMEOUT(!fetch(pageUrl).contains(key.toLatin1()), 15000);

    // The page list opens the selection screen.
    m_controller->sendPageListRequest();
    QTRY_COMPARE_WITH_TIMEOUT(ViewDispatcher::instance()->currentWidgetType(), SELECT_PAGE_WIDGET, 15000);
    logOut();
}

void TestNetworkController::newsListAndArticle()
{
    Settings::instance()->setNewsMarket(0);
    m_controller->sendNewsListRequest(0);
    // The pointer is checked before the size, because the news list may not exist until the answer
    // arrives.
    QTRY_VERIFY_WITH_TIMEOUT(m_provider->getNewsList(0) && m_provider->getNewsList(0)->size() > 0, 15000);
    QCOMPARE(m_controller->getLastRefresh(Tab::News).size(), 8);
    const QString id = *m_provider->getNewsList(0)->data(0);
    const NewsItem *item = m_provider->getNewsItem(id);
    QVERIFY(item);
    QVERIFY(!item->title().isEmpty());
    // The listed content must refer to a bundled image named after the item's creator.
    QVERIFY(item->content().contains(QLatin1String("qrc:/images/news/") + item->creator() +
                                     QLatin1String(".gif")));
    const QString listed = m_provider->getNewsContent(id);

    m_controller->sendNewsContentRequest(id);
    // The full article must replace the content taken from the list.
    QTRY_VERIFY_WITH_TIMEOUT(m_provider->getNewsContent(id) != listed, 15000);
    // Loading the article must not reorder or replace the news list.
    QCOMPARE(*m_provider->getNewsList(0)->data(0), id);

    // Takes the part of the first local key before its first underscore; for example, "A_B_C"
    // gives "A".
    const QString isin =
        Settings::instance()->getLocalListQuoteKeys().constFirst().section(QLatin1Char('_'), 0, 0);
    m_controller->sendNewsListRequest(isin);
    // Only the existence of that news list is required; it may be empty.
    QTRY_VERIFY_WITH_TIMEOUT(m_provider->getNewsList(isin) != nullptr, 15000);
}

void TestNetworkController::registrationThenStatisticsAndVersionMessage()
{
    auto *settings = Settings::instance();
    // With the id "0" the first registerDevice registers the device rather than reporting
    // statistics.
    settings->setMobileId(QStringLiteral("0"));
    const QString ids = m_bank.dataPath() + QStringLiteral("/mobile-ids.log");
    const QString stats = m_bank.dataPath() + QStringLiteral("/statistics.log");
    const int registrations = lineCount(ids);
    const int reports = lineCount(stats);

    m_controller->registerDevice();
    QTRY_VERIFY_WITH_TIMEOUT(
        settings->getMobileId() != QLatin1String("0") && !settings->getMobileId().isEmpty(), 15000);
    // The server log may be written after the client has stored the id, so the count is polled.
    QTRY_COMPARE_WITH_TIMEOUT(lineCount(ids), registrations + 1, 5000);
    QCOMPARE(lineCount(stats), reports);
    QCOMPARE(QSettings(settings->fileName(), QSettings::IniFormat)
                 .value(QStringLiteral("General/mobileId"))
                 .toString(),
             settings->getMobileId());

    // With an id now held, the same call adds a statistics line and no new registration.
    m_controller->registerDevice();
    QTRY_COMPARE_WITH_TIMEOUT(lineCount(stats), reports + 1, 15000);
    QCOMPARE(lineCount(ids), registrations + 1);
}

void TestNetworkController::versionMessageKillSwitch()
{
    QFile file(m_bank.dataPath() + QStringLiteral("/zivod_check.dat"));
    // Truncate replaces whatever an earlier run left in the file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The lines are pipe-separated with a header. The English column of the 2.1.3 row is expected,
    // with its last field of 1 read as true.
    file.write("version|message_fr|message_de|message_en|killSwitch\n"
               "2.1|Ancienne|Alte|Old|0\n"
               "2.1.3|Fermeture|Schliessung|Closing down, see [url]http://127.0.0.1/[/url]|1\n");
    file.close();

    auto *request = new VersionMessageRequest;
    QSignalSpy shown(request, &VersionMessageRequest::showVersionMessageWidget);
    QSignalSpy finished(request, &HTTPRequest::finished);
    m_controller->handler()->sendRequest(request);
    QVERIFY(finished.wait(15000));
    // The test runs with an English system locale (see main).
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), QStringLiteral("Closing down, see [url]http://127.0.0.1/[/url]"));
    QCOMPARE(shown.at(0).at(1).toBool(), true);
}

void TestNetworkController::serverErrorLeavesTheListAndSignals()
{
    QuoteList *list = m_provider->getQuoteList(ListId::Indices);
    const int size = list->size();
    QVERIFY(size > 0);
    // Every request whose URL contains "Indices" now gets a 500. The list was filled by the
    // indices row of the earlier data-driven test.
    QVERIFY(m_bank.setFault({.status = 500, .match = QStringLiteral("Indices")}));
    QSignalSpy refreshed(m_controller, &NetworkController::listRefreshed);
    QSignalSpy updated(m_controller, &NetworkController::listUpdated);
    // The returned request is spied on directly, so the wait ends when this very request finishes.
    QSignalSpy finished(m_controller->sendIndicesRequest(false), &HTTPRequest::finished);
    QVERIFY(finished.wait(15000));
    QCOMPARE(updated.size(), 1);
    QCOMPARE(updated.at(0).at(0).value<Tab>(), Tab::Indices);
    // listUpdated still fires so the screen can show the failure, but listRefreshed does not, and
    // the stamp is left alone.
    QVERIFY(refreshed.isEmpty());
    QCOMPARE(m_controller->getListFailure(Tab::Indices), HTTPRequestForGUIObject::Failure::ServerError);
    // A failed answer must leave the old content of the list in place.
    QCOMPARE(list->size(), size);
    // Removes the fault so the server answers normally again.
    QVERIFY(m_bank.clearFaults());
}

int main(int argc, char *argv[])
{
    // The version message is chosen by the device language.
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    TestNetworkController test;
    // The slots run in declaration order and share the singletons and the settings file, so each
    // test relies on the state left by the ones before it.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkcontroller.moc"
