// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demoserver.h"
#include "guicontroller.h"
#include "inerttextbrowser.h"
#include "mainwidget.h"
#include "screensclient.h"
#include "settings.h"
#include "versionmessagewidget.h"
#include "viewdispatcher.h"
#include "xdisplay.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

// Records what the desktop services were asked to open instead of starting a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Every URL handed to the recorder, in the order received; links() clears it before each tap.
    QList<QUrl> urls;

public Q_SLOTS:
    // Called by name through QDesktopServices, which looks the slot up by the string given to
    // setUrlHandler.
    void open(const QUrl &url) { urls.append(url); }
};

// Shows the version message screen in the running client and checks its buttons and links. One
// test also runs the built client as its own process to see the kill-switch Exit end it cleanly.
class TestVersionMessageWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void buttons_data();
    void buttons();
    void okShowsTheQuotes();
    void links_data();
    void links();
    void exitSavesAndEndsWithZero();

private:
    std::unique_ptr<DemoServer> m_server;
    UrlRecorder m_recorder;
};

void TestVersionMessageWidget::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    QVERIFY(ScreensClient::start(m_server.get()));
    // Routes the six schemes the links use to the recorder, so no browser starts; a link the
    // screen refuses to open leaves the list empty.
    for (const char *scheme : {"http", "https", "file", "mailto", "javascript", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
}

void TestVersionMessageWidget::cleanupTestCase()
{
    // Removes the handlers again so they do not outlive the test object that receives the calls.
    for (const char *scheme : {"http", "https", "file", "mailto", "javascript", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestVersionMessageWidget::buttons_data()
{
    QTest::addColumn<bool>("kill");
    QTest::newRow("message") << false;
    QTest::newRow("kill switch") << true;
}

void TestVersionMessageWidget::buttons()
{
    QFETCH(bool, kill);
    GUIController::instance()->showVersionMessageWidget(QStringLiteral("A new version is available."), kill);
    auto *screen = ScreensClient::current<VersionMessageWidget>();
    QVERIFY(screen);
    QCOMPARE(ScreensClient::dispatcher()->currentWidgetType(), VERSION_MESSAGE_WIDGET);
    // A kill switch leaves no way back into the app, so only Exit is shown.
    QCOMPARE(screen->okButton()->isVisible(), !kill);
    QVERIFY(screen->exitButton()->isVisible());
    QCOMPARE(screen->exitButton()->text(), QStringLiteral("Exit"));
    QCOMPARE(screen->textBrowser()->toPlainText(), QStringLiteral("A new version is available."));
    // Full screen: the message covers the whole window.
    QCOMPARE(screen->size(), ScreensClient::dispatcher()->mainWidget()->size());
}

void TestVersionMessageWidget::okShowsTheQuotes()
{
    // Indices is shown first, yet OK must lead to the quotes screen and record Quotes as the last
    // tab rather than return to Indices.
    GUIController::instance()->showWidget(Tab::Indices);
    GUIController::instance()->showVersionMessageWidget(QStringLiteral("Hello"), false);
    auto *screen = ScreensClient::current<VersionMessageWidget>();
    QVERIFY(screen);
    QTest::mouseClick(screen->okButton(), Qt::LeftButton);
    QCOMPARE(ScreensClient::dispatcher()->currentWidgetType(), QUOTE_WIDGET);
    QCOMPARE(Settings::instance()->getLastTab(), Tab::Quotes);
}

void TestVersionMessageWidget::links_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("anchorText");
    QTest::addColumn<bool>("opened");
    // The [url] markup appears in both forms, bare and named. anchorText is the text searched for
    // in the shown document to find where to tap. opened says whether the tap reaches the URL
    // handlers, which the rows expect only for http and https.
    QTest::newRow("bare url") << "Get it at [url]http://127.0.0.1:18080/[/url]."
                              << "http://127.0.0.1:18080/"
                              << "127.0.0.1" << true;
    QTest::newRow("named https") << "From [url=https://example.ch/get]the site[/url]"
                                 << "https://example.ch/get"
                                 << "the site" << true;
    QTest::newRow("local file") << "See [url=file:///etc/passwd]details[/url]"
                                << "file:///etc/passwd"
                                << "details" << false;
    QTest::newRow("script") << "See [url=javascript:alert(1)]details[/url]"
                            << "javascript:alert(1)"
                            << "details" << false;
    QTest::newRow("mail") << "Please [url=mailto:help@example.ch]write[/url]"
                          << "mailto:help@example.ch"
                          << "write" << false;
}

void TestVersionMessageWidget::links()
{
    QFETCH(QString, message);
    QFETCH(QString, href);
    QFETCH(QString, anchorText);
    QFETCH(bool, opened);
    GUIController::instance()->showVersionMessageWidget(message, true);
    auto *screen = ScreensClient::current<VersionMessageWidget>();
    QVERIFY(screen);
    InertTextBrowser *browser = screen->textBrowser();
    // Every link stays in the HTML with its escaped href, even those the tap must not open, so the
    // refusal happens at the tap.
    QVERIFY2(browser->toHtml().contains(QStringLiteral("href=\"") + href.toHtmlEscaped()),
             qPrintable(browser->toHtml()));

    m_recorder.urls.clear();
    // A tap in the middle of the link's text.
    const QTextCursor found = browser->document()->find(anchorText);
    QVERIFY(!found.isNull());
    QTextCursor middle(browser->document());
    // Takes the midpoint of the found text, so a match from 10 to 18 gives position 14. cursorRect
    // returns viewport coordinates, which is where the click is sent.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    const QPoint position = browser->cursorRect(middle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, position);
    QCOMPARE(m_recorder.urls.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_recorder.urls.first(), QUrl(href));
    // Following or refusing a link must leave this screen in place.
    QCOMPARE(ScreensClient::currentScreen(), screen);
}

void TestVersionMessageWidget::exitSavesAndEndsWithZero()
{
    // Empty when the client executable is absent, in which case the test is skipped rather than
    // failed.
    const QString binary = XDisplay::clientBinary();
    if (binary.isEmpty())
        QSKIP("the calvento executable is not built");
    // A kill-switch message for this version.
    {
        QFile file(QDir(m_server->dataPath()).filePath(QStringLiteral("zivod_check.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The header names the columns, and the row for 2.1.3 sets killSwitch to 1. The file is
        // closed at the end of the block, before the client starts.
        file.write("version|message_fr|message_de|message_en|killSwitch\n"
                   "2.1.3|Quittez.|Beenden.|This version must not be used any more.|1\n");
    }

    // A profile of its own that already has a device id, so that the client asks for the version message.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString iniPath = XDisplay::clientSettingsPath(home.path());
    {
        // The INI is written and synced inside its own block, so it is complete on disk before the
        // client reads it; the server adds its own entries through configure.
        QSettings ini(iniPath, QSettings::IniFormat);
        m_server->configure(ini);
        ini.setValue(QStringLiteral("General/mobileId"), QStringLiteral("123456789012345"));
        ini.sync();
    }
    // The sort key must be absent at the start, so finding it at the end shows the client wrote
    // its settings while exiting.
    QVERIFY(
        !QSettings(iniPath, QSettings::IniFormat).contains(QStringLiteral("Sorting/quotesSortAttribute")));

    // A private X display of the phone's size.
    XDisplay display;
    if (!display.isValid())
        QSKIP(qPrintable(display.errorString()));

    QProcess client;
    client.setProcessEnvironment(display.clientEnvironment(home.path()));
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(binary, {});
    QVERIFY(client.waitForStarted());

    // The message covers the whole window and only Exit is left on its bottom row; the window has no window
    // manager to move it, so it sits at the top-left corner. Taps elsewhere before the message arrives land
    // on the status bar's text, which does nothing.
    for (int attempt = 0; attempt < 60 && client.state() != QProcess::NotRunning; ++attempt) {
        // At most 60 rounds of one click at (400, 470) followed by a wait of up to 500 ms, about
        // 30 seconds in all; the loop ends as soon as the process is gone.
        display.click(400, 470);
        client.waitForFinished(500);
    }
    // Recorded before any kill, so a client that had to be killed still fails the check below.
    const bool finished = client.state() == QProcess::NotRunning;
    if (!finished) {
        client.kill();
        client.waitForFinished();
    }
    QVERIFY2(finished, "the client did not end through its Exit button");
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
    // Everything was saved on the way out.
    QSettings saved(iniPath, QSettings::IniFormat);
    QVERIFY(saved.contains(QStringLiteral("Sorting/quotesSortAttribute")));
    // The device id given at the start survives the save.
    QCOMPARE(saved.value(QStringLiteral("General/mobileId")).toString(), QStringLiteral("123456789012345"));
}

QTEST_MAIN(TestVersionMessageWidget)
#include "tst_versionmessagewidget.moc"
