// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "level3dialog.h"
#include "loginwidget.h"
#include "logoutwidget.h"
#include "mainwidget.h"
#include "screensclient.h"
#include "statuswidget.h"
#include "tabmenudelegate.h"
#include "tabmenuwidget.h"
#include "viewdispatcher.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace {

// The shown objects under an accessible node, as a screen reader's review walks them.
QList<QAccessibleInterface *> shownBelow(QAccessibleInterface *node)
{
    // Depth first: each visible child comes first, followed by its own visible descendants. An
    // invisible child is skipped together with everything below it. A null node gives an empty
    // list.
    QList<QAccessibleInterface *> found;
    for (int i = 0; node && i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        found << child << shownBelow(child);
    }
    return found;
}

} // namespace

// Drives the login and logout screens and the Level-3 dialog against a local DemoServer, with demo
// users chosen by path names.
class TestLoginWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void level3Placement_data();
    void level3Placement();
    void missingField_data();
    void missingField();
    void latin1Credentials_data();
    void latin1Credentials();
    void footerGivesWayToLongStatus();
    void loginAndLogout_data();
    void loginAndLogout();
    void refusedLogin_data();
    void refusedLogin();
    void level3Challenge_data();
    void level3Challenge();
    void level3CancelLeavesTheScreenIdle_data();
    void level3CancelLeavesTheScreenIdle();
    void level3ThreeWrongCodesEndInTheBanksMessage();
    void logoutWithRestoredKey();
    void level3DialogFitsBothOrientations();

private:
    LoginWidget *showLoginTab();
    void typeCredentials(LoginWidget *screen, const QString &user, const QString &password);
    static QString tabLabel();
    static QString delayTextOnQuotes();

    std::unique_ptr<DemoServer> m_server;
};

void TestLoginWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    QVERIFY(ScreensClient::start(m_server.get()));
}

void TestLoginWidget::cleanup()
{
    // Every case starts logged out.
    CredentialHolder::instance()->clearCredentials(true);
    // Orientation cases change the window size, so every case starts in landscape again.
    ScreensClient::resizeWindow(QSize(800, 480));
}

LoginWidget *TestLoginWidget::showLoginTab()
{
    GUIController::instance()->showWidget(Tab::Login);
    return ScreensClient::current<LoginWidget>();
}

// Clears both fields and types the text key by key, so no text is left from an earlier case.
void TestLoginWidget::typeCredentials(LoginWidget *screen, const QString &user, const QString &password)
{
    screen->userEdit()->clear();
    screen->passwordEdit()->clear();
    QTest::keyClicks(screen->userEdit(), user);
    QTest::keyClicks(screen->passwordEdit(), password);
}

QString TestLoginWidget::tabLabel()
{
    // The login tab's label reads "Login" or "Logout" depending on the login state.
    return ScreensClient::dispatcher()->mainWidget()->tabMenuWidget()->tabDelegate()->label(Tab::Login);
}

QString TestLoginWidget::delayTextOnQuotes()
{
    // This switches to the Quotes tab as a side effect, so callers do not stay on the screen they
    // were on.
    GUIController::instance()->showWidget(Tab::Quotes);
    const QString text = ScreensClient::dispatcher()->mainWidget()->statusWidget()->text();
    return text;
}

void TestLoginWidget::level3Placement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("expected");
    // The dialog is centred. In portrait, (480 - 360) / 2 = 60 and (800 - 400) / 2 = 200. In
    // landscape, (800 - 600) / 2 = 100 and (480 - 360) / 2 = 60.
    QTest::newRow("portrait") << QSize(480, 800) << QRect(60, 200, 360, 400);
    QTest::newRow("landscape") << QSize(800, 480) << QRect(100, 60, 600, 360);
    // Fractions are dropped. For example, (481 - 360) / 2 = 60.5 gives 60, and (801 - 400) / 2 =
    // 200.5 gives 200, so the odd size gets the portrait rectangle.
    QTest::newRow("odd sizes truncate") << QSize(481, 801) << QRect(60, 200, 360, 400);
}

void TestLoginWidget::level3Placement()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, expected);
    QCOMPARE(Level3Dialog::placement(screen), expected);
}

void TestLoginWidget::missingField_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("no password") << "demo"
                                 << "";
    QTest::newRow("no user") << ""
                             << "demo";
    // A user name of only spaces counts as missing, just like an empty one.
    QTest::newRow("user of spaces") << "   "
                                    << "demo";
}

