// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currencieslistdelegate.h"
#include "currencieswidget.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "quote.h"
#include "quotedetailswidget.h"
#include "quotelist.h"
#include "quotelistdelegate.h"
#include "quotelistwidget.h"
#include "screensfixture.h"
#include "viewdispatcher.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

// Paints one row of list 2 holding only this quote and tells whether a pixel of that colour shows in the
// region.
bool rowShowsColour(QuoteListDelegate &delegate, const Quote &quote, const QRect &region,
                    const QColor &colour)
{
    // The delegate paints row 0 of the shared Quotes list. The list is emptied and given a copy of
    // just this quote, and it is emptied again after painting so no test row is left behind.
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    list->clear();
    list->append(new Quote(quote));
    // A 400 by 50 image stands in for one row. The magenta fill differs from every colour the
    // tests look for, so a match can only come from the delegate's painting.
    QImage image(400, 50, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        // The painter lives in its own scope so that it ends, and painting finishes, before any
        // pixel is read.
        QPainter painter(&image);
        delegate.paint(&painter, image.rect(), 0, QStyle::State_Active);
    }
    list->clear();
    // QRect right() and bottom() are inclusive. For example, QRect(327, 4, 65, 42) scans x from
    // 327 to 391 and y from 4 to 45.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

// Currencies and the quote row painter: signs, messages, flags, and a tap into the details.
class TestCurrenciesWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowColoursFollowTheSign_data();
    void rowColoursFollowTheSign();
    void flagLookup_data();
    void flagLookup();
    void tapOpensDetailsWithoutHoldMenu();

private:
    std::unique_ptr<DemoServer> m_server;
    ScreensFixture m_fixture;
};

void TestCurrenciesWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    ScreensFixture::configure(*m_server);
    m_fixture.start();
}

void TestCurrenciesWidget::rowColoursFollowTheSign_data()
{
    QTest::addColumn<bool>("positive");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QColor>("changeColour");
    QTest::addColumn<bool>("redTime");
    // The expected colour of the change cells follows the sign: dark green when up, white when
    // down, gray when neither flag is set.
    QTest::newRow("up") << true << false << QString() << QColor(22, 61, 28) << false;
    QTest::newRow("down") << false << true << QString() << QColor(Qt::white) << false;
    QTest::newRow("flat") << false << false << QString() << QColor(Qt::gray) << false;
    // A quote with a message keeps its up colour in the change cells, but this is the only row
    // that expects red in the time cell.
    QTest::newRow("stopped") << true << false << QStringLiteral("Stop-trading") << QColor(22, 61, 28) << true;
}

void TestCurrenciesWidget::rowColoursFollowTheSign()
{
    QFETCH(bool, positive);
    QFETCH(bool, negative);
    QFETCH(QString, message);
    QFETCH(QColor, changeColour);
    QFETCH(bool, redTime);
    Quote quote;
    quote.setSymbol(QStringLiteral("ABCD"));
    quote.setName(QStringLiteral("Alpha"));
    quote.setLast(QStringLiteral("12.50"));
    quote.setLastChange(QStringLiteral("8888"));
    quote.setLastChangePercent(QStringLiteral("88.88%"));
    quote.setLastTime(QStringLiteral("12:00:00"));
    quote.setMessage(message);
    quote.setPositiveChange(positive);
    quote.setNegativeChange(negative);
    // The delegate is built for the Quotes list, the same list that rowShowsColour fills.
    QuoteListDelegate delegate(ListId::Quotes);
    // The change cells lie in the box, 8 pixels in from the right edge.
    QVERIFY(rowShowsColour(delegate, quote, QRect(327, 4, 65, 42), changeColour));
    // The time cell: 85 in from the right, a quarter of the row wide.
    QCOMPARE(rowShowsColour(delegate, quote, QRect(215, 25, 100, 21), QColor(Qt::red)), redTime);
}

void TestCurrenciesWidget::flagLookup_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("flag");
    QTest::newRow("known") << QStringLiteral("EUR") << QStringLiteral("EUR");
    QTest::newRow("last known") << QStringLiteral("XAG") << QStringLiteral("XAG");
    // A code with no flag of its own falls back to the XAU flag.
    QTest::newRow("unknown") << QStringLiteral("BTC") << QStringLiteral("XAU");
}

void TestCurrenciesWidget::flagLookup()
{
    QFETCH(QString, code);
    QFETCH(QString, flag);
    CurrenciesListDelegate delegate(ListId::Currencies);
    // ignoreMessage also makes the test fail if the critical "invalid flag" message is not logged.
    // So the fallback row checks the log as well.
    if (code != flag)
        QTest::ignoreMessage(QtCriticalMsg, "[CurrenciesListDelegate] : invalid flag");
    // Addresses are compared, so the two codes must resolve to the very same flag object, not just
    // an equal one.
    QCOMPARE(&delegate.flag(code), &delegate.flag(flag));
}

void TestCurrenciesWidget::tapOpensDetailsWithoutHoldMenu()
{
    // m_fixture must already be started by initTestCase for current() to find the shown screen.
    GUIController::instance()->showWidget(Tab::Currencies);
    auto *currencies = m_fixture.current<CurrenciesWidget>();
    QVERIFY(currencies);
    // The refresh button becomes enabled again once the list has loaded, allowing up to 10 s. Only
    // then is at least one row expected.
    QTRY_VERIFY_WITH_TIMEOUT(currencies->refreshButton()->isEnabled(), 10000);
    QVERIFY(currencies->listWidget()->rowCount() > 0);
    QVERIFY(!currencies->listWidget()->holdMenu());

    Quote pair;
    // Row 0's symbol is expected to be two codes joined by an underscore. For example "EUR_CHF"
    // splits into two codes and must show as "EUR / CHF" on the details screen.
    DataProvider::instance()->getQuoteList(ListId::Currencies)->copyDataTo(0, pair);
    const QStringList codes = pair.symbol().split(QLatin1Char('_'));
    QCOMPARE(codes.size(), 2);
    // tap must report success and replace the currencies screen with the details of row 0.
    QVERIFY(ScreensFixture::tap(currencies->listWidget(), 0));
    auto *details = m_fixture.current<QuoteDetailsWidget>();
    QVERIFY(details);
    QCOMPARE(details->listId(), ListId::Currencies);
    QCOMPARE(details->findChild<QLabel *>(QStringLiteral("SymbolText"))->text(),
             codes.first() + QStringLiteral(" / ") + codes.last());
    // A currency pair has no name, so the name label stays empty.
    QVERIFY(details->findChild<QLabel *>(QStringLiteral("NameText"))->text().isEmpty());
}

QTEST_MAIN(TestCurrenciesWidget)
#include "tst_currencieswidget.moc"
