// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "atspisession.h"
#include "demoserver.h"
#include "xdisplay.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// The client as its own process with Qt's AT-SPI bridge on, heard by a screen reader: a listener process
// on a private accessibility bus, registered for the events Orca hears and asking back about each one.
// Keys go in through XTest as a keyboard user types them.
class TestScreenReaderSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void tabSwitchesAndRefreshesKeepTheClientAlive();
    void questionOpensOnItsSafeAnswer();
    void formsTakeEnter();
    void detailsAreReadAndBackKeepsTheRow();
    void settingsTitlesAreHeadings();

private:
    QString stored(const QString &key) const;
    // Types keys one after the other, each given time to act; false once the client is gone.
    bool type(const QStringList &keys, int pauseMs = 40);
    bool showTab(int position, const QString &lastTab = QString());
    QString clientEnd() const;
    // The last events the listener heard, for a failure's message.
    QString lastEvents();
    // Waits for an event as AtSpiSession::waitForEvent does; what was heard instead is logged.
    bool hear(const std::function<bool(const QStringList &fields)> &test, int timeoutMs = 20000);
    // Waits for the focus to arrive at an object of that role and name (any name when empty); window: the
    // role of the dialog, menu or frame it must be in, when not empty.
    bool waitForFocus(const QString &role, const QString &name = QString(), const QString &window = QString(),
                      const QString &windowName = QString(), int timeoutMs = 20000);
    // The names of the rows of the shown list of that name, as a screen reader finds them.
    QStringList rows(const QString &list);
    int rowCount(const QString &list) { return int(rows(list).size()); }
    // Whether the tree holds an object of that role whose name passes the test (and that has the state).
    bool treeHas(const QString &role, const std::function<bool(const QString &)> &name,
                 const QString &state = QString());

    std::unique_ptr<DemoServer> m_server;
    std::unique_ptr<XDisplay> m_display;
    std::unique_ptr<AtSpiSession> m_bus;
    QTemporaryDir m_home;
    QString m_iniPath;
    QProcess m_client;
};