void TestLoginWidget::missingField()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    LoginWidget *screen = showLoginTab();
    QVERIFY(screen);
    typeCredentials(screen, user, password);
    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    // The check happens at once, without a request, so the message is there right after the click.
    QCOMPARE(screen->statusLabel()->text(), QStringLiteral("Login/Password Missing"));
    QVERIFY(screen->loginButton()->isEnabled());
    QVERIFY(screen->statusLabel()->isVisible());
    // Nothing was sent: a while later the screen and the login state are unchanged.
    QTest::qWait(300);
    QCOMPARE(ScreensClient::currentScreen(), screen);
    QVERIFY(!CredentialHolder::instance()->hasKey());
}

void TestLoginWidget::footerGivesWayToLongStatus()
{
    // A standalone LoginWidget, outside the dispatcher, so the test alone sets its size.
    LoginWidget screen;
    screen.resize(480, 800);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QVERIFY(screen.footerLabel()->isVisible());
    const int buttonsTop = screen.loginButton()->geometry().top();
    QVERIFY(screen.footerLabel()->geometry().bottom() < buttonsTop);

    screen.resize(480, 260);
    // At 260 pixels high, three copies of the long failure text leave no room. The footer must be
    // hidden and given an empty geometry rather than overlap.
    screen.slotLoginFailed(
        QStringLiteral("Your Login/Password are not correct or service may not be available. ").repeated(3));
    QVERIFY(screen.statusLabel()->isVisible());
    QVERIFY(!screen.footerLabel()->isVisible());
    QVERIFY(screen.footerLabel()->geometry().isEmpty());
    QVERIFY(screen.loginButton()->isEnabled());

    // Room again once the window grows: the footer comes back below the status.
    screen.resize(480, 800);
    QVERIFY(screen.footerLabel()->isVisible());
    QVERIFY(screen.footerLabel()->geometry().top() >= screen.statusLabel()->geometry().bottom());
    QVERIFY(screen.footerLabel()->geometry().bottom() < screen.loginButton()->geometry().top());
}

void TestLoginWidget::loginAndLogout_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    // path picks a demo user, and status is the key origin CredentialHolder must report. A status
    // of -1 skips that check for the confirmation path.
    QTest::newRow("premium") << "premium" << int(CredentialHolder::KeyFromSlo);
    QTest::newRow("key endpoint") << "key-endpoint" << int(CredentialHolder::KeyFromKeyEndpoint);
    QTest::newRow("direct") << "direct" << int(CredentialHolder::KeyFromKeyEndpoint);
    QTest::newRow("password confirmation") << "confirm-once" << -1;
}

void TestLoginWidget::loginAndLogout()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    const DemoServer::User user = DemoServer::user(path);
    QVERIFY(!user.name.isEmpty());

    LoginWidget *screen = showLoginTab();
    QVERIFY(screen);
    QCOMPARE(tabLabel(), QStringLiteral("Login"));
    typeCredentials(screen, user.name, user.password);
    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    // Right after the click, before any reply, the screen shows "Loading..." and blocks a second
    // click.
    QCOMPARE(screen->statusLabel()->text(), QStringLiteral("Loading..."));
    QVERIFY(!screen->loginButton()->isEnabled());

    // A successful login replaces the login screen with the logout screen, allowing up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(ScreensClient::current<LogoutWidget>(), 20000);
    QVERIFY(CredentialHolder::instance()->hasKey());
    if (status >= 0)
        QCOMPARE(CredentialHolder::instance()->status(), status);
    QCOMPARE(tabLabel(), QStringLiteral("Logout"));
    // Logged in, the Quotes status line reads real time. delayTextOnQuotes is called a second time
    // only to print the text when the check fails.
    QVERIFY2(delayTextOnQuotes().startsWith(QStringLiteral("Real time. Last refresh: ")),
             qPrintable(delayTextOnQuotes()));

    // While logged in, the Login tab shows the logout screen.
    GUIController::instance()->showWidget(Tab::Login);
    auto *logout = ScreensClient::current<LogoutWidget>();
    QVERIFY(logout);
    QCOMPARE(logout->label()->text(),
             QStringLiteral("After logout, data will be 15 minutes delayed. Do you want to continue?"));
    // Logout returns to the login screen at once and drops the key and big5.
    QTest::mouseClick(logout->logoutButton(), Qt::LeftButton);
    QVERIFY(ScreensClient::current<LoginWidget>());
    QVERIFY(!CredentialHolder::instance()->hasKey());
    QVERIFY(CredentialHolder::instance()->big5().isEmpty());
    QCOMPARE(tabLabel(), QStringLiteral("Login"));
    QVERIFY2(delayTextOnQuotes().startsWith(QStringLiteral("Delayed time. Last refresh: ")),
             qPrintable(delayTextOnQuotes()));
}

