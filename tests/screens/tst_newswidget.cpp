// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dataprovider.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "inerttextbrowser.h"
#include "listanswers.h"
#include "menudialog.h"
#include "networkcontroller.h"
#include "newscontentwidget.h"
#include "newsitem.h"
#include "newslistwidget.h"
#include "newsmenulistwidget.h"
#include "newspopuplistwidget.h"
#include "newswidget.h"
#include "popup.h"
#include "quote.h"
#include "quotelist.h"
#include "screensclient.h"
#include "settings.h"
#include "viewdispatcher.h"

#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

// Tests the news tab against the demo server: market news, choosing a market, opening an article
// and returning, an instrument's own news, and which resource URLs the text browser loads.
class TestNewsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void marketNews();
    void choosingAMarketStoresItAndAsks_data();
    void choosingAMarketStoresItAndAsks();
    void articleAndBackRestoresOffset();
    void instrumentNews();
    void serverHtmlIsInert_data();
    void serverHtmlIsInert();

private:
    NewsWidget *showNewsTab();
    static QString storedValue(const QString &key);

    std::unique_ptr<DemoServer> m_server;
};

void TestNewsWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    // Starts the screens client against the demo server, failing the test case if it cannot.
    QVERIFY(ScreensClient::start(m_server.get()));
    // News answers come a little late, so that a list is seen loading while its request is under way.
    DemoServer::Fault slowNews;
    // Applies a 300 ms delay to requests matched by the news path, which leaves time to see
    // isLoading() true right after a request is sent.
    slowNews.delayMs = 300;
    slowNews.match = QStringLiteral("/mobile/rss/");
    QVERIFY(m_server->setFault(slowNews));
}

// Returns the news screen once its list has settled, or null when no screen appears or it does not
// settle within 20 s, so each caller checks the result.
NewsWidget *TestNewsWidget::showNewsTab()
{
    // The news list's own answer (the loop fetches no news).
    const ListAnswers answers(Tab::News);
    // The ListAnswers above is created before the tab is shown, so it counts the answer to the
    // request that showing the tab sends.
    GUIController::instance()->showWidget(Tab::News);
    auto *screen = ScreensClient::current<NewsWidget>();
    // Settled means all four at once: at least one answer counted, the list not loading, at least
    // one row, and the loop at rest.
    const auto settled = [&] {
        return answers.count() > 0 && !screen->listWidget()->isLoading() &&
               screen->listWidget()->rowCount() > 0 && ListAnswers::loopAtRest();
    };
    // qWaitFor keeps processing events while it polls, so answers arrive during the wait.
    if (screen && !QTest::qWaitFor(settled, 20000))
        return nullptr;
    return screen;
}

QString TestNewsWidget::storedValue(const QString &key)
{
    // Reads the key straight from the file that Settings names, so the test sees what was written
    // to that file rather than what Settings returns.
    return QSettings(Settings::instance()->fileName(), QSettings::IniFormat).value(key).toString();
}

void TestNewsWidget::marketNews()
{
    NewsWidget *screen = showNewsTab();
    QVERIFY(screen);
    QVERIFY(screen->isMarketMode());
    QVERIFY(screen->selectMarketButton()->isVisible());
    QVERIFY(!screen->backButton()->isVisible());
    QCOMPARE(screen->selectMarketButton()->text(), QStringLiteral("Market"));
    QCOMPARE(screen->market(), Settings::instance()->getNewsMarket());

    // Every headline is an article the provider holds, with a title and a date.
    NewsListWidget *list = screen->listWidget();
    for (int row = 0; row < list->rowCount(); ++row) {
        // Each row's id must resolve to a news item the provider holds; a missing one fails at the
        // next check.
        const NewsItem *item = DataProvider::instance()->getNewsItem(list->newsDelegate()->idAt(row));
        QVERIFY(item);
        QVERIFY(!item->title().isEmpty());
        QVERIFY(!item->date().isEmpty());
    }
    QCOMPARE(list->rowHeight(), 60);

    // The menu's refresh asks again for the same market.
    QCOMPARE(screen->menuList()->entry(0)->title(), QStringLiteral("Refresh"));
    // Entry 0 was checked above to be Refresh, and the click is handled directly rather than
    // through a tap.
    screen->menuList()->handleMenuClick(0);
    // Loading is still true here because the server holds back the news answer for 300 ms.
    QVERIFY(list->isLoading());
    QTRY_VERIFY_WITH_TIMEOUT(!list->isLoading() && list->rowCount() > 0, 20000);
    QVERIFY(list->newsDelegate()->isMarket());
}

