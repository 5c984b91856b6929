// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartperiod.h"
#include "clickablelabel.h"
#include "credentialholder.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "endpointcatalogue.h"
#include "guicontroller.h"
#include "mainwidget.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "networkcontroller.h"
#include "quote.h"
#include "quotechartwidget.h"
#include "quotedetailslistwidget.h"
#include "quotedetailsmenulistwidget.h"
#include "quotedetailswidget.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "serverfetch.h"
#include "settings.h"
#include "statuswidget.h"
#include "viewdispatcher.h"
#include "watchlist.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

// Records the links the client hands to the browser.
class BrowserSpy : public QObject
{
    Q_OBJECT

public:
    // Each URL handed to the slot is appended in call order; the tests clear it before a click and
    // then count or inspect what arrived.
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this by the slot name given in initTestCase, so the name and the QUrl
    // parameter must stay as they are.
    void open(const QUrl &url) { opened << url; }
};

// Details and chart screens of the watch list's instruments, against the demo bank.
namespace {

// The first row of the watch list whose instrument can be traded online, -1 if none.
int firstTradableRow()
{
    // Reads the watch list held by the data provider, so the answer depends on what the Quotes
    // screen last loaded; rows are scanned in order and the first tradable one wins.
    const QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    for (int i = 0; i < list->size(); ++i) {
        if (list->data(i)->isTradable())
            return i;
    }
    return -1;
}

} // namespace

// QTest runs the private slots in the order they are declared here, not the order of their
// definitions. They share one demo server, one fixture and the application singletons, so the
// current screen, window size and lists left by one test carry into the next.
class TestQuoteDetailsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tapOpensTheRightInstrument();
    void nextAndPreviousWalkTheList();
    void openMenuKeepsItsEntryAcrossRefreshes();
    void keyboardStartsOnTheDetails();
    void statusTextCombinesStopAndEstimate_data();
    void statusTextCombinesStopAndEstimate();
    void tradeLinkOpensOnlyForTradable();
    void smallChartFollowsOrientation();
    void chartShowsAnImageForEachPeriod();
    void chartKeepsOneImagePerOrientation();
    void addFromIndicesIsOfferedOnce();
    void addOnAPersonalPageOnlyAsksTheBank();

private:
    // Returns the details screen opened by tapping the given row of the Quotes list, or nullptr if
    // the list never finished loading or the tap did not land.
    QuoteDetailsWidget *openDetails(int row);
    QString labelText(const char *name) const;

    // Created in initTestCase rather than at construction, so that its failure to start can be
    // reported through QVERIFY2 with the server's own error text.
    std::unique_ptr<DemoServer> m_server;
    ScreensFixture m_fixture;
    // Lives as long as the test object, which outlasts every URL the handlers forward to it.
    BrowserSpy m_browser;
};

void TestQuoteDetailsWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    ScreensFixture::configure(*m_server);
    // Sending both schemes to the spy keeps any link click from reaching a real browser; the slot
    // is named as a string and resolved when a URL is opened.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    m_fixture.start();
    // Every test assumes the Quotes tab has loaded once; an enabled refresh button is the sign,
    // used throughout, that the screen's request has come back.
    GUIController::instance()->showWidget(Tab::Quotes);
    auto *quotes = m_fixture.current<QuoteWidget>();
    QVERIFY(quotes);
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 10000);
    // At least three rows are needed because later tests open rows 1 and 2 and step to a neighbour
    // on either side.
    QVERIFY(quotes->listWidget()->rowCount() >= 3);
}