void TestLoginWidget::refusedLogin_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message"); // empty: any server text
    QTest::newRow("wrong password") << "demo"
                                    << "wrong"
                                    << "Your Login/Password are not correct or service may not be available.";
    // These demo users are refused with the server's own text, so only a non-empty status is
    // required.
    QTest::newRow("locked") << DemoServer::user("locked").name << DemoServer::user("locked").password << "";
    QTest::newRow("holders only") << DemoServer::user("holders-only").name
                                  << DemoServer::user("holders-only").password << "";
    QTest::newRow("red error") << DemoServer::user("red-error").name << DemoServer::user("red-error").password
                               << "";
}

void TestLoginWidget::refusedLogin()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    LoginWidget *screen = showLoginTab();
    QVERIFY(screen);
    typeCredentials(screen, user, password);
    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    // The button is enabled again once the refusal has arrived, allowing up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(screen->loginButton()->isEnabled(), 20000);
    const QString shown = screen->statusLabel()->text();
    if (!message.isEmpty())
        QCOMPARE(shown, message);
    QVERIFY(!shown.trimmed().isEmpty());
    // The status must have moved past the loading text to a real answer.
    QVERIFY(shown != QStringLiteral("Loading..."));
    QVERIFY(screen->statusLabel()->isVisible());
    QCOMPARE(ScreensClient::currentScreen(), screen);
    QVERIFY(!CredentialHolder::instance()->hasKey());
    QCOMPARE(tabLabel(), QStringLiteral("Login"));
}

void TestLoginWidget::latin1Credentials_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    // ä lies within Latin-1, but the euro sign does not. A euro sign in either field is refused.
    QTest::newRow("umlaut in the password") << "umlaut" << QStringLiteral("p\u00e4sswort") << true;
    QTest::newRow("euro sign in the password") << "umlaut" << QStringLiteral("p\u00e4ss\u20acort") << false;
    QTest::newRow("euro sign in the user name")
        << QStringLiteral("umlaut\u20ac") << QStringLiteral("p\u00e4sswort") << false;
}

void TestLoginWidget::latin1Credentials()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    LoginWidget *screen = showLoginTab();
    QVERIFY(screen);
    // setText puts the whole text in at once instead of typing it.
    screen->userEdit()->setText(user);
    screen->passwordEdit()->setText(password);
    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    if (accepted) {
        QTRY_VERIFY_WITH_TIMEOUT(ScreensClient::current<LogoutWidget>(), 20000);
        QVERIFY(CredentialHolder::instance()->hasKey());
        return;
    }
    // Refused before anything is sent: a character beyond Latin-1 would arrive changed.
    QCOMPARE(
        screen->statusLabel()->text(),
        QStringLiteral("The login or password holds a character that cannot be sent to the bank (such as "
                       "\u20ac). Only Western European letters, digits and signs can be sent."));
    QVERIFY(screen->loginButton()->isEnabled());
    QTest::qWait(300); // nothing arrives later either
    QCOMPARE(ScreensClient::currentScreen(), screen);
    QVERIFY(!CredentialHolder::instance()->hasKey());
}

void TestLoginWidget::level3Challenge_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("html form") << "level3-html";
    // Two demo users whose Level-3 challenge arrives in different forms, the same test run for
    // each.
    QTest::newRow("table") << "level3-table";
}