void TestNewsWidget::choosingAMarketStoresItAndAsks_data()
{
    QTest::addColumn<int>("market");
    QTest::addColumn<QString>("name");
    // Each row is a market index and its popup name; the popup row index equals the market number.
    QTest::newRow("US") << 1 << "US";
    QTest::newRow("Skandinavia") << 4 << "Skandinavia";
    // Runs right after the Skandinavia row picked 4, so it checks that choosing the current market
    // again still sends a request; rows depend on running in this order.
    QTest::newRow("the same market again") << 4 << "Skandinavia";
    // Ends on market 0, so the tests after this one start from SIX.
    QTest::newRow("SIX") << 0 << "SIX";
}

void TestNewsWidget::choosingAMarketStoresItAndAsks()
{
    QFETCH(int, market);
    QFETCH(QString, name);
    NewsWidget *screen = showNewsTab();
    QVERIFY(screen);
    QTest::mouseClick(screen->selectMarketButton(), Qt::LeftButton);
    QVERIFY(screen->popup()->isVisible());
    // The popup offers six markets.
    QCOMPARE(screen->popupList()->rowCount(), 6);
    QCOMPARE(NewsPopupListWidget::marketName(market), name);

    ScreensClient::tapRow(screen->popupList(), market);
    QVERIFY(!screen->popup()->isVisible());
    QCOMPARE(Settings::instance()->getNewsMarket(), market);
    // Besides Settings, the choice is written to the settings file under Markets/newsMarket as the
    // number's text.
    QCOMPARE(storedValue(QStringLiteral("Markets/newsMarket")), QString::number(market));
    // A request is under way even when the market did not change.
    QVERIFY(screen->listWidget()->isLoading());
    QCOMPARE(screen->market(), market);
    // The popup marks the row of the chosen market.
    QCOMPARE(screen->popupList()->marked(), market);
    QTRY_VERIFY_WITH_TIMEOUT(!screen->listWidget()->isLoading() && screen->listWidget()->rowCount() > 0,
                             20000);
    QCOMPARE(screen->listWidget()->newsDelegate()->market(), market);
}

void TestNewsWidget::articleAndBackRestoresOffset()
{
    NewsWidget *screen = showNewsTab();
    QVERIFY(screen);
    NewsListWidget *list = screen->listWidget();
    // The list must scroll at least 100 px for the offset below to take effect.
    QVERIFY2(list->maxOffset() >= 100, "the demo news list is longer than the screen");
    list->setScrollOffset(QPoint(0, 100));
    QCOMPARE(list->offset(), 100);

    const int row = 3;
    const QString id = list->newsDelegate()->idAt(row);
    // A new screen may well take the old one's address once that is deleted.
    const QPointer<NewsWidget> before = screen;
    const QString title = DataProvider::instance()->getNewsItem(id)->title();
    // Tapping a headline replaces the news screen with the article for that id.
    ScreensClient::tapRow(list, row);
    auto *article = ScreensClient::current<NewsContentWidget>();
    QVERIFY(article);
    QCOMPARE(article->id(), id);
    // The article's text is filled in after its answer arrives, so the title is polled for up to
    // 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(article->webView()->toPlainText().contains(title), 20000);
    // The article's browser does not follow links.
    QVERIFY(!article->webView()->openLinks());

    QTest::mouseClick(article->backButton(), Qt::LeftButton);
    auto *restored = ScreensClient::current<NewsWidget>();
    QVERIFY(restored);
    // Either the old screen was deleted or the restored one is a different object, so the offset
    // below comes from a rebuilt screen.
    QVERIFY(before.isNull() || restored != before.data());
    // Shown from what the provider holds: no request, the same rows at the same place.
    QVERIFY(!restored->listWidget()->isLoading());
    QCOMPARE(restored->listWidget()->offset(), 100);
    QCOMPARE(restored->listWidget()->newsDelegate()->idAt(row), id);
    QCOMPARE(restored->market(), Settings::instance()->getNewsMarket());
}