void TestQuoteDetailsWidget::cleanupTestCase()
{
    // Removes the handlers so QDesktopServices no longer forwards to a spy that is destroyed along
    // with the test object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

QString TestQuoteDetailsWidget::labelText(const char *name) const
{
    // Searched by object name on whatever screen is current; a missing label gives an empty
    // string, so the caller's QCOMPARE fails with a readable difference.
    auto *label = m_fixture.currentScreen()->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

QuoteDetailsWidget *TestQuoteDetailsWidget::openDetails(int row)
{
    // Going through the tab each time builds a fresh root screen, whatever screen the previous
    // test ended on.
    GUIController::instance()->showWidget(Tab::Quotes);
    auto *quotes = m_fixture.current<QuoteWidget>();
    // Let the new screen's request land first, so that the rows stay put while the test reads them.
    if (!quotes || !QTest::qWaitFor([quotes] { return quotes->refreshButton()->isEnabled(); }, 10000))
        return nullptr;
    if (!ScreensFixture::tap(quotes->listWidget(), row))
        return nullptr;
    // Null if the tap did not switch the fixture to a details screen.
    return m_fixture.current<QuoteDetailsWidget>();
}

void TestQuoteDetailsWidget::tapOpensTheRightInstrument()
{
    QuoteDetailsWidget *details = openDetails(1);
    QVERIFY(details);
    Quote expected;
    // The expected record is copied from the same list and index the screen was opened with, so
    // both read the same data.
    QVERIFY(DataProvider::instance()->getQuoteList(ListId::Quotes)->copyDataTo(1, expected));
    QCOMPARE(details->listId(), ListId::Quotes);
    QCOMPARE(details->index(), 1u);
    QCOMPARE(details->quote().key(), expected.key());
    QCOMPARE(labelText("SymbolText"), expected.symbol());
    QCOMPARE(labelText("NameText"), expected.name());
    // The last price and the currency are joined by a single space, so a last of 12.50 in CHF must
    // read "12.50 CHF".
    QCOMPARE(labelText("LastText"), expected.last() + QLatin1Char(' ') + expected.currency());
    // While details are shown, the status bar's market text is the instrument's exchange.
    QCOMPARE(m_fixture.dispatcher()->mainWidget()->statusWidget()->marketText(), expected.exchange());

    // Back returns to the list.
    QTest::mouseClick(details->findChild<QPushButton *>(QStringLiteral("BackButton")), Qt::LeftButton);
    // Polled, because switching back to the list screen may not happen within the click itself.
    QTRY_VERIFY(m_fixture.current<QuoteWidget>());
}

void TestQuoteDetailsWidget::nextAndPreviousWalkTheList()
{
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    // Taken before opening; openDetails waits for the load, so the list keeps this size while the
    // test runs.
    const int last = list->size() - 1;
    QuoteDetailsWidget *details = openDetails(0);
    QVERIFY(details);
    MenuListWidget *menu = details->menuDialog()->menuList();
    // On row 0 the menu holds no Previous entry; menuRow answers -1 for an absent action.
    QCOMPARE(ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::Previous), -1);
    // Next updates the same details screen in place, which is why the pointer and the menu are
    // reused for the following checks.
    QVERIFY(ScreensFixture::tapMenu(menu, QuoteDetailsMenuListWidget::Next));
    QCOMPARE(details->index(), 1u);
    QCOMPARE(details->quote().key(), list->data(1)->key());
    QCOMPARE(labelText("SymbolText"), list->data(1)->symbol());
    QVERIFY(ScreensFixture::tapMenu(menu, QuoteDetailsMenuListWidget::Previous));
    QCOMPARE(details->index(), 0u);
    QCOMPARE(details->quote().key(), list->data(0)->key());

    details = openDetails(last);
    QVERIFY(details);
    menu = details->menuDialog()->menuList();
    // On the last row it is Next that is absent.
    QCOMPARE(ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::Next), -1);
    const int previous = ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::Previous);
    QVERIFY(previous >= 0);
    // The Previous entry is titled "<< " followed by the symbol of the row before, so it names
    // where it leads.
    QCOMPARE(menu->menuList()->data(previous)->title(),
             QStringLiteral("<< ") + list->data(last - 1)->symbol());
}

