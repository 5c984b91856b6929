// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centralwidget.h"
#include "dataprovider.h"
#include "failurenotice.h"
#include "guicontroller.h"
#include "mainwidget.h"
#include "netscriptedserver.h"
#include "newslistwidget.h"
#include "newswidget.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "searchlistwidget.h"
#include "searchwidget.h"
#include "statuswidget.h"
#include "viewdispatcher.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QTcpSocket>
#include <QTest>

using Failure = HTTPRequestForGUIObject::Failure;
// Registers Failure with Qt's meta-type system so that a test data column can carry it and QFETCH
// can read it.
Q_DECLARE_METATYPE(Failure)

// The list screens when the bank cannot be reached or answers badly: they say why instead of "Empty List",
// keep what an earlier answer showed, and try again on Refresh. The bank is a scripted server here.
class TestFailureNotice : public QObject
{
    Q_OBJECT

public:
    // Each mode chooses how the scripted server answers the next request. Refused pauses the
    // server instead, so no connection is accepted.
    enum Mode { Good, Refused, Reset, Silent, ServerError, Unreadable };
    // Lets the data column hold a Mode and print its names in test output.
    Q_ENUM(Mode)

private Q_SLOTS:
    void initTestCase();
    void init();
    void emptyListSaysWhy_data();
    void emptyListSaysWhy();
    void earlierPricesStayWithTheFailureUnderThem();
    void newsAndSearchSayWhy();

private:
    void setMode(Mode mode);
    QuoteWidget *freshQuoteScreen();
    QString statusText() const;
    static QString text(const char *context, const char *key);

    NetScriptedServer m_server;
    ScreensFixture m_fixture;
    // The responder lambda reads this field on each request, so setMode changes the next answer
    // without replacing the responder.
    Mode m_mode = Good;
};

namespace {

// Two rows, which is why a good answer always leaves two rows in the quote list.
const QByteArray QuoteTable = "key,s|symbol,s|name,s|last,n|lastChangePercent,n|lastTime,t\n"
                              "CH1_4_CHF|ALPH|Alpen Pharma SA|4.859|-0.87|190200\n"
                              "CH2_4_CHF|SALO|Saentis Logistik AG|409.23|-0.52|190204\n";

} // namespace

void TestFailureNotice::initTestCase()
{
    QVERIFY(m_server.isListening());
    // Points the client at the scripted server before the fixture starts it.
    ScreensFixture::configure(m_server.authority());
    {
        // The inner scope destroys the QSettings, which writes the timeout out before the client
        // is started.
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvento"),
                        QStringLiteral("Calvento"));
        // Short, so that the silent bank gives up soon.
        store.setValue(QStringLiteral("Servers/timeoutSeconds"), 2);
    }
    // One responder serves every test and decides per request from m_mode.
    m_server.setResponder([this](QTcpSocket *socket, const NetRecordedRequest &) {
        switch (m_mode) {
        case Good:
            socket->write(NetScriptedServer::response(200, QuoteTable));
            break;
        case Reset:
            // abort() drops the connection without any reply, which the client sees as a reset.
            socket->abort();
            break;
        // Nothing is written and the socket stays open, so the client waits for the 2-second
        // timeout. Refused shares this case, although a paused server accepts no connections.
        case Silent:
        case Refused:
            break;
        case ServerError:
            socket->write(NetScriptedServer::response(503, "<html>Down for maintenance</html>"));
            break;
        case Unreadable:
            // A 200 status without the table, which the client reports as unreadable.
            socket->write(NetScriptedServer::response(200));
            break;
        }
    });
    m_fixture.start();
}

void TestFailureNotice::init()
{
    // Each test starts with a good, listening server, whatever mode the test before it left
    // behind.
    setMode(Good);
}

void TestFailureNotice::setMode(Mode mode)
{
    m_mode = mode;
    // The server is paused for refused connections and resumed for every other mode. If resume()
    // fails, that failure is recorded against the calling test.
    if (mode == Refused)
        m_server.pause();
    else
        QVERIFY(m_server.resume());
}

QString TestFailureNotice::text(const char *context, const char *key)
{
    // Strings are looked up through the translator, so the checks compare against the same text
    // the status widget shows.
    return QCoreApplication::translate(context, key);
}

QString TestFailureNotice::statusText() const
{
    return m_fixture.dispatcher()->mainWidget()->statusWidget()->text();
}

QuoteWidget *TestFailureNotice::freshQuoteScreen()
{
    // Clearing the list under its own mutex makes the screen start empty. Any rows or failure text
    // then come only from the next request.
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    {
        QMutexLocker locker(list);
        list->clear();
    }
    // Without the refresh thread, whose own request would answer in between.
    GUIController::instance()->showTab(Tab::Quotes);
    auto *quotes = m_fixture.current<QuoteWidget>();
    // An enabled refresh button is taken as the sign that the request has finished. With no
    // QuoteWidget current, or after 20 seconds, nullptr is returned and the caller's QVERIFY
    // fails.
    if (!quotes || !QTest::qWaitFor([quotes] { return quotes->refreshButton()->isEnabled(); }, 20000))
        return nullptr;
    return quotes;
}