void TestScreenReaderSession::initTestCase()
{
    const QString binary = XDisplay::clientBinary();
    if (binary.isEmpty())
        QSKIP("the calvento executable is not built");
    m_display = std::make_unique<XDisplay>();
    if (!m_display->isValid())
        QSKIP(qPrintable(m_display->errorString()));
    m_bus = std::make_unique<AtSpiSession>(m_display->name());
    if (!m_bus->isValid())
        QSKIP(qPrintable(m_bus->errorString()));
    QVERIFY2(m_bus->startListener(), qPrintable(m_bus->errorString()));

    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    QVERIFY(m_home.isValid());
    m_iniPath = XDisplay::clientSettingsPath(m_home.path());
    m_server->writeClientSettings(m_iniPath);

    m_client.setProcessEnvironment(m_bus->clientEnvironment(m_display->clientEnvironment(m_home.path())));
    m_client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_client.start(binary, {});
    QVERIFY(m_client.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(stored(QStringLiteral("GUI/lastTab")), QStringLiteral("1"), 20000);
    // The window is heard of once the listener knows it.
    QVERIFY2(hear([](const QStringList &) { return true; }, 20000), "the listener heard nothing");
    // Without a window manager the keys go to the window under the pointer.
    m_display->moveTo(400, 240);
    // The window may still be on its way to the screen: the key is given again until the tab changes.
    QVERIFY(QTest::qWaitFor(
        [&] {
            m_display->key(QStringLiteral("ctrl+2"));
            return QTest::qWaitFor(
                [&] { return stored(QStringLiteral("GUI/lastTab")) == QLatin1String("2"); }, 500);
        },
        20000));
}

void TestScreenReaderSession::cleanupTestCase()
{
    if (m_client.state() == QProcess::NotRunning)
        return;
    m_display->key(QStringLiteral("Escape"));
    m_display->key(QStringLiteral("ctrl+q"));
    if (!m_client.waitForFinished(20000)) {
        m_client.kill();
        m_client.waitForFinished();
        QFAIL("the client did not quit on Ctrl+Q");
    }
    QVERIFY2(m_client.exitStatus() == QProcess::NormalExit && m_client.exitCode() == 0, qPrintable(clientEnd()));
}

void TestScreenReaderSession::init()
{
    // The last test's events first, or this one hears them instead of its own.
    if (!m_bus->waitForQuiet(1500, 60000))
        qWarning("the listener is still hearing events from before");
    m_bus->clearEvents();
}

void TestScreenReaderSession::cleanup()
{
    // A test that failed half-way may leave a menu or a question open, where the next test's keys would
    // choose entries ("Exit" among them).
    if (QTest::currentTestFailed() && m_client.state() == QProcess::Running)
        type({QStringLiteral("Escape"), QStringLiteral("Escape")}, 500);
}

QString TestScreenReaderSession::stored(const QString &key) const
{
    return QSettings(m_iniPath, QSettings::IniFormat).value(key).toString();
}

QString TestScreenReaderSession::clientEnd() const
{
    return QStringLiteral("the client ended (%1, status %2)")
        .arg(m_client.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                          : QStringLiteral("exited"))
        .arg(m_client.exitCode());
}

QString TestScreenReaderSession::lastEvents()
{
    const QStringList events = m_bus->events();
    return QStringLiteral("heard last:\n") +
           events.mid(qMax(0, int(events.size()) - 25)).join(QLatin1Char('\n'));
}

bool TestScreenReaderSession::hear(const std::function<bool(const QStringList &)> &test, int timeoutMs)
{
    const bool heard = m_bus->waitForEvent(test, timeoutMs);
    if (!heard)
        qWarning().noquote() << lastEvents();
    return heard;
}

bool TestScreenReaderSession::type(const QStringList &keys, int pauseMs)
{
    for (const QString &key : keys) {
        if (m_client.state() != QProcess::Running || !m_display->key(key))
            return false;
        QTest::qWait(pauseMs);
    }
    return m_client.state() == QProcess::Running;
}

bool TestScreenReaderSession::showTab(int position, const QString &lastTab)
{
    if (!type({QStringLiteral("ctrl+%1").arg(position)}))
        return false;
    const QString expected = lastTab.isEmpty() ? QString::number(position) : lastTab;
    return QTest::qWaitFor([&] { return stored(QStringLiteral("GUI/lastTab")) == expected; }, 10000);
}

bool TestScreenReaderSession::waitForFocus(const QString &role, const QString &name, const QString &window,
                                           const QString &windowName, int timeoutMs)
{
    // Qt tells a focus twice, as the state "focused" and as a focus event; Orca takes either.
    return hear(
        [&](const QStringList &event) {
            const bool focus = event.value(0) == QLatin1String("focus:") ||
                               (event.value(0) == QLatin1String("object:state-changed:focused") &&
                                event.value(1) == QLatin1String("1"));
            return focus && event.value(2) == role && (name.isEmpty() || event.value(3) == name) &&
                   (window.isEmpty() || event.value(4) == window) &&
                   (windowName.isEmpty() || event.value(5) == windowName);
        },
        timeoutMs);
}

QStringList TestScreenReaderSession::rows(const QString &list)
{
    const QStringList tree = m_bus->tree();
    QStringList names;
    int depth = -1;
    for (const QString &line : tree) {
        const QStringList node = line.split(QLatin1Char('\t'));
        const int level = node.value(0).toInt();
        if (depth >= 0 && level <= depth)
            break;
        if (depth < 0 && node.value(1) == QLatin1String("list") && node.value(2) == list &&
            node.value(3).contains(QLatin1String("showing")))
            depth = level;
        else if (depth >= 0 && level == depth + 1 && node.value(1) == QLatin1String("list item"))
            names << node.value(2);
    }
    return names;
}

bool TestScreenReaderSession::treeHas(const QString &role, const std::function<bool(const QString &)> &name,
                                      const QString &state)
{
    const QStringList tree = m_bus->tree();
    return std::any_of(tree.cbegin(), tree.cend(), [&](const QString &line) {
        const QStringList node = line.split(QLatin1Char('\t'));
        return node.value(1) == role && name(node.value(2)) &&
               (state.isEmpty() || node.value(3).split(QLatin1Char(',')).contains(state));
    });
}

void TestScreenReaderSession::tabSwitchesAndRefreshesKeepTheClientAlive()
{
    // Screens replaced while their lists were being told of, lists refilled by a refresh, then brought back.
    QVERIFY2(type({QStringLiteral("ctrl+3"), QStringLiteral("ctrl+1"), QStringLiteral("F5"),
                   QStringLiteral("ctrl+3"), QStringLiteral("ctrl+4")},
                  400),
             qPrintable(clientEnd()));
    QStringList round;
    for (int position = 1; position <= 9; ++position)
        round << QStringLiteral("ctrl+%1").arg(position);
    round << QStringLiteral("F5");
    for (int i = 0; i < 50; ++i)
        QVERIFY2(type(round, 25), qPrintable(QStringLiteral("round %1: %2").arg(i).arg(clientEnd())));
    // The keys were taken, not lost on the way.
    QVERIFY2(showTab(2), qPrintable(clientEnd()));
}

void TestScreenReaderSession::questionOpensOnItsSafeAnswer()
{
    QVERIFY2(showTab(1), qPrintable(clientEnd()));
    int rows = 0;
    QVERIFY(QTest::qWaitFor([&] { return (rows = rowCount(QStringLiteral("Quotes"))) > 0; }, 20000));

    // The menu says its first entry as it opens.
    m_bus->clearEvents();
    QVERIFY(type({QStringLiteral("F10")}, 300));
    QVERIFY2(
        waitForFocus(QStringLiteral("menu item"), QStringLiteral("Add stock"), QStringLiteral("popup menu")),
        "the menu's entry was not told when it opened");
    // Down to "Remove all": the question is heard as a warning named by its question, on its Cancel.
    QVERIFY(type({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
                  QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")},
                 150));
    QVERIFY2(waitForFocus(QStringLiteral("push button"), QStringLiteral("Cancel"), QStringLiteral("alert"),
                          QStringLiteral("Do you really want to delete your Quotes list?")),
             "the question did not open on Cancel");
    // Enter answers Cancel: the list stays, and the focus goes back to it.
    m_bus->clearEvents();
    QVERIFY(type({QStringLiteral("Return")}, 300));
    QVERIFY2(waitForFocus(QStringLiteral("list"), QStringLiteral("Quotes")), "the focus did not come back");
    QCOMPARE(rowCount(QStringLiteral("Quotes")), rows);
    QVERIFY(m_client.state() == QProcess::Running);
}

void TestScreenReaderSession::formsTakeEnter()
{
    // The login screen, reached by keyboard, opens in its first field; Enter goes on to the password and
    // then logs in.
    m_bus->clearEvents();
    QVERIFY(type({QStringLiteral("ctrl+8")}, 300));
    QVERIFY2(waitForFocus(QStringLiteral("text"), QStringLiteral("Username")), "the user field has no focus");
    QVERIFY(type({QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("m"), QStringLiteral("o"),
                  QStringLiteral("Return")}));
    QVERIFY2(waitForFocus(QStringLiteral("password text")), "Enter did not go on to the password");
    QVERIFY(type({QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("m"), QStringLiteral("o"),
                  QStringLiteral("Return")}));
    // Logged in, the logout screen opens on its Logout button, which tells what a logout means; Enter presses
    // it, and the login screen is back.
    QVERIFY2(
        hear(
            [](const QStringList &event) {
                return event.value(0) == QLatin1String("focus:") &&
                       event.value(3) == QLatin1String("Logout") &&
                       event.value(6).contains(QLatin1String("15 minutes delayed"));
            },
            20000),
        qPrintable(QStringLiteral("Enter in the password did not log in, or the new state was not told; ") +
                   lastEvents()));
    m_bus->clearEvents();
    QVERIFY(type({QStringLiteral("Return")}, 300));
    QVERIFY2(waitForFocus(QStringLiteral("text"), QStringLiteral("Username")),
             "Enter on the focused Logout button did nothing");

    // Search opens in its field, and Tab goes on to the button beside it.
    m_bus->clearEvents();
    QVERIFY(type({QStringLiteral("ctrl+6")}, 300));
    QVERIFY2(waitForFocus(QStringLiteral("text"), QStringLiteral("Search")), "the search field has no focus");
    QVERIFY(type({QStringLiteral("a"), QStringLiteral("Tab")}, 300));
    QVERIFY2(waitForFocus(QStringLiteral("push button"), QStringLiteral("Search")),
             "Tab did not go from the field to its button");
    // Enter on the button searches; the keyboard waits on the result list, whose name then tells the number
    // of hits (a screen reader reads a name that changes where the focus is).
    m_bus->clearEvents();
    QVERIFY(type({QStringLiteral("Return")}, 300));
    QVERIFY2(waitForFocus(QStringLiteral("list")), "the keyboard did not go to the results");
    const QRegularExpression hits(QStringLiteral("^Search, \\d+ hits$"));
    QVERIFY2(hear(
                 [&](const QStringList &event) {
                     return (event.value(0) == QLatin1String("focus:") ||
                             event.value(0) == QLatin1String("object:property-change:accessible-name")) &&
                            event.value(2) == QLatin1String("list") && hits.match(event.value(3)).hasMatch();
                 },
                 20000),
             "the search's hits were not told");
}

void TestScreenReaderSession::detailsAreReadAndBackKeepsTheRow()
{
    QVERIFY2(showTab(5), qPrintable(clientEnd()));
    QStringList currencies;
    QVERIFY(
        QTest::qWaitFor([&] { return (currencies = rows(QStringLiteral("Currencies"))).size() > 4; }, 20000));
    // The third row's details.
    QVERIFY(type(
        {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")},
        200));
    const auto startsWith = [](const QString &start) {
        return [start](const QString &name) { return name.startsWith(start); };
    };
    QVERIFY2(
        QTest::qWaitFor(
            [&] { return treeHas(QStringLiteral("list"), startsWith(QStringLiteral("Details"))); }, 10000),
        "the details table has no name");
    // The painted change box, the trade link and blanks are read.
    QVERIFY(treeHas(QStringLiteral("label"), startsWith(QStringLiteral("Change, "))));
    QVERIFY(treeHas(QStringLiteral("push button"), startsWith(QStringLiteral("Trade it online"))));
    QVERIFY2(treeHas(QStringLiteral("list item"), startsWith(QStringLiteral("Bid Size none, Ask Size none"))),
             "a blank is read as nothing");

    // Back: the keyboard carries on below the row it opened.
    m_bus->clearEvents();
    QVERIFY(type({QStringLiteral("Escape")}, 500));
    QVERIFY(type({QStringLiteral("Down")}, 300));
    // Prices may have moved meanwhile: the row goes by its pair.
    const QString fourth = currencies.value(3).section(QLatin1Char(','), 0, 0);
    QVERIFY2(hear([&](const QStringList &event) {
                 return event.value(0) == QLatin1String("focus:") &&
                        event.value(2) == QLatin1String("list item") &&
                        event.value(3).section(QLatin1Char(','), 0, 0) == fourth;
             }),
             "the current row was lost");
}

void TestScreenReaderSession::settingsTitlesAreHeadings()
{
    // The settings are no list tab: the stored last tab stays as it was.
    m_bus->clearEvents();
    QVERIFY2(type({QStringLiteral("ctrl+7")}, 300), qPrintable(clientEnd()));
    QVERIFY2(waitForFocus(QStringLiteral("list"), QStringLiteral("Settings")),
             "the settings list has no focus");
    const auto is = [](const QString &expected) {
        return [expected](const QString &name) { return name == expected; };
    };
    QVERIFY2(
        QTest::qWaitFor(
            [&] { return treeHas(QStringLiteral("heading"), is(QStringLiteral("General options"))); }, 10000),
        "the section titles are no headings");
    QVERIFY(
        treeHas(QStringLiteral("heading"), is(QStringLiteral("Auto-update, (Only for connected clients)"))));
    QVERIFY2(!treeHas(QStringLiteral("list item"), is(QString())), "a nameless row is in the list");
    // The keyboard reads the first title, then passes over the blank row from the interval to the next one.
    QVERIFY(type({QStringLiteral("Down")}, 300));
    QVERIFY2(
        waitForFocus(QStringLiteral("heading"), QStringLiteral("Auto-update, (Only for connected clients)")),
        "the first title was not read");
    QVERIFY(type({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down")}, 200));
    QVERIFY2(waitForFocus(QStringLiteral("heading"), QStringLiteral("General options")),
             "Down stopped on the blank row");
}

QTEST_GUILESS_MAIN(TestScreenReaderSession)
#include "tst_screenreadersession.moc"