void TestQuoteDetailsWidget::statusTextCombinesStopAndEstimate_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");
    // Compared as an exact string, so any change to the markup or to the trailing space in
    // statusText shows up here.
    const QString stop = QStringLiteral("<span style=\"color:red; font-weight:bold\" >Stop-trading. </span>");
    // Expected results: no message gives an empty status; a stop gives only the markup; of "Open
    // Estim. 12.5" only the estimate part from "Estim." on is kept; with both, the markup comes
    // first and the estimate follows it.
    QTest::newRow("none") << QString() << QString();
    QTest::newRow("stop") << QStringLiteral("Stop-trading") << stop;
    QTest::newRow("estimate") << QStringLiteral("Open Estim. 12.5") << QStringLiteral("Estim. 12.5");
    QTest::newRow("both") << QStringLiteral("Stop-trading Estimated 9")
                          << stop + QStringLiteral("Estimated 9");
}

void TestQuoteDetailsWidget::statusTextCombinesStopAndEstimate()
{
    QFETCH(QString, message);
    QFETCH(QString, status);
    // A default record with only its message set, so statusText is checked as a static function
    // without any screen.
    Quote quote;
    quote.setMessage(message);
    QCOMPARE(QuoteDetailsWidget::statusText(quote), status);
}

void TestQuoteDetailsWidget::tradeLinkOpensOnlyForTradable()
{
    const int tradable = firstTradableRow();
    QVERIFY2(tradable >= 0, "the selection holds a tradable share");
    QuoteDetailsWidget *details = openDetails(tradable);
    QVERIFY(details);
    // Cleared after the screen is open, so only the URL from the click below is counted.
    m_browser.opened.clear();
    QTest::mouseClick(details->tradeImage(), Qt::LeftButton);
    QCOMPARE(m_browser.opened.size(), 1);
    // startsWith accepts both http and https; the link must carry the instrument's ISIN.
    QVERIFY(m_browser.opened.first().scheme().startsWith(QLatin1String("http")));
    QVERIFY(m_browser.opened.first().toString().contains(details->quote().isin()));

    // The same screen over a record that cannot be traded opens nothing.
    QuoteList *results = DataProvider::instance()->getQuoteList(ListId::Search);
    Quote plain;
    plain.setKey(QStringLiteral("plain"));
    // That this record cannot be traded is checked just below rather than taken for granted.
    plain.setTypeId(5);
    results->append(new Quote(plain));
    // The screen is shown directly at the record's index, the last of the search list.
    GUIController::instance()->showQuoteDetailsWidget(ListId::Search, uint(results->size() - 1));
    details = m_fixture.current<QuoteDetailsWidget>();
    QVERIFY(details);
    QCOMPARE(details->quote().key(), QStringLiteral("plain"));
    QVERIFY(!details->quote().isTradable());
    m_browser.opened.clear();
    QTest::mouseClick(details->tradeImage(), Qt::LeftButton);
    QVERIFY(m_browser.opened.isEmpty());
    // Emptied so that later tests find no leftover search result.
    results->clear();
}

