// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertcenter.h"
#include "alertnotifier.h"
#include "alertstore.h"
#include "alerttray.h"
#include "alertwatcher.h"
#include "cvwidget.h"
#include "mainwidget.h"
#include "netscriptedserver.h"
#include "networkcontroller.h"
#include "quotedetailswidget.h"
#include "screensfixture.h"
#include "statuswidget.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTcpSocket>
#include <QTest>
#include <QWindow>

// Lets PriceAlert::Condition travel in a QVariant, as spies and data columns need.
Q_DECLARE_METATYPE(PriceAlert::Condition)

namespace {

// Object path and interface of the freedesktop notification protocol, used both to export the fake
// and to address its ActionInvoked signal.
const QString s_path = QStringLiteral("/org/freedesktop/Notifications");
const QString s_interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

// A desktop notification service on the test's session bus, on a connection of its own as a real one
// would be: it records every Notify and can send ActionInvoked.
class FakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // The arguments of one Notify call, without the replaced id and the timeout, which the tests
    // do not check.
    struct Call
    {
        QString application;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    // The connection is named after the service, so each fake has its own bus connection and the
    // destructor can close exactly that one.
    explicit FakeNotifications(const QString &service)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, service)), m_service(service)
    {
    }
    ~FakeNotifications() override
    {
        // The name is given up before the connection closes, so a later test can own a name of its
        // own.
        m_bus.unregisterService(m_service);
        QDBusConnection::disconnectFromBus(m_service);
    }

    bool start()
    {
        // Only Q_SCRIPTABLE slots are exported, which here is Notify alone; the name is claimed
        // only after the object is registered, so a caller that finds the name finds the object
        // too.
        return m_bus.registerObject(s_path, this, QDBusConnection::ExportScriptableSlots) &&
               m_bus.registerService(m_service);
    }
    void invoke(uint id, const QString &action)
    {
        // Sent from the connection that owns the service name, as a real notification server emits
        // it when the user picks an action.
        QDBusMessage signal =
            QDBusMessage::createSignal(s_path, s_interface, QStringLiteral("ActionInvoked"));
        signal << id << action;
        m_bus.send(signal);
    }

    // Appended in call order by Notify; the tests read its size and first entry.
    QList<Call> calls;

public Q_SLOTS:
    Q_SCRIPTABLE uint Notify(const QString &application, uint replaces, const QString &icon,
                             const QString &summary, const QString &body, const QStringList &actions,
                             const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(replaces)
        Q_UNUSED(timeout)
        calls.append({application, icon, summary, body, actions, hints});
        // Ids start at 101 for the first call, the id defaultActionOpensTheDetails invokes.
        return uint(calls.size()) + 100;
    }

private:
    QDBusConnection m_bus;
    QString m_service;
};