void TestLoginWidget::level3Challenge()
{
    QFETCH(QString, path);
    const DemoServer::User user = DemoServer::user(path);
    LoginWidget *screen = showLoginTab();
    QVERIFY(screen);
    typeCredentials(screen, user.name, user.password);
    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(screen->level3Dialog() && screen->level3Dialog()->isVisible(), 20000);
    Level3Dialog *dialog = screen->level3Dialog();
    // The login button is enabled again while the dialog waits for the code.
    QVERIFY(screen->loginButton()->isEnabled());
    const QString firstCell = dialog->location();
    // The cell is one letter from a to j followed by one or two digits, such as "j10".
    QVERIFY2(QRegularExpression(QStringLiteral("^[a-j][0-9]{1,2}$")).match(firstCell).hasMatch(),
             qPrintable(firstCell));
    QVERIFY(dialog->label()->toPlainText().contains(
        QStringLiteral("Please enter the code corresponding to the cell ") + firstCell +
        QStringLiteral(" of your card")));
    // The cell is red for the eye; a screen reader finds it in the names of the dialog and the field.
    const QString question = QStringLiteral("Please enter the code corresponding to the cell ") + firstCell +
                             QStringLiteral(" of your card");
    QCOMPARE(dialog->accessibleName(), question);
    QCOMPARE(dialog->codeEdit()->accessibleName(), question);
    // While open, the dialog is among the application's windows, with its text, field and buttons.
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    // The dialog must be a direct child of the application's accessible node, that is, a top-level
    // window of its own.
    QAccessibleInterface *window = nullptr;
    for (int i = 0; application && i < application->childCount() && !window; ++i) {
        if (application->child(i)->object() == dialog)
            window = application->child(i);
    }
    QVERIFY2(window, "the dialog is not among the application's windows");
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), question);
    const QList<QAccessibleInterface *> shown = shownBelow(window);
    // Returns the accessible node of object among the shown nodes, or nullptr when it is hidden or
    // absent.
    const auto shownFor = [&shown](const QObject *object) -> QAccessibleInterface * {
        const auto it = std::find_if(shown.cbegin(), shown.cend(), [object](QAccessibleInterface *node) {
            return node->object() == object;
        });
        return it == shown.cend() ? nullptr : *it;
    };
    QAccessibleInterface *text = shownFor(dialog->label());
    QVERIFY2(text && text->textInterface(), "the question's text is not shown to a screen reader");
    QVERIFY(text->textInterface()->text(0, text->textInterface()->characterCount()).contains(firstCell));
    QAccessibleInterface *field = shownFor(dialog->codeEdit());
    QVERIFY2(field, "the code field is not shown to a screen reader");
    QCOMPARE(field->role(), QAccessible::EditableText);
    for (const QPushButton *button : {dialog->okButton(), dialog->cancelButton()}) {
        QAccessibleInterface *shownButton = shownFor(button);
        QVERIFY2(shownButton, qPrintable(button->text()));
        QCOMPARE(shownButton->role(), QAccessible::Button);
        // Each button's accessible name equals its visible text.
        QCOMPARE(shownButton->text(QAccessible::Name), button->text());
    }

    // An empty code does nothing.
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QVERIFY(dialog->isVisible());

    // A wrong code: the dialog goes, the screen says so and offers Login again.
    const QString right = m_server->level3Code(user.name, firstCell);
    QVERIFY(!right.isEmpty());
    QString wrong = right;
    wrong[0] = right.at(0) == QLatin1Char('9') ? QLatin1Char('8') : QLatin1Char('9');
    QTest::keyClicks(dialog->codeEdit(), wrong);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // The dialog closes as soon as Ok is pressed, before the server's answer arrives.
    QVERIFY(!dialog->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(screen->statusLabel()->text(),
                              QStringLiteral("Your Level-3 code is not correct."), 20000);
    QVERIFY(screen->loginButton()->isEnabled());
    QVERIFY(!CredentialHolder::instance()->hasKey());

    // The next attempt reuses the dialog for the new challenge; the right code logs in.
    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 20000);
    // The same dialog object comes back with its field cleared. The cell is read again because the
    // new challenge may ask for a different one.
    QCOMPARE(screen->level3Dialog(), dialog);
    QVERIFY(dialog->codeEdit()->text().isEmpty());
    const QString cell = dialog->location();
    QTest::keyClicks(dialog->codeEdit(), m_server->level3Code(user.name, cell));
    // Enter in the field answers as Ok does.
    QTest::keyClick(dialog->codeEdit(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(ScreensClient::current<LogoutWidget>(), 20000);
    QVERIFY(CredentialHolder::instance()->hasKey());
    QCOMPARE(tabLabel(), QStringLiteral("Logout"));

    // Logs out so the next case starts from the login screen.
    QTest::mouseClick(ScreensClient::current<LogoutWidget>()->logoutButton(), Qt::LeftButton);
    QVERIFY(ScreensClient::current<LoginWidget>());
}

void TestLoginWidget::level3CancelLeavesTheScreenIdle_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestLoginWidget::level3CancelLeavesTheScreenIdle()
{
    QFETCH(bool, escape);
    const DemoServer::User user = DemoServer::user(QStringLiteral("level3-html"));
    LoginWidget *screen = showLoginTab();
    QVERIFY(screen);
    typeCredentials(screen, user.name, user.password);
    QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(screen->level3Dialog() && screen->level3Dialog()->isVisible(), 20000);
    Level3Dialog *dialog = screen->level3Dialog();
    if (escape)
        QTest::keyClick(dialog->codeEdit(), Qt::Key_Escape);
    else
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    // Cancel and Escape both close the dialog without a message and leave the screen ready for
    // another login.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(screen->statusLabel()->text(), QString());
    QVERIFY(screen->loginButton()->isEnabled());
    QVERIFY(!CredentialHolder::instance()->hasKey());
}

void TestLoginWidget::level3ThreeWrongCodesEndInTheBanksMessage()
{
    const DemoServer::User user = DemoServer::user(QStringLiteral("level3-html"));
    LoginWidget *screen = showLoginTab();
    QVERIFY(screen);
    typeCredentials(screen, user.name, user.password);
    // Each wrong code ends the attempt; the bank counts them over the new logins.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(screen->level3Dialog() && screen->level3Dialog()->isVisible(), 20000);
        Level3Dialog *dialog = screen->level3Dialog();
        const QString right = m_server->level3Code(user.name, dialog->location());
        QVERIFY(!right.isEmpty());
        // Types "999" unless that is the right code, in which case it types "998". The credentials
        // typed before the loop stay in their fields for all three attempts.
        QTest::keyClicks(dialog->codeEdit(), right == QLatin1String("999") ? "998" : "999");
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        // An attempt is over when the button is enabled and the loading text has gone.
        QTRY_VERIFY_WITH_TIMEOUT(screen->loginButton()->isEnabled() &&
                                     screen->statusLabel()->text() != QLatin1String("Loading..."),
                                 20000);
        const QString shown = screen->statusLabel()->text();
        // The first two attempts show the plain wrong-code text. The third shows the bank's
        // message.
        if (attempt < 3)
            QCOMPARE(shown, QStringLiteral("Your Level-3 code is not correct."));
        else
            QVERIFY2(shown.contains(QLatin1String("Three wrong codes in a row.")), qPrintable(shown));
    }
    QVERIFY(!CredentialHolder::instance()->hasKey());
}