void TestFailureNotice::emptyListSaysWhy_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason");

    // Refused and Reset expect the same failure and the same text. Only the server's behaviour
    // differs between them.
    QTest::newRow("nothing listening") << Refused << Failure::NoConnection << "No connection to the bank.";
    QTest::newRow("connection reset") << Reset << Failure::NoConnection << "No connection to the bank.";
    QTest::newRow("no answer in time") << Silent << Failure::TimedOut << "The bank did not answer in time.";
    QTest::newRow("server error") << ServerError << Failure::ServerError
                                  << "The bank answered with an error.";
    QTest::newRow("empty answer") << Unreadable << Failure::Unreadable
                                  << "The bank's answer could not be read.";
}

void TestFailureNotice::emptyListSaysWhy()
{
    QFETCH(Mode, mode);
    QFETCH(Failure, failure);
    QFETCH(QString, reason);

    setMode(mode);
    QuoteWidget *quotes = freshQuoteScreen();
    QVERIFY(quotes);
    QuoteListWidget *list = quotes->listWidget();
    // The failed answer put no rows into the list, and the list has left its loading state.
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(!list->isLoading());
    // The text must be exactly FailureNotice's message for this failure, which begins with the
    // reason and ends with the Refresh hint.
    QCOMPARE(list->failureText(), FailureNotice::message(failure));
    QVERIFY(list->failureText().startsWith(reason));
    QVERIFY(list->failureText().endsWith(QStringLiteral("Press Refresh to try again.")));
    // Said once, in the empty list, not again under it.
    QVERIFY(!quotes->failureNotice()->isVisible());
    // Without any good answer, the status bar uses the last_good_refresh wording.
    QVERIFY2(statusText().contains(text("StatusWidget", "last_good_refresh")), qPrintable(statusText()));

    // Refresh tries again, and a good answer takes the failure away.
    setMode(Good);
    QTest::mouseClick(quotes->refreshButton(), Qt::LeftButton);
    // The two rows are the two in QuoteTable.
    QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 2, 20000);
    QVERIFY(list->failureText().isEmpty());
    QVERIFY2(!statusText().contains(text("StatusWidget", "last_good_refresh")), qPrintable(statusText()));
}

void TestFailureNotice::earlierPricesStayWithTheFailureUnderThem()
{
    QuoteWidget *quotes = freshQuoteScreen();
    QVERIFY(quotes);
    QCOMPARE(quotes->listWidget()->rowCount(), 2);
    QVERIFY(!quotes->failureNotice()->isVisible());
    // The status after a good refresh. right(8) keeps its tail, the refresh time, to compare after
    // the failure.
    const QString good = statusText();
    QVERIFY2(good.contains(text("StatusWidget", "last_refresh") + QStringLiteral(": ")), qPrintable(good));
    const QString time = good.right(8);

    setMode(ServerError);
    QTest::mouseClick(quotes->refreshButton(), Qt::LeftButton);
    // With rows still shown, the failure appears in the notice under the list rather than in the
    // list itself.
    QTRY_VERIFY_WITH_TIMEOUT(quotes->failureNotice()->isVisible(), 20000);
    QCOMPARE(quotes->failureNotice()->text(), FailureNotice::message(Failure::ServerError));
    QCOMPARE(quotes->listWidget()->rowCount(), 2);
    QVERIFY(quotes->refreshButton()->isEnabled());
    // The prices shown are still those of the refresh that worked, and the status bar says so.
    QCOMPARE(statusText(), good.left(good.indexOf(text("StatusWidget", "last_refresh"))) +
                               text("StatusWidget", "last_good_refresh") + QStringLiteral(": ") + time);

    setMode(Good);
    QTest::mouseClick(quotes->refreshButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!quotes->failureNotice()->isVisible(), 20000);
    // The status updates after the notice hides, so this check polls too.
    QTRY_VERIFY(!statusText().contains(text("StatusWidget", "last_good_refresh")));
}

void TestFailureNotice::newsAndSearchSayWhy()
{
    setMode(ServerError);
    // Showing the tab sends the request, and the failure text is then polled for up to 20 seconds.
    GUIController::instance()->showTab(Tab::News);
    auto *news = m_fixture.current<NewsWidget>();
    QVERIFY(news);
    QTRY_COMPARE_WITH_TIMEOUT(news->listWidget()->failureText(), FailureNotice::message(Failure::ServerError),
                              20000);
    QVERIFY(!news->listWidget()->isLoading());

    setMode(Unreadable);
    GUIController::instance()->showTab(Tab::Search);
    auto *search = m_fixture.current<SearchWidget>();
    QVERIFY(search);
    search->searchEdit()->setText(QStringLiteral("alp"));
    QTest::mouseClick(search->searchButton(), Qt::LeftButton);
    // The search button becomes enabled again when the search ends, so the test waits for it
    // before reading the failure text.
    QTRY_VERIFY_WITH_TIMEOUT(search->searchButton()->isEnabled(), 20000);
    QCOMPARE(search->listWidget()->failureText(), FailureNotice::message(Failure::Unreadable));
    QVERIFY(!search->listWidget()->isLoading());
}

QTEST_MAIN(TestFailureNotice)
#include "tst_failurenotice.moc"
