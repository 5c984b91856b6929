// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confirmdialog.h"
#include "demoserver.h"
#include "feedbackwidget.h"
#include "guicontroller.h"
#include "inerttextbrowser.h"
#include "infomenulistwidget.h"
#include "infowidget.h"
#include "menu.h"
#include "menudialog.h"
#include "screensclient.h"
#include "viewdispatcher.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// Drives the Info page and the feedback form against a local DemoServer, reading the results off
// the shown widgets.
class TestFeedbackWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void infoPage();
    void emptyFieldIsIgnored_data();
    void emptyFieldIsIgnored();
    void sentSuccessfully();
    void failureIsReported_data();
    void failureIsReported();
    void layoutInBothOrientations();
    void sentFromTheKeyboardIsTold();
    void escapeAsksBeforeDroppingADraft_data();
    void escapeAsksBeforeDroppingADraft();

private:
    FeedbackWidget *showFeedback();
    static void fill(FeedbackWidget *screen, const QString &email, const QString &message);

    std::unique_ptr<DemoServer> m_server;
};

void TestFeedbackWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    // Every case depends on ScreensClient having started against this server. A failed start fails
    // the whole run here.
    QVERIFY(ScreensClient::start(m_server.get()));
}

void TestFeedbackWidget::cleanup()
{
    // Removes any fault set by failureIsReported, so the next case talks to a working server.
    m_server->clearFaults();
}

// Returns nullptr if the Info screen did not appear, and callers QVERIFY the result. It always
// goes through the Info page's button, as a user would.
FeedbackWidget *TestFeedbackWidget::showFeedback()
{
    GUIController::instance()->showWidget(Tab::Info);
    auto *info = ScreensClient::current<InfoWidget>();
    if (!info)
        return nullptr;
    QTest::mouseClick(info->feedbackButton(), Qt::LeftButton);
    return ScreensClient::current<FeedbackWidget>();
}

// Both fields are cleared first because the form keeps its text between visits. The text is then
// typed key by key.
void TestFeedbackWidget::fill(FeedbackWidget *screen, const QString &email, const QString &message)
{
    screen->emailEdit()->clear();
    screen->feedbackEdit()->clear();
    QTest::keyClicks(screen->emailEdit(), email);
    QTest::keyClicks(screen->feedbackEdit(), message);
}

void TestFeedbackWidget::infoPage()
{
    GUIController::instance()->showWidget(Tab::Info);
    auto *info = ScreensClient::current<InfoWidget>();
    QVERIFY(info);
    const QString text = info->textBrowser()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Wherever you are and whenever you like")));
    QVERIFY(text.contains(QStringLiteral("2.1.3")));
    QVERIFY(info->textBrowser()->toHtml().contains(QStringLiteral("qrc:/images/CV_Logo.png")));
    QCOMPARE(info->feedbackButton()->text(), QStringLiteral("Feedback"));

    auto *menu = qobject_cast<InfoMenuListWidget *>(info->menuDialog()->menuList());
    QVERIFY(menu);
    QStringList titles;
    for (int i = 0; i < menu->rowCount(); ++i)
        titles << menu->entry(uint(i))->title();
    // The Info menu entries, checked in order.
    QCOMPARE(titles, (QStringList{"Restore", "Show/Hide Tabs", "About", "Exit"}));

    QTest::mouseClick(info->feedbackButton(), Qt::LeftButton);
    auto *feedback = ScreensClient::current<FeedbackWidget>();
    QVERIFY(feedback);
    // Back returns from the feedback form to the Info page.
    QTest::mouseClick(feedback->backButton(), Qt::LeftButton);
    QVERIFY(ScreensClient::current<InfoWidget>());
}

void TestFeedbackWidget::emptyFieldIsIgnored_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::newRow("no e-mail") << ""
                               << "Great app";
    QTest::newRow("no message") << "anna@example.ch"
                                << "";
}

