// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chartrequest.h"
#include "credentialholder.h"
#include "customlistrequest.h"
#include "dataprovider.h"
#include "httprequesthandler.h"
#include "loginvc.h"
#include "netclientsettings.h"
#include "netscriptedserver.h"
#include "networkcontroller.h"
#include "quotelist.h"
#include "refreshthread.h"
#include "settings.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace {

constexpr int TimeoutSeconds = 3;
// Far longer than the deadline, far shorter than a trickled answer takes.
constexpr int PatienceMs = 30000;
const QByteArray QuoteAnswer = "key,k|symbol,s|last,l\nK1|S1|1.5\n";
const QByteArray ChartImage = "\x89PNG chart";

QStringList shownQuotes()
{
    QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
    QMutexLocker locker(list);
    QStringList shown;
    for (int i = 0; i < list->size(); ++i)
        shown << list->data(i)->key() + QLatin1Char('=') + list->data(i)->last();
    return shown;
}

// What a request logs when it fails with the time-out.
QRegularExpression timedOut(const char *className)
{
    return QRegularExpression(QLatin1Char('^') + QLatin1String(className) +
                              QStringLiteral("::requestFail: 10 \"?Timed out"));
}

} // namespace

// Servers that send their headers at once and then one byte a second never let a transfer fall idle. Every
// kind of request must still end at the deadline with the time-out error and leave the last good data.
class TestTransferDeadline : public QObject
{
    Q_OBJECT

private:
    // Sends through the shared handler and waits for the request's end; the request releases itself.
    static bool finishes(HTTPRequest *request);

    NetScriptedServer m_plain; // public web host and quote host
    NetScriptedServer m_secure{NetScriptedServer::Tls};
    bool m_trickling = false;
    int m_tricklesOpen = 0;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void listTimesOutAndKeepsItsQuotes();
    void chartTimesOutAndKeepsItsImage();
    void loginTimesOutAndKeepsTheHeldKey();
    void refreshGoesOnAfterATimedOutRequest();
};

bool TestTransferDeadline::finishes(HTTPRequest *request)
{
    QSignalSpy finished(request, &HTTPRequest::finished);
    HTTPRequestHandler::instance()->sendRequest(request);
    return !finished.isEmpty() || finished.wait(PatienceMs);
}

void TestTransferDeadline::initTestCase()
{
    QVERIFY(m_plain.isListening());
    QVERIFY(m_secure.isListening());
    NetClientSettings::write({
        {QStringLiteral("Servers/publicWebHost"), m_plain.authority()},
        {QStringLiteral("Servers/quoteHost"), m_plain.authority()},
        {QStringLiteral("Servers/secureHost"), m_secure.authority()},
        {QStringLiteral("Servers/quoteHostTls"), m_secure.authority()},
        {QStringLiteral("Servers/caCertificates"), m_secure.caPath()},
        {QStringLiteral("Servers/timeoutSeconds"), TimeoutSeconds},
    });
    auto *settings = Settings::instance();
    QCOMPARE(settings->timeoutSeconds(), TimeoutSeconds);
    settings->setSendSmiRequest(false);
    settings->setLocalListQuoteKeys({QStringLiteral("K1")});

    const auto trickle = [this](QTcpSocket *socket) {
        ++m_tricklesOpen;
        connect(socket, &QTcpSocket::disconnected, this, [this] { --m_tricklesOpen; });
        NetScriptedServer::trickle(socket, QByteArray(200, 'x'), 1000);
    };
    m_plain.setResponder([this, trickle](QTcpSocket *socket, const NetRecordedRequest &request) {
        if (m_trickling)
            trickle(socket);
        else
            socket->write(NetScriptedServer::response(
                200, request.target.contains("IntradayChartServlet") ? ChartImage : QuoteAnswer));
    });
    m_secure.setResponder([trickle](QTcpSocket *socket, const NetRecordedRequest &) { trickle(socket); });
}