void TestQuoteDetailsWidget::smallChartFollowsOrientation()
{
    // Taller than wide, which the details screen treats as portrait.
    m_fixture.resize(QSize(480, 800));
    QuoteDetailsWidget *details = openDetails(0);
    QVERIFY(details);
    // In portrait the screen asks for the small chart and shows its label straight away, before
    // the image arrives.
    QVERIFY(details->isGraphRequested());
    QVERIFY(details->graphLabel()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(details->isGraphAvailable(), 10000);
    QVERIFY(!details->graphLabel()->pixmap().isNull());

    // Wider than tall: the chart label is hidden.
    m_fixture.resize(QSize(800, 480));
    QVERIFY(!details->graphLabel()->isVisible());
    // One change box, read once, however often the window turns.
    m_fixture.resize(QSize(820, 480));
    QCOMPARE(details->findChildren<QLabel *>(QStringLiteral("ChangeBox")).size(), 1);
    // Turning back shows the chart already received.
    DataProvider::instance()->putChart(details->quote().key(), 0, QByteArray());
    m_fixture.resize(QSize(480, 800));
    QVERIFY(details->graphLabel()->isVisible());
    QVERIFY(!details->graphLabel()->pixmap().isNull());

    // Tapping the chart opens the chart screen for the same instrument.
    QTest::mouseClick(details->graphLabel(), Qt::LeftButton);
    auto *chart = m_fixture.current<QuoteChartWidget>();
    QVERIFY(chart);
    // The chart screen is opened for the key of the instrument on the details screen.
    QCOMPARE(chart->key(), details->quote().key());
    QTest::mouseClick(chart->rightButton(), Qt::LeftButton);
    QTRY_VERIFY(m_fixture.current<QuoteDetailsWidget>());
    // Leaves the window in landscape, the size the following chart tests start from.
    m_fixture.resize(QSize(800, 480));
}

void TestQuoteDetailsWidget::chartShowsAnImageForEachPeriod()
{
    QuoteDetailsWidget *details = openDetails(0);
    QVERIFY(details);
    // Built before leaving the details screen; it is the instrument part of the accessible name
    // checked below.
    const QString instrument = details->quote().symbol() + QStringLiteral(", ") + details->quote().name();
    // Row 0 of the details list opens the chart screen for this instrument.
    QVERIFY(ScreensFixture::tap(details->listWidget(), 0));
    auto *chart = m_fixture.current<QuoteChartWidget>();
    QVERIFY(chart);
    // The fixture's window is landscape here, and a new chart starts on one day; chart(true) is
    // the landscape image.
    QVERIFY(chart->isLandscape());
    QCOMPARE(chart->period(), ChartPeriod::oneDay());
    QTRY_VERIFY_WITH_TIMEOUT(!chart->chart(true).isNull(), 10000);

    MenuListWidget *menu = chart->menuDialog()->menuList();
    // A screen reader finds the image by instrument, period and orientation, and the period checked in the
    // menu.
    const QStringList periods{QStringLiteral("One day"),   QStringLiteral("One week"),
                              QStringLiteral("One month"), QStringLiteral("Six months"),
                              QStringLiteral("One year"),  QStringLiteral("Five years"),
                              QStringLiteral("All")};
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(chart->image());
    QVERIFY(image);
    QCOMPARE(image->role(), QAccessible::Graphic);
    // Returns an empty string when all is as expected, otherwise a description of the first
    // mismatch, so QCOMPARE shows what a screen reader would hear. action - 16 maps actions 16 to
    // 22 onto the seven names, e.g. 18 gives "One month".
    const auto heard = [&](int action) {
        const QString name =
            QStringLiteral("Chart, %1, %2, landscape").arg(instrument, periods.at(action - 16));
        if (image->text(QAccessible::Name) != name)
            return QStringLiteral("image named \"%1\"").arg(image->text(QAccessible::Name));
        QAccessibleInterface *entries = QAccessible::queryAccessibleInterface(menu);
        // Each menu entry's accessible checked state must be set exactly when its action is the
        // chosen period, so one entry is checked and the rest are not.
        for (int row = 0; row < entries->childCount(); ++row) {
            if (bool(entries->child(row)->state().checked) != (menu->actionAt(uint(row)) == action))
                return QStringLiteral("entry %1 checked wrongly")
                    .arg(entries->child(row)->text(QAccessible::Name));
        }
        return QString();
    };
    QCOMPARE(heard(16), QString());
    for (int action = 17; action <= 22; ++action) {
        // The image's cache key before the tap; it must change, which shows that a new image
        // arrived for every period.
        const qint64 before = chart->chart(true).cacheKey();
        QVERIFY(ScreensFixture::tapMenu(menu, action));
        QCOMPARE(chart->period(), ChartPeriod::forAction(action));
        // The action number is the failure message, naming the period that never got an image.
        QTRY_VERIFY2_WITH_TIMEOUT(chart->chart(true).cacheKey() != before,
                                  qPrintable(QString::number(action)), 10000);
        QCOMPARE(heard(action), QString());
    }
    // Ends back on one day, so later screens do not start on another period.
    QVERIFY(ScreensFixture::tapMenu(menu, 16));
    QCOMPARE(heard(16), QString());
    QTest::mouseClick(chart->rightButton(), Qt::LeftButton);
    QTRY_VERIFY(m_fixture.current<QuoteDetailsWidget>());
}

void TestQuoteDetailsWidget::chartKeepsOneImagePerOrientation()
{
    QuoteDetailsWidget *details = openDetails(2);
    QVERIFY(details);
    // Opened through the controller with the list and index of the details shown, rather than by
    // tapping.
    GUIController::instance()->showQuoteChartWidget(ListId::Quotes, 2);
    auto *chart = m_fixture.current<QuoteChartWidget>();
    QVERIFY(chart);
    QTRY_VERIFY_WITH_TIMEOUT(!chart->chart(true).isNull(), 10000);
    // Only the landscape image has been fetched; the portrait one stays null until the window
    // turns.
    QVERIFY(chart->chart(false).isNull());

    m_fixture.resize(QSize(480, 800));
    QVERIFY(!chart->isLandscape());
    // Turning to portrait fetches the portrait image as well.
    QTRY_VERIFY_WITH_TIMEOUT(!chart->chart(false).isNull(), 10000);

    // Turning back needs no new request: the landscape image is still there.
    const qint64 landscape = chart->chart(true).cacheKey();
    // Empty bytes are stored for the chart's key under slot 2, so a refresh that read the provider
    // again would change the landscape image.
    DataProvider::instance()->putChart(chart->key(), 2, QByteArray());
    m_fixture.resize(QSize(800, 480));
    // Forces an update, so an unchanged cache key means the screen kept its own landscape image
    // instead of reading it anew.
    chart->updateQuoteChartWidget();
    QCOMPARE(chart->chart(true).cacheKey(), landscape);
    QTest::mouseClick(chart->rightButton(), Qt::LeftButton);
    QTRY_VERIFY(m_fixture.current<QuoteDetailsWidget>());
}

void TestQuoteDetailsWidget::addFromIndicesIsOfferedOnce()
{
    GUIController::instance()->showWidget(Tab::Indices);
    auto *indices = m_fixture.current<QuoteWidget>();
    QVERIFY(indices);
    // The Indices tab loads its own list; its rows are read only after the request has landed.
    QTRY_VERIFY_WITH_TIMEOUT(indices->refreshButton()->isEnabled(), 10000);
    QVERIFY(indices->listWidget()->rowCount() > 0);

    // One row already in the watch list and one that is not.
    QuoteList *rows = DataProvider::instance()->getQuoteList(ListId::Indices);
    int watched = -1;
    int fresh = -1;
    for (int i = 0; i < rows->size(); ++i) {
        // The reference picks which of the two indices to fill; each keeps the first row it gets.
        // With rows 0 and 1 watched and row 2 not, watched becomes 0 and fresh 2.
        int &slot =
            Settings::instance()->getLocalListQuoteKeys().contains(rows->data(i)->key()) ? watched : fresh;
        if (slot < 0)
            slot = i;
    }
    // Both kinds must exist, otherwise the checks below could not tell the two menus apart.
    QVERIFY2(watched >= 0 && fresh >= 0, "the first-start selection holds one of the indices");

    QVERIFY(ScreensFixture::tap(indices->listWidget(), watched));
    auto *details = m_fixture.current<QuoteDetailsWidget>();
    QVERIFY(details);
    QCOMPARE(details->listId(), ListId::Indices);
    // For an index already in the watch list the menu offers no AddThis entry.
    QCOMPARE(ScreensFixture::menuRow(details->menuDialog()->menuList(), QuoteDetailsMenuListWidget::AddThis),
             -1);

    // Adding a fresh one once takes the entry away.
    GUIController::instance()->updateQuoteDetailsWidget(uint(fresh));
    MenuListWidget *menu = details->menuDialog()->menuList();
    // For an instrument not yet watched, AddThis is the first entry of the menu.
    QCOMPARE(ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::AddThis), 0);
    const int before = DataProvider::instance()->getQuoteList(ListId::Quotes)->size();
    // The keyboard on the entry below: it stays on that entry as the one above goes.
    menu->setCurrentRow(ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::Chart));
    QVERIFY(ScreensFixture::tapMenu(menu, QuoteDetailsMenuListWidget::AddThis));
    // The add appends one record to the Quotes list and stores its key in the local list.
    QCOMPARE(DataProvider::instance()->getQuoteList(ListId::Quotes)->size(), before + 1);
    QVERIFY(Settings::instance()->getLocalListQuoteKeys().contains(details->quote().key()));
    // Once added the entry goes away, so the same instrument cannot be offered twice.
    QCOMPARE(ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::AddThis), -1);
    // The current row follows the Chart entry, although its row number dropped by one when the
    // entry above it went.
    QCOMPARE(menu->currentRow(), ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::Chart));
    // The status bar still names the instrument's exchange, not the tab's market.
    QVERIFY(!details->quote().exchange().isEmpty());
    QCOMPARE(m_fixture.dispatcher()->mainWidget()->statusWidget()->marketText(), details->quote().exchange());
}