void TestLoginWidget::logoutWithRestoredKey()
{
    // After a restart the key comes from the store and no password is in memory.
    CredentialHolder::instance()->restoreKey(QStringLiteral("0123456789abcdef0123456789abcdef"),
                                             QDateTime::currentDateTime());
    GUIController::instance()->showWidget(Tab::Login);
    auto *logout = ScreensClient::current<LogoutWidget>();
    QVERIFY(logout);
    QCOMPARE(tabLabel(), QStringLiteral("Logout"));
    QTest::mouseClick(logout->logoutButton(), Qt::LeftButton);
    QVERIFY(ScreensClient::current<LoginWidget>());
    QVERIFY(!CredentialHolder::instance()->hasKey());
    QVERIFY(CredentialHolder::instance()->big5().isEmpty());
    // Logout also clears the stored key date.
    QVERIFY(CredentialHolder::instance()->date().isNull());
}

void TestLoginWidget::level3DialogFitsBothOrientations()
{
    for (const QSize &size : {QSize(800, 480), QSize(480, 800)}) {
        ScreensClient::resizeWindow(size);
        LoginWidget *screen = showLoginTab();
        QVERIFY(screen);
        // slotAskL3 opens the dialog for cell j10 without the server. Its size must equal the
        // placement for the size of the widget's screen.
        screen->slotAskL3(QStringLiteral("j10"));
        QVERIFY(screen->level3Dialog()->isVisible());
        QCOMPARE(screen->level3Dialog()->size(), Level3Dialog::placement(screen->screen()->size()).size());
        // The dialog is closed before the next orientation opens it again.
        screen->level3Dialog()->closeDialog();
    }
}

QTEST_MAIN(TestLoginWidget)
#include "tst_loginwidget.moc"