void TestTransferDeadline::init()
{
    m_trickling = false;
    auto *holder = CredentialHolder::instance();
    holder->setBig5(QString());
    holder->setStatus(CredentialHolder::NoKey);
}

void TestTransferDeadline::cleanupTestCase()
{
    // A refresh still under way ends at its deadline; only then is the loop left with nothing in flight.
    NetworkController::instance()->stopRefresh();
    QTRY_COMPARE_WITH_TIMEOUT(m_tricklesOpen, 0, PatienceMs);
    RefreshThread::instance()->shutdown();
    QVERIFY(RefreshThread::instance()->wait(PatienceMs));
}

void TestTransferDeadline::listTimesOutAndKeepsItsQuotes()
{
    QVERIFY(finishes(new CustomListRequest(false)));
    QCOMPARE(shownQuotes(), QStringList{QStringLiteral("K1=1.5")});

    m_trickling = true;
    auto *request = new CustomListRequest(false);
    QSignalSpy repaint(request, &HTTPRequestForGUIObject::signalUpdateWidget);
    QTest::ignoreMessage(QtDebugMsg, timedOut("HTTPRequest"));
    QVERIFY(finishes(request));
    QCOMPARE(repaint.size(), 1);
    QCOMPARE(shownQuotes(), QStringList{QStringLiteral("K1=1.5")});
}

void TestTransferDeadline::chartTimesOutAndKeepsItsImage()
{
    const auto chart = [] {
        return new ChartRequest(QStringLiteral("K1"), 320, 200, 1, QStringLiteral("1"), QStringLiteral("1d"));
    };
    QVERIFY(finishes(chart()));
    QCOMPARE(DataProvider::instance()->getChart(QStringLiteral("K1"), 1), ChartImage);

    m_trickling = true;
    auto *request = chart();
    QSignalSpy repaint(request, &HTTPRequestForGUIObject::signalUpdateWidget);
    QTest::ignoreMessage(QtDebugMsg, timedOut("HTTPRequest"));
    QVERIFY(finishes(request));
    QCOMPARE(repaint.size(), 1);
    QCOMPARE(DataProvider::instance()->getChart(QStringLiteral("K1"), 1), ChartImage);
}

void TestTransferDeadline::loginTimesOutAndKeepsTheHeldKey()
{
    auto *holder = CredentialHolder::instance();
    const QString held = QStringLiteral("HeldKey0123456789012345678901234567890123456789");
    holder->restoreKey(held, QDateTime::currentDateTime());
    QSignalSpy failed(LoginVC::instance(), &LoginVC::signalLoginControllerDidLoginFail);
    QTest::ignoreMessage(QtDebugMsg, timedOut("LoginRequest"));
    // Eight characters: the getSLO endpoint of the secure host.
    LoginVC::instance()->login(QStringLiteral("premium1"), QStringLiteral("alpine12"));
    QVERIFY(failed.wait(PatienceMs));
    QCOMPARE(holder->big5(), held);
    QCOMPARE(holder->status(), int(CredentialHolder::KeyFromKeyEndpoint));
}

void TestTransferDeadline::refreshGoesOnAfterATimedOutRequest()
{
    QVERIFY(finishes(new CustomListRequest(false)));
    auto *settings = Settings::instance();
    settings->setAutoRefreshActive(true);
    settings->setWifiRefreshFrequence(1);
    // Automatic refresh runs only while a key is held.
    CredentialHolder::instance()->restoreKey(QStringLiteral("KEY"), QDateTime::currentDateTime());

    m_trickling = true;
    const qsizetype before = m_plain.requests().size();
    NetworkController::instance()->startRefresh(Tab::Quotes);
    // The loop asks again only after the first request has ended and its interval has passed.
    QTRY_VERIFY_WITH_TIMEOUT(m_plain.requests().size() >= before + 2, PatienceMs);
    QCOMPARE(shownQuotes(), QStringList{QStringLiteral("K1=1.5")});
}

QTEST_MAIN(TestTransferDeadline)
#include "tst_transferdeadline.moc"