void TestQuoteDetailsWidget::addOnAPersonalPageOnlyAsksTheBank()
{
    const QString accessKey = m_server->fetchAccessKey();
    QVERIFY(!accessKey.isEmpty());
    // Logged in with a key from the demo server and a personal page chosen, so an add goes to the
    // bank's page and not to the local list.
    CredentialHolder::instance()->setBig5(accessKey);
    CredentialHolder::instance()->setStatus(CredentialHolder::KeyFromKeyEndpoint);
    Settings::instance()->setPage(QStringLiteral("Watch"), QStringLiteral("Currencies"));
    // Resets page and credentials on every way out of the test, including an early return from a
    // failed QVERIFY.
    const auto loggedOut = qScopeGuard([] {
        Settings::instance()->setPage(QLatin1String(Settings::LocalPageFolder), QString());
        CredentialHolder::instance()->setBig5(QString());
        CredentialHolder::instance()->setStatus(CredentialHolder::NoKey);
    });
    const QUrl pageUrl(EndpointCatalogue::instance()->watchListUrl(QStringLiteral("Watch"),
                                                                   QStringLiteral("Currencies"), false));
    ServerFetch bank(m_server->caCertificates());
    // Fetches the page from the bank anew on each call and searches its raw body for a key's
    // bytes.
    const auto page = [&] { return bank.get(pageUrl, "big5=" + accessKey.toLatin1()).body; };

    GUIController::instance()->showWidget(Tab::Indices);
    auto *indices = m_fixture.current<QuoteWidget>();
    QVERIFY(indices);
    QTRY_VERIFY_WITH_TIMEOUT(indices->refreshButton()->isEnabled(), 10000);
    QuoteList *rows = DataProvider::instance()->getQuoteList(ListId::Indices);
    int fresh = -1;
    // Looks for an index neither shown in the watch list nor already on the bank page; the page is
    // fetched once per row until one is found.
    for (int i = 0; i < rows->size() && fresh < 0; ++i) {
        const QString key = rows->data(i)->key();
        if (!WatchList::contains(key) && !page().contains(key.toLatin1()))
            fresh = i;
    }
    QVERIFY(fresh >= 0);
    QVERIFY(ScreensFixture::tap(indices->listWidget(), fresh));
    auto *details = m_fixture.current<QuoteDetailsWidget>();
    QVERIFY(details);
    const QString key = details->quote().key();

    // Taken before the add, to show that it changes neither the watch list shown nor the stored
    // local keys.
    const int before = WatchList::list()->size();
    const QStringList localKeys = Settings::instance()->getLocalListQuoteKeys();
    QVERIFY(ScreensFixture::tapMenu(details->menuDialog()->menuList(), QuoteDetailsMenuListWidget::AddThis));
    // The page at the bank takes it; the watch list shown and the local list are left to the page's answer.
    QTRY_VERIFY_WITH_TIMEOUT(page().contains(key.toLatin1()), 15000);
    QCOMPARE(WatchList::list()->size(), before);
    QCOMPARE(Settings::instance()->getLocalListQuoteKeys(), localKeys);

    // Cleanup: with true the request takes the key off the page again, as the wait below checks.
    NetworkController::instance()->sendEditPersonalPageRequest(true, QStringLiteral("Watch"),
                                                               QStringLiteral("Currencies"), key);
    QTRY_VERIFY_WITH_TIMEOUT(!page().contains(key.toLatin1()), 15000);
}