// The alerts in the running client: a scripted bank whose price moves, the watcher's own requests, the
// notification through the session bus and what the user does with it.
class TestAlertCenter : public QObject
{
    Q_OBJECT

private:
    void setPrice(const QString &last, const QString &percent = QStringLiteral("0.10"))
    {
        // The responder reads these on every request, so a new price applies from the next round
        // on.
        m_last = last;
        m_percent = percent;
    }
    // One round of the watcher against the bank's current price.
    bool watchOnce(AlertCenter &center)
    {
        // The spy exists before the round starts, so an answer arriving during watchNow() is not
        // missed.
        QSignalSpy answered(center.watcher(), &AlertWatcher::watchAnswered);
        center.watcher()->watchNow();
        // False when no answer comes within 5 seconds.
        return answered.wait(5000);
    }
    PriceAlert alert(const QVariant &rises, const QVariant &falls, const QVariant &percent) const
    {
        // Every alert uses the key salo, the key the scripted answer carries.
        PriceAlert alert(QStringLiteral("salo"));
        alert.setSymbol(QStringLiteral("SALO"));
        alert.setName(QStringLiteral("Salomon AG"));
        // An invalid QVariant leaves that condition unset, so each row arms only the condition it
        // tests.
        if (rises.isValid())
            alert.setRisesTo(rises.toDouble());
        if (falls.isValid())
            alert.setFallsTo(falls.toDouble());
        if (percent.isValid())
            alert.setChangePercent(percent.toDouble());
        return alert;
    }
    QString uniqueService(const char *what) const
    {
        // The kind and the process id keep names apart between tests and between runs on the same
        // bus; the same name goes to the fake and to the AlertCenter so the center talks to that
        // fake.
        return QStringLiteral("ch.calvento.test.Notifications.%1.p%2")
            .arg(QLatin1String(what))
            .arg(QCoreApplication::applicationPid());
    }
    // What the window system does when the user closes the window: a close event to the native window, which
    // the widget gets as a spontaneous one (QWindow::close() would not be).
    static void closeFromWindowManager(QWidget *window)
    {
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
    }
    int quoteRequests() const
    {
        // Counts recorded requests whose target contains Quote.action, the watcher's price
        // requests.
        int count = 0;
        for (const NetRecordedRequest &request : m_server.requests())
            count += request.target.contains("Quote.action") ? 1 : 0;
        return count;
    }

