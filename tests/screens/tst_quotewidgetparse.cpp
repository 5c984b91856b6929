// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dataprovider.h"
#include "guicontroller.h"
#include "netscriptedserver.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "viewdispatcher.h"

#include <QPushButton>
#include <QTcpSocket>
#include <QTest>

namespace {

const QByteArray header = "key,s|symbol,s|name,s|last,n|lastChange,n|lastChangePercent,n|lastTime,t|"
                          "currency,s|exchange,s|message,s";

QByteArray table(int rows)
{
    QByteArray out = header + '\n';
    for (int i = 0; i < rows; ++i)
        out += "k" + QByteArray::number(i) + "|SYM" + QByteArray::number(i) + "|Name " +
               QByteArray::number(i) + "|10.00|0.10|1.00%|10:00:00|CHF|SIX|\n";
    return out;
}

} // namespace

// The quote screens against a scripted server: answers the demo bank never gives, down to one that does not
// parse.
class TestQuoteWidgetParse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answerFillsTheList();
    void unparsableAnswerLeavesTheList();

private:
    QuoteWidget *refreshed(Tab tab);

    NetScriptedServer m_server;
    QByteArray m_answer;
    ScreensFixture m_fixture;
};

void TestQuoteWidgetParse::initTestCase()
{
    QVERIFY(m_server.isListening());
    m_server.setResponder(
        [this](QTcpSocket *socket, const NetRecordedRequest &) { socket->write(m_answer); });
    ScreensFixture::configure(m_server.authority());
    m_fixture.start();
}

QuoteWidget *TestQuoteWidgetParse::refreshed(Tab tab)
{
    GUIController::instance()->showWidget(tab);
    auto *screen = m_fixture.current<QuoteWidget>();
    const auto settled = [screen] {
        return screen->refreshButton()->isEnabled() || screen->refreshButton()->isHidden();
    };
    if (screen && !QTest::qWaitFor(settled, 15000))
        return nullptr;
    return screen;
}

void TestQuoteWidgetParse::answerFillsTheList()
{
    m_answer = NetScriptedServer::response(200, table(3));
    QuoteWidget *quotes = refreshed(Tab::Quotes);
    QVERIFY(quotes);
    QCOMPARE(quotes->listWidget()->rowCount(), 3);
}

void TestQuoteWidgetParse::unparsableAnswerLeavesTheList()
{
    // A body without even a header line does not parse.
    m_answer = NetScriptedServer::response(200, QByteArray());
    const int requests = m_server.requests().size();
    GUIController::instance()->showWidget(Tab::Quotes);
    auto *quotes = m_fixture.current<QuoteWidget>();
    QVERIFY(quotes);
    QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().size() > requests, 10000);
    // No update follows an answer that does not parse; give it the time a parse takes.
    QTest::qWait(300);
    QCOMPARE(quotes->listWidget()->rowCount(), 3);
    QCOMPARE(DataProvider::instance()->getQuoteList(ListId::Quotes)->size(), 3);
    // The load has ended all the same: Refresh is usable again.
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 10000);
}

QTEST_MAIN(TestQuoteWidgetParse)
#include "tst_quotewidgetparse.moc"