void TestQuoteDetailsWidget::openMenuKeepsItsEntryAcrossRefreshes()
{
    QuoteDetailsWidget *details = openDetails(1);
    QVERIFY(details);
    // Opens the menu dialog as the menu button would.
    details->handleMenuButton();
    QVERIFY(details->menuDialog()->isVisible());
    MenuListWidget *menu = details->menuDialog()->menuList();
    const int news = ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::News);
    // Greater than 0, so the entry is not the first row and a rebuild that reset the current row
    // to the top would be caught.
    QVERIFY(news > 0);
    menu->setCurrentRow(news);
    QAccessibleInterface *entries = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(entries);
    // The accessible id of the entry, used to show that a screen reader sees the same entry object
    // after the rebuild.
    const QAccessible::Id entry = QAccessible::uniqueId(entries->child(news));

    // New prices rebuild the menu: the keyboard and a screen reader stay on the same entry.
    details->refresh();
    QCOMPARE(menu->currentRow(), news);
    QCOMPARE(menu->actionAt(uint(news)), int(QuoteDetailsMenuListWidget::News));
    QCOMPARE(QAccessible::uniqueId(entries->child(news)), entry);
    // Closed so that the next test does not start with the dialog open.
    details->menuDialog()->close();
}

void TestQuoteDetailsWidget::keyboardStartsOnTheDetails()
{
    const int tradable = firstTradableRow();
    QVERIFY2(tradable >= 0, "the selection holds a tradable share");
    GUIController::instance()->showWidget(Tab::Quotes);
    auto *quotes = m_fixture.current<QuoteWidget>();
    QVERIFY(quotes);
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 10000);
    // The window must be active for setFocus and key clicks to move the application's focus.
    QApplication::setActiveWindow(quotes->window());
    quotes->listWidget()->setFocus();
    quotes->listWidget()->setCurrentRow(tradable);
    // Return on the current row opens the details like a tap.
    QTest::keyClick(quotes->listWidget(), Qt::Key_Return);
    auto *details = m_fixture.current<QuoteDetailsWidget>();
    QVERIFY(details);
    QVERIFY(details->quote().isTradable());

    // The facts first, not the link that leaves for the browser; the link is the stop before them.
    QTRY_COMPARE(QApplication::focusWidget(), details->listWidget());
    // Backtab from the details list reaches the trade link, and Tab goes back, so the link sits
    // just before the details in the focus chain.
    QTest::keyClick(details->listWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), details->tradeImage());
    QTest::keyClick(details->tradeImage(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), details->listWidget());
}

QTEST_MAIN(TestQuoteDetailsWidget)
#include "tst_quotedetailswidget.moc"