    // Serves every request through the responder set in initTestCase.
    NetScriptedServer m_server;
    ScreensFixture m_fixture;
    QString m_last;
    QString m_percent;
    // When true, the responder answers 503 instead of a price.
    bool m_failing = false;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_server.isListening());
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the suite runs inside a private session bus");
        // The answer is a header row of field names and a single data row for salo, built from the
        // current m_last and m_percent; its time 93015 is expected in the notification as
        // 09:30:15.
        m_server.setResponder([this](QTcpSocket *socket, const NetRecordedRequest &) {
            const QByteArray body =
                "key,k|symbol,s|name,n|last,l|lastChange,c|lastChangePercent,p|currency,cur|"
                "lastTime,t\nsalo|SALO|Salomon AG|" +
                m_last.toLatin1() + "|1.5|" + m_percent.toLatin1() + "|CHF|93015\n";
            socket->write(m_failing ? NetScriptedServer::response(503)
                                    : NetScriptedServer::response(200, body));
        });
        // The client must know the scripted server's authority before the fixture starts it.
        ScreensFixture::configure(m_server.authority());
        m_fixture.start();
        // The window closes in these tests without ending them.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        // Each test starts with no alert stored, so nothing is armed until it puts one.
        for (const PriceAlert &alert : AlertStore::instance()->alerts())
            AlertStore::instance()->remove(alert.key());
        AlertStore::instance()->setKeepWatchingWhenClosed(false);
        AlertStore::instance()->setPaused(false);
        // Request counts start from zero for each test.
        m_server.clearRequests();
        m_failing = false;
        // Shown again because several tests hide or close the window.
        m_fixture.dispatcher()->mainWindow()->show();
    }

    void notifiesOnceWhenThePriceCrosses_data()
    {
        QTest::addColumn<QVariant>("rises");
        QTest::addColumn<QVariant>("falls");
        QTest::addColumn<QVariant>("percent");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("summary");
        // An invalid QVariant, read by alert() as no condition.
        const QVariant none;
        // before and after hold last price and day change in percent, split on the bar; before
        // stays on the safe side of the threshold, after crosses it, e.g. 429.50 then 430.15
        // against a rise to 430.
        QTest::newRow("rising") << QVariant(430.0) << none << none << "429.50|0.10"
                                << "430.15|0.25"
                                << "SALO rose to 430.15";
        QTest::newRow("falling") << none << QVariant(400.0) << none << "401|-0.10"
                                 << "399.5|-2.60"
                                 << "SALO fell to 399.5";
        QTest::newRow("percent") << none << none << QVariant(2.0) << "420|1.00"
                                 << "431|2.50"
                                 << "SALO moved 2.5 % today";
    }

    void notifiesOnceWhenThePriceCrosses()
    {
        QFETCH(QVariant, rises);
        QFETCH(QVariant, falls);
        QFETCH(QVariant, percent);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, summary);

        // The fake owns the name before the center is built, so the first notification finds it.
        FakeNotifications service(uniqueService("crossing"));
        QVERIFY(service.start());
        AlertCenter center(AlertStore::instance(), NetworkController::instance(),
                           m_fixture.dispatcher()->mainWindow(), uniqueService("crossing"));
        AlertStore::instance()->put(alert(rises, falls, percent));
        // Putting an armed alert starts the watcher's timer.
        QVERIFY(center.watcher()->isWatching());

        setPrice(before.section(QLatin1Char('|'), 0, 0), before.section(QLatin1Char('|'), 1));
        QVERIFY(watchOnce(center));
        // A price short of the threshold leaves the alert armed.
        QVERIFY(AlertStore::instance()->alert(QStringLiteral("salo"))->isArmed());

        setPrice(after.section(QLatin1Char('|'), 0, 0), after.section(QLatin1Char('|'), 1));
        QSignalSpy delivered(center.notifier(), &AlertNotifier::delivered);
        QVERIFY(watchOnce(center));
        // Waits, since the Notify call reaches the fake over the bus after the round has answered.
        QTRY_COMPARE(service.calls.size(), 1);
        const FakeNotifications::Call call = service.calls.first();
        QCOMPARE(call.application, QStringLiteral("Calvento"));
        QCOMPARE(call.icon, QStringLiteral("ch.calvento.Calvento"));
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("ch.calvento.Calvento"));
        QCOMPARE(call.summary, summary);
        QVERIFY(call.actions.contains(QStringLiteral("default")));
        // The body carries the name, the crossing price, the currency, the time and the delay
        // note.
        for (const QString &part :
             {QStringLiteral("Salomon AG"), after.section(QLatin1Char('|'), 0, 0), QStringLiteral("CHF"),
              QStringLiteral("09:30:15"), QStringLiteral("Price delayed by 15 minutes")})
            QVERIFY2(call.body.contains(part), qPrintable(call.body));
        QTRY_COMPARE(delivered.count(), 1);
        QCOMPARE(delivered.first().at(0).value<AlertNotifier::Channel>(), AlertNotifier::Channel::Desktop);

        // Fired once: disarmed, recorded, no timer left, and a further crossing price says nothing.
        const PriceAlert fired = *AlertStore::instance()->alert(QStringLiteral("salo"));
        QVERIFY(!fired.isArmed());
        QCOMPARE(fired.firedPrice(), after.section(QLatin1Char('|'), 0, 0));
        QVERIFY(fired.firedAt().isValid());
        QVERIFY(!center.watcher()->isWatching());
        // A price far past every threshold used above, so silence can only come from the disarmed
        // alert.
        setPrice(QStringLiteral("500"), QStringLiteral("9.00"));
        m_server.clearRequests();
        center.watcher()->watchNow();
        // Nothing armed: nothing is sent; a short wait shows that nothing arrives.
        QTest::qWait(300);
        QCOMPARE(quoteRequests(), 0);
        QCOMPARE(service.calls.size(), 1);
    }

    void defaultActionOpensTheDetails()
    {
        FakeNotifications service(uniqueService("action"));
        QVERIFY(service.start());
        AlertCenter center(AlertStore::instance(), NetworkController::instance(),
                           m_fixture.dispatcher()->mainWindow(), uniqueService("action"));
        // Rise to 430 against a price of 431: the first round fires.
        AlertStore::instance()->put(alert(430.0, QVariant(), QVariant()));
        setPrice(QStringLiteral("431"));
        QVERIFY(watchOnce(center));
        QTRY_COMPARE(service.calls.size(), 1);

        // Hidden first, so the action has to bring the window back as well.
        m_fixture.dispatcher()->mainWindow()->hide();
        // 101 is the id the fake returned for its first Notify.
        service.invoke(101, QStringLiteral("default"));
        // Waits, as the signal reaches the client over the bus.
        QTRY_VERIFY(m_fixture.current<QuoteDetailsWidget>());
        QCOMPARE(m_fixture.current<QuoteDetailsWidget>()->quote().key(), QStringLiteral("salo"));
        QVERIFY(m_fixture.dispatcher()->mainWindow()->isVisible());
    }

    void withoutAServiceTheWindowShowsIt()
    {
        // A name nobody owns: the call fails as it does on a desktop without a notification service.
        AlertCenter center(AlertStore::instance(), NetworkController::instance(),
                           m_fixture.dispatcher()->mainWindow(), uniqueService("absent"));
        // No fake registers the name, so delivery has to fall back.
        QSignalSpy delivered(center.notifier(), &AlertNotifier::delivered);
        AlertStore::instance()->put(alert(QVariant(), 400.0, QVariant()));
        setPrice(QStringLiteral("399"));
        // Qt fails the test if this warning is not logged.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("AlertNotifier.*No notification")));
        QVERIFY(watchOnce(center));
        QTRY_COMPARE(delivered.count(), 1);
        // The off-screen platform has no tray: the status bar it is.
        QCOMPARE(delivered.first().at(0).value<AlertNotifier::Channel>(), AlertNotifier::Channel::Window);
        // The window channel writes the summary into the status bar.
        QCOMPARE(m_fixture.dispatcher()->mainWidget()->statusWidget()->text(),
                 QStringLiteral("SALO fell to 399"));
        // Fired through the fallback too, with the price recorded.
        QCOMPARE(AlertStore::instance()->alert(QStringLiteral("salo"))->firedPrice(), QStringLiteral("399"));
    }

    void failedRoundIsLoggedAndTriedAgain()
    {
        AlertCenter center(AlertStore::instance(), NetworkController::instance(),
                           m_fixture.dispatcher()->mainWindow(), uniqueService("failing"));
        AlertStore::instance()->put(alert(430.0, QVariant(), QVariant()));
        setPrice(QStringLiteral("431"));
        // The round gets a 503 answer.
        m_failing = true;
        QSignalSpy failed(center.watcher(), &AlertWatcher::watchFailed);
        // The failure is expected in the log; the test fails if it is missing.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("AlertWatchRequest.*requestFail.*503")));
        // Started directly, since watchAnswered never comes on a failed round.
        center.watcher()->watchNow();
        QVERIFY(failed.wait(5000));
        // A failed round opens no dialog.
        QVERIFY(!QApplication::activeModalWidget());
        // The alert stays armed and the timer keeps going, so the next round tries again.
        QVERIFY(AlertStore::instance()->alert(QStringLiteral("salo"))->isArmed());
        QVERIFY(center.watcher()->isWatching());

        m_failing = false;
        // With the server answering again, 431 crosses the rise to 430 and the alert fires.
        QVERIFY(watchOnce(center));
        QVERIFY(!AlertStore::instance()->alert(QStringLiteral("salo"))->isArmed());
    }

    void watcherRunsWhileHiddenAndOnlyWhileArmed()
    {
        AlertCenter center(AlertStore::instance(), NetworkController::instance(),
                           m_fixture.dispatcher()->mainWindow(), uniqueService("watch"));
        // 100 ms rounds, so two rounds come within a QTRY's wait.
        center.watcher()->setInterval(std::chrono::milliseconds(100));
        setPrice(QStringLiteral("420"));

        // Nothing armed: no timer, and a while without a single request (the short wait shows that none
        // comes).
        QVERIFY(!center.watcher()->isWatching());
        // 400 ms is four intervals with no request.
        QTest::qWait(400);
        QCOMPARE(quoteRequests(), 0);

        AlertStore::instance()->put(alert(430.0, QVariant(), QVariant()));
        // An armed alert with this option set makes a window manager close hide to the tray.
        AlertStore::instance()->setKeepWatchingWhenClosed(true);
        QVERIFY(center.watcher()->isWatching());
        // The window manager's close hides the window to the tray; the watching goes on.
        center.setTrayProbe([] { return true; });
        QSignalSpy hidden(&center, &AlertCenter::hiddenToTray);
        CVWidget *window = m_fixture.dispatcher()->mainWindow();
        closeFromWindowManager(window);
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!window->isVisible());
        // Cleared after hiding, so only rounds run while hidden count.
        m_server.clearRequests();
        QTRY_VERIFY(quoteRequests() >= 2);
        // The latest request asks for the alert's key.
        QVERIFY(m_server.requests().constLast().target.contains("s=salo"));

        // Paused: the timer stops.
        AlertStore::instance()->setPaused(true);
        QVERIFY(!center.watcher()->isWatching());
    }

    void closeEndsTheClientUnlessKeptWatching_data()
    {
        QTest::addColumn<bool>("keepWatching");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("fromWindowManager");
        QTest::addColumn<bool>("trayShown");
        QTest::addColumn<bool>("toTray");
        QTest::addColumn<bool>("minimized");
        // Columns: option, armed alert, close from the window manager, tray present, then the
        // outcome: hidden to tray or minimised. Only kept watching with a tray hides; without a
        // tray it minimises; window->close() always closes.
        QTest::newRow("option off") << false << true << true << true << false << false;
        QTest::newRow("nothing armed") << true << false << true << true << false << false;
        QTest::newRow("kept watching") << true << true << true << true << true << false;
        QTest::newRow("Ctrl+Q closes the window itself") << true << true << false << true << false << false;
        QTest::newRow("kept watching, no tray on the desktop")
            << true << true << true << false << false << true;
        QTest::newRow("option off, no tray on the desktop")
            << false << true << true << false << false << false;
    }

    void closeEndsTheClientUnlessKeptWatching()
    {
        QFETCH(bool, keepWatching);
        QFETCH(bool, armed);
        QFETCH(bool, fromWindowManager);
        QFETCH(bool, trayShown);
        QFETCH(bool, toTray);
        QFETCH(bool, minimized);
        AlertCenter center(AlertStore::instance(), NetworkController::instance(),
                           m_fixture.dispatcher()->mainWindow(), uniqueService("close"));
        // The probe decides per row whether a tray counts as present.
        center.setTrayProbe([trayShown] { return trayShown; });
        AlertStore::instance()->setKeepWatchingWhenClosed(keepWatching);
        if (armed)
            AlertStore::instance()->put(alert(430.0, QVariant(), QVariant()));
        // The tray icon shows only while an alert is armed.
        QCOMPARE(center.tray()->icon()->isVisible(), armed);
        QSignalSpy hidden(&center, &AlertCenter::hiddenToTray);
        QSignalSpy minimizedSpy(&center, &AlertCenter::minimizedWhileWatching);
        CVWidget *window = m_fixture.dispatcher()->mainWindow();
        // The window must be exposed for the native close to reach a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (fromWindowManager)
            closeFromWindowManager(window);
        else
            window->close();
        QCOMPARE(hidden.count(), toTray ? 1 : 0);
        QCOMPARE(minimizedSpy.count(), minimized ? 1 : 0);
        // Minimised, the window is still there to be brought back; otherwise it is gone.
        QCOMPARE(window->isVisible(), minimized);
        QCOMPARE(window->isMinimized(), minimized);
        // Restores the window state; init() shows it again for the next row.
        window->showNormal();
    }
};

// Builds a QApplication, which the widgets and the session bus tests need.
QTEST_MAIN(TestAlertCenter)

#include "tst_alertcenter.moc"