// A click with an empty e-mail or message must leave the button enabled, showing no request
// started. After 300 ms the status is still empty.
void TestFeedbackWidget::emptyFieldIsIgnored()
{
    QFETCH(QString, email);
    QFETCH(QString, message);
    FeedbackWidget *screen = showFeedback();
    QVERIFY(screen);
    fill(screen, email, message);
    QTest::mouseClick(screen->sendButton(), Qt::LeftButton);
    QVERIFY(screen->sendButton()->isEnabled());
    // Nothing was sent, so nothing comes back.
    QTest::qWait(300);
    QVERIFY(screen->statusLabel()->text().isEmpty());
}

void TestFeedbackWidget::sentSuccessfully()
{
    FeedbackWidget *screen = showFeedback();
    QVERIFY(screen);
    // fill leaves the cursor at the end of "tr". Inserting there gives the expected "Charts &
    // news: très bien!\nSecond line".
    fill(screen, QStringLiteral("anna+test@example.ch"), QStringLiteral("Charts & news: tr"));
    // Typed text that needs encoding on its way into the form body.
    screen->feedbackEdit()->insertPlainText(QStringLiteral("ès bien!\nSecond line"));
    QTest::mouseClick(screen->sendButton(), Qt::LeftButton);
    // The send button stays disabled while the request is on its way, and it is enabled again when
    // the result comes.
    QVERIFY(!screen->sendButton()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(screen->statusLabel()->text(), QStringLiteral("Feedback was sent successfully"),
                              20000);
    QVERIFY(screen->sendButton()->isEnabled());
    QVERIFY(screen->statusLabel()->isVisible());
    // The form keeps what the user wrote.
    QCOMPARE(screen->emailEdit()->text(), QStringLiteral("anna+test@example.ch"));
    QCOMPARE(screen->feedbackEdit()->toPlainText(), QStringLiteral("Charts & news: très bien!\nSecond line"));
}

void TestFeedbackWidget::failureIsReported_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("cut");
    QTest::newRow("server error") << 500 << false;
    // Row 1 makes the server answer with status 500. Row 2 sets cut with no status instead.
    QTest::newRow("connection cut") << 0 << true;
}

void TestFeedbackWidget::failureIsReported()
{
    QFETCH(int, status);
    QFETCH(bool, cut);
    DemoServer::Fault fault;
    fault.status = status;
    fault.cut = cut;
    // The fault applies to requests matched by "contact". Which requests that selects is decided
    // by DemoServer.
    fault.match = QStringLiteral("contact");
    QVERIFY(m_server->setFault(fault));
    FeedbackWidget *screen = showFeedback();
    QVERIFY(screen);
    fill(screen, QStringLiteral("anna@example.ch"), QStringLiteral("Hello"));
    QTest::mouseClick(screen->sendButton(), Qt::LeftButton);
    // The failure path also ends with the button enabled again. So waiting for that, up to 20 s,
    // is waiting for the result.
    QTRY_VERIFY_WITH_TIMEOUT(screen->sendButton()->isEnabled(), 20000);
    QVERIFY2(screen->statusLabel()->text().startsWith(QStringLiteral("Failed to send feedback")),
             qPrintable(screen->statusLabel()->text()));
    // The label must carry more than the bare prefix, such as the server status or the network
    // error.
    QVERIFY(screen->statusLabel()->text() != QStringLiteral("Failed to send feedback"));
}

void TestFeedbackWidget::layoutInBothOrientations()
{
    // The same checks run in landscape and in portrait.
    for (const QSize &size : {QSize(800, 480), QSize(480, 800)}) {
        ScreensClient::resizeWindow(size);
        FeedbackWidget *screen = showFeedback();
        QVERIFY(screen);
        fill(screen, QStringLiteral("anna@example.ch"), QStringLiteral("Hello"));
        // slotFail shows a failure status without a request. The status label is then visible and
        // takes part in the layout being checked.
        screen->slotFail(QStringLiteral(": Service unavailable"));
        // Stacked top-down inside the screen, the buttons at the bottom edge.
        QVERIFY(screen->sendButton()->geometry().bottom() < screen->height());
        QVERIFY(screen->statusLabel()->geometry().bottom() <= screen->sendButton()->geometry().top());
        QCOMPARE(screen->emailEdit()->x(), 5);
    }
    // Later cases expect the landscape window again.
    ScreensClient::resizeWindow(QSize(800, 480));
}