void TestNewsWidget::instrumentNews()
{
    // Fills the quotes list from the server so there is a quote, with an ISIN, whose news can be
    // shown.
    NetworkController::instance()->sendCustomListRequest(false);
    QuoteList *quotes = DataProvider::instance()->getQuoteList(ListId::Quotes);
    QVERIFY(quotes);
    QTRY_VERIFY_WITH_TIMEOUT(quotes->size() > 0, 20000);
    Quote quote;
    QVERIFY(quotes->copyDataTo(0, quote));
    const QString isin = quote.isin();
    QVERIFY(!isin.isEmpty());

    // Remembered so the back button can be checked to return to this screen.
    const WidgetEnum previous = ScreensClient::dispatcher()->currentWidgetType();
    GUIController::instance()->showNewsWidget(quote);
    auto *screen = ScreensClient::current<NewsWidget>();
    QVERIFY(screen);
    QVERIFY(!screen->isMarketMode());
    QVERIFY(screen->backButton()->isVisible());
    QVERIFY(!screen->selectMarketButton()->isVisible());
    // Instrument mode builds no market popup.
    QVERIFY(!screen->popup());
    QTRY_VERIFY_WITH_TIMEOUT(!screen->listWidget()->isLoading() && screen->listWidget()->rowCount() > 0,
                             20000);
    QCOMPARE(screen->listWidget()->newsDelegate()->key(), isin);
    QCOMPARE(screen->menuList()->key(), isin);

    // Refresh asks for this instrument's news, not the market's.
    const int marketRows = DataProvider::instance()->getNewsList(screen->market())
                               ? DataProvider::instance()->getNewsList(screen->market())->size()
                               : 0;
    screen->menuList()->handleMenuClick(0);
    QVERIFY(screen->listWidget()->isLoading());
    QTRY_VERIFY_WITH_TIMEOUT(!screen->listWidget()->isLoading(), 20000);
    QCOMPARE(screen->listWidget()->newsDelegate()->key(), isin);
    // After the refresh the delegate shows the very list the provider keeps for this ISIN.
    QCOMPARE(screen->listWidget()->newsDelegate()->list(), DataProvider::instance()->getNewsList(isin));
    // Compared only when a market list exists, since the provider may not hold one.
    if (DataProvider::instance()->getNewsList(screen->market()))
        QCOMPARE(DataProvider::instance()->getNewsList(screen->market())->size(), marketRows);

    // Back leaves the instrument's news for where the user came from.
    QTest::mouseClick(screen->backButton(), Qt::LeftButton);
    QCOMPARE(ScreensClient::dispatcher()->currentWidgetType(), previous);
}

void TestNewsWidget::serverHtmlIsInert_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("loads");
    // Compiled-in resources and inline data URLs load; web, local file, relative and plain
    // resource paths yield nothing.
    QTest::newRow("compiled-in") << QUrl(QStringLiteral("qrc:/lang/lang/CVZivod.qm")) << true;
    QTest::newRow("inline") << QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgo=")) << true;
    // Points at the demo server's public web port, so the row would load if the browser fetched
    // from the network.
    QTest::newRow("web") << QUrl(QStringLiteral("http://127.0.0.1:%1/pda/zivod/zivod_check.dat")
                                     .arg(m_server->publicWebPort()))
                         << false;
    QTest::newRow("local file") << QUrl(QStringLiteral("file:///etc/hostname")) << false;
    QTest::newRow("relative path") << QUrl(QStringLiteral("CMakeCache.txt")) << false;
    QTest::newRow("plain resource path") << QUrl(QStringLiteral(":/lang/lang/CVZivod.qm")) << false;
}

void TestNewsWidget::serverHtmlIsInert()
{
    QFETCH(QUrl, url);
    QFETCH(bool, loads);
    InertTextBrowser browser;
    // Calls the browser's resource loader directly, the way an image in server HTML would reach
    // it.
    const QVariant resource = browser.loadResource(QTextDocument::ImageResource, url);
    // Counts as loaded only when the result is valid and not empty.
    QCOMPARE(resource.isValid() && !resource.toByteArray().isEmpty(), loads);
}

QTEST_MAIN(TestNewsWidget)
#include "tst_newswidget.moc"