void TestFeedbackWidget::sentFromTheKeyboardIsTold()
{
    FeedbackWidget *screen = showFeedback();
    QVERIFY(screen);
    fill(screen, QStringLiteral("anna@example.ch"), QStringLiteral("Sent with Enter"));
    // Keyboard events and focus only reach a widget in the active window, so the window is
    // activated before Return is pressed on the focused button.
    QApplication::setActiveWindow(screen->window());
    screen->sendButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(screen->sendButton(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(screen->statusLabel()->text(), QStringLiteral("Feedback was sent successfully"),
                              20000);
    // A screen reader reads the focused line: the focus waits on the result, not somewhere in the tab bar.
    QCOMPARE(QApplication::focusWidget(), screen->statusLabel());
    // The reader's view of the focused widget must name the result and report it as focused.
    QAccessibleInterface *focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    QVERIFY(focus);
    QCOMPARE(focus->text(QAccessible::Name), QStringLiteral("Feedback was sent successfully"));
    QVERIFY(focus->state().focused);
}

void TestFeedbackWidget::escapeAsksBeforeDroppingADraft_data()
{
    QTest::addColumn<QString>("draft");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("left");
    // Empty or blank-only drafts leave without a question. A real draft asks, and answer chooses
    // between keeping and dropping it.
    QTest::newRow("nothing written") << "" << false << false << true;
    QTest::newRow("only blanks") << "  \n " << false << false << true;
    QTest::newRow("draft kept") << "Half a thought" << false << true << false;
    QTest::newRow("draft thrown away") << "Half a thought" << true << true << true;
}

void TestFeedbackWidget::escapeAsksBeforeDroppingADraft()
{
    QFETCH(QString, draft);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, left);
    FeedbackWidget *screen = showFeedback();
    QVERIFY(screen);
    // The e-mail is filled but the message left empty, so only the draft set next decides whether
    // Escape asks.
    fill(screen, QStringLiteral("anna@example.ch"), QString());
    screen->feedbackEdit()->setPlainText(draft);
    QApplication::setActiveWindow(screen->window());
    screen->feedbackEdit()->setFocus(Qt::TabFocusReason);

    QString question;
    bool onCancel = false;
    // The timer runs while the Escape key press is handled. It can therefore answer a modal
    // confirmation that opens during the press. Ticks with no modal dialog do nothing, and the
    // first one that finds a dialog stops the timer.
    QTimer answering;
    answering.setInterval(20);
    connect(&answering, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<ConfirmDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answering.stop();
        question = dialog->text();
        // Records whether keyboard focus sat on Cancel when the question appeared.
        onCancel = QApplication::focusWidget() == dialog->cancelButton();
        if (answer)
            dialog->accept();
        else
            dialog->reject();
    });
    answering.start();
    QTest::keyClick(screen->feedbackEdit(), Qt::Key_Escape);
    // Stops the timer for the rows where no dialog ever opened.
    answering.stop();

    // question stays empty when no dialog was found.
    QCOMPARE(question, asked ? QStringLiteral("Throw away the text you wrote?") : QString());
    // Asked on the answer that keeps the text.
    QCOMPARE(onCancel, asked);
    if (left) {
        // QTRY polls, since the Info page may appear only after the key press has been handled.
        QTRY_VERIFY(ScreensClient::current<InfoWidget>());
    } else {
        QCOMPARE(ScreensClient::current<FeedbackWidget>(), screen);
        QCOMPARE(screen->feedbackEdit()->toPlainText(), draft);
    }
}

QTEST_MAIN(TestFeedbackWidget)
#include "tst_feedbackwidget.moc"
