// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centralwidget.h"
#include "confirmdialog.h"
#include "cvwidget.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "holdmenudialog.h"
#include "holdmenulistwidget.h"
#include "menudelegate.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "quotechartwidget.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "settings.h"
#include "viewdispatcher.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// Covers how menu and hold-menu dialogs size and place themselves, how a sort entry is marked, and
// how the confirm dialog reports its result.
class TestMenuDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void menuGeometry_data();
    void menuGeometry();
    void holdMenuOpensTowardsTheMiddle_data();
    void holdMenuOpensTowardsTheMiddle();
    void sortMarksTheTappedEntry();
    void confirmResult_data();
    void confirmResult();
    void keptInside_data();
    void keptInside();
    // Last: it shows the real frame, whose tab bar the other cases do not count on.
    void menusStayInsideTheWindow_data();
    void menusStayInsideTheWindow();

private:
    // A fresh 480 x 300 screen is made before each case and deleted after it, so widgets parented
    // to it never carry over between cases.
    CentralWidget *m_screen = nullptr;
    // A single demo server serves the whole run, because the last case loads real quotes from it.
    std::unique_ptr<DemoServer> m_bank;
    // Started lazily by the last case and kept across its rows.
    ScreensFixture m_fixture;
};

void TestMenuDialog::initTestCase()
{
    m_bank = std::make_unique<DemoServer>();
    // Without a running server the quote list would never fill, so the run stops here and reports
    // the server's error.
    QVERIFY2(m_bank->isRunning(), qPrintable(m_bank->errorString()));
    ScreensFixture::configure(*m_bank);
}

void TestMenuDialog::init()
{
    m_screen = new CentralWidget;
    // Every size and position expected by the geometry cases is derived from this 480 x 300 area.
    m_screen->resize(480, 300);
}

void TestMenuDialog::cleanup()
{
    delete m_screen;
}

void TestMenuDialog::menuGeometry_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<int>("expectedWidth"); // -1: the delegate's preferred width
    QTest::addColumn<int>("expectedHeight");

    // Two entries give 2 * 40 + 10 = 90 in height, and short titles stay at the 200 minimum width.
    QTest::newRow("short titles use the minimum width") << QStringList{"Exit", "About"} << false << 200 << 90;
    QTest::newRow("a long title widens the menu")
        << QStringList{"Exit", "A rather long menu title here"} << false << -1 << 90;
    // One entry gives 1 * 40 + 10 = 50 in height.
    QTest::newRow("an icon adds its width") << QStringList{"Add a rather long entry"} << true << -1 << 50;
    // The delegate would want more than 480, so the width is clamped to the screen.
    QTest::newRow("never wider than the screen")
        << QStringList{"An extremely long title that can never fit on a small screen at all"} << false << 480
        << 50;
    // Eight entries would need 8 * 40 + 10 = 330, so the height is clamped to the 300 of the
    // screen.
    QTest::newRow("never higher than the screen")
        << QStringList(8, QStringLiteral("Entry")) << false << 200 << 300;
}

void TestMenuDialog::menuGeometry()
{
    QFETCH(QStringList, titles);
    QFETCH(bool, withIcon);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);

    auto *list = new MenuListWidget(m_screen);
    for (const QString &title : titles)
        list->addEntry(MenuListWidget::Exit, title,
                       withIcon ? QStringLiteral(":/images/icons/ajouter.png") : QString());
    m_screen->menuDialog()->setMenuList(list);

    // For rows marked -1, the expected width is computed from the delegate's font, which keeps the
    // check independent of the fonts installed.
    if (expectedWidth < 0) {
        QString longest;
        for (const QString &title : titles)
            longest = title.size() > longest.size() ? title : longest;
        // 30 of padding plus the advance of the longest title, plus another 30 when entries carry
        // an icon.
        expectedWidth =
            (withIcon ? 30 : 0) + 30 + QFontMetrics(list->menuDelegate()->font()).horizontalAdvance(longest);
        // Guards the row's purpose: a title that still fit in 200 would only test the minimum
        // width again.
        QVERIFY(expectedWidth > 200);
    }
    const QRect geometry = m_screen->menuDialog()->preferredGeometry();
    QCOMPARE(geometry.size(), QSize(expectedWidth, expectedHeight));
    // The menu sits at the left, with its bottom edge at 300 + 50: two entries put the top at 350
    // - 90 = 260, eight clamped entries at 350 - 300 = 50.
    QCOMPARE(geometry.topLeft(), QPoint(0, 300 + 50 - expectedHeight));
}

void TestMenuDialog::holdMenuOpensTowardsTheMiddle_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QPoint>("finger");
    QTest::addColumn<QPoint>("topLeft");

    // Three entries make 200 x 130, six 200 x 250, on a 480 x 300 screen.
    QTest::newRow("upper left") << 3 << QPoint(40, 30) << QPoint(40, 30);
    // 400 + 200 would pass 480, so the menu opens to the left of the finger: 400 - 200 = 200.
    QTest::newRow("upper right") << 3 << QPoint(400, 30) << QPoint(200, 30);
    // 250 + 130 would pass 300, so the menu opens above the finger: 250 - 130 = 120.
    QTest::newRow("lower left") << 3 << QPoint(40, 250) << QPoint(40, 120);
    // Both sides flip: x = 470 - 200 = 270 and y = 290 - 130 = 160.
    QTest::newRow("lower right") << 3 << QPoint(470, 290) << QPoint(270, 160);
    // Six entries are 250 high, which fits neither below (120 + 250 > 300) nor above (120 - 250 <
    // 0), so the menu is shifted to 300 - 250 = 50.
    QTest::newRow("moved back inside") << 6 << QPoint(40, 120) << QPoint(40, 50);
}

void TestMenuDialog::holdMenuOpensTowardsTheMiddle()
{
    QFETCH(int, entries);
    QFETCH(QPoint, finger);
    QFETCH(QPoint, topLeft);
    auto *dialog = new HoldMenuDialog(m_screen);
    auto *list = new MenuListWidget(m_screen);
    for (int i = 0; i < entries; ++i)
        list->addEntry(MenuListWidget::LatestNews, QStringLiteral("News"));
    dialog->setMenuList(list);
    // The finger position given here is what the preferred geometry is placed around.
    dialog->setQuote(0, finger);
    // Width stays at the 200 minimum, and height is 40 per entry plus 10.
    QCOMPARE(dialog->preferredGeometry(), QRect(topLeft, QSize(200, entries * 40 + 10)));
}

void TestMenuDialog::sortMarksTheTappedEntry()
{
    // The stored sort attribute decides which sort entry is marked first, so the first entry must
    // start marked.
    Settings::instance()->setSortAttribute(Tab::Indices, SortAttribute::Symbol);
    auto *list = new MenuListWidget(m_screen, Tab::Indices);
    list->addEntry(MenuListWidget::SortSymbol, QStringLiteral("Sort by symbol"));
    list->addEntry(MenuListWidget::SortName, QStringLiteral("Sort by name"));
    list->addEntry(MenuListWidget::SortLastChange, QStringLiteral("Sort by last change"));
    list->addDefaultEntries();
    // Marking has to be applied before the menu is shown, or no entry would start marked.
    list->markSortEntries();
    m_screen->menuDialog()->setMenuList(list);
    QVERIFY(list->entry(0)->marked());
    QVERIFY(!list->entry(1)->marked());

    list->resize(300, 240);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(50, 100)); // the third entry
    // QTRY allows the tap to be handled asynchronously and keeps polling until the mark moves.
    QTRY_VERIFY(list->entry(2)->marked());
    QVERIFY(!list->entry(0)->marked());
    QVERIFY(!list->entry(1)->marked());
    // The default entries added after the sort entries are never marked.
    QVERIFY(!list->entry(3)->marked());
    // The tap on the third sort entry is expected to store ChangePercent as the tab's attribute.
    QCOMPARE(Settings::instance()->getSortAttribute(Tab::Indices), SortAttribute::ChangePercent);
}

void TestMenuDialog::confirmResult_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("result");
    QTest::newRow("ok") << "OkButton" << true;
    QTest::newRow("cancel") << "CancelButton" << false;
}

void TestMenuDialog::confirmResult()
{
    QFETCH(QString, button);
    QFETCH(bool, result);
    // The confirm dialog has to appear over a visible screen, so the screen is shown before
    // confirm is called.
    m_screen->show();
    // confirm blocks until the dialog is closed, so the clicks are queued for the event loop that
    // runs while it waits; the references captured here stay valid because confirm has not
    // returned yet.
    QTimer::singleShot(0, this, [&] {
        ConfirmDialog *dialog = m_screen->confirmDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->text(), QStringLiteral("Really?"));
        QCOMPARE(dialog->width(), 360);
        // The buttons are found by object name, which is exactly what the data rows supply.
        QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(m_screen->confirm(QStringLiteral("Really?")), result);
}

void TestMenuDialog::keptInside_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("kept");

    // In an 800 x 480 window.
    QTest::newRow("inside stays") << QRect(10, 20, 200, 130) << QRect(10, 20, 200, 130);
    // 200 + 330 = 530 passes 480, so the rectangle moves up to 480 - 330 = 150.
    QTest::newRow("below the bottom moves up") << QRect(0, 200, 200, 330) << QRect(0, 150, 200, 330);
    // 700 + 200 = 900 passes 800, so it moves left to 800 - 200 = 600.
    QTest::newRow("right of the edge moves left") << QRect(700, 0, 200, 90) << QRect(600, 0, 200, 90);
    // Negative coordinates are clamped to 0 on both axes.
    QTest::newRow("above the top moves down") << QRect(-20, -30, 200, 90) << QRect(0, 0, 200, 90);
    // 530 cannot fit into 480 at all, so the rectangle is pinned to the top and cut to the
    // window's height.
    QTest::newRow("taller than the window is shortened") << QRect(0, -40, 200, 530) << QRect(0, 0, 200, 480);
}

void TestMenuDialog::keptInside()
{
    QFETCH(QRect, geometry);
    QFETCH(QRect, kept);
    QCOMPARE(MenuDialog::keptInside(geometry, QSize(800, 480)), kept);
}

void TestMenuDialog::menusStayInsideTheWindow_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("tabBar");

    // 4 menus times 2 window sizes times tab bar shown or hidden gives 16 rows.
    for (const char *menu : {"screen menu", "chart menu", "row menu upper left", "row menu lower right"}) {
        for (const QSize &window : {QSize(800, 480), QSize(480, 800)}) {
            for (const bool tabBar : {true, false}) {
                QTest::addRow("%s, %dx%d, tab bar %s", menu, window.width(), window.height(),
                              tabBar ? "shown" : "hidden")
                    << QString::fromLatin1(menu) << window << tabBar;
            }
        }
    }
}

void TestMenuDialog::menusStayInsideTheWindow()
{
    QFETCH(QString, menu);
    QFETCH(QSize, window);
    QFETCH(bool, tabBar);

    // The real frame is started only once, on the first row's window size; later rows just resize
    // it.
    if (!m_fixture.dispatcher())
        m_fixture.start(window);
    m_fixture.resize(window);
    GUIController *controller = GUIController::instance();
    controller->showWidget(Tab::Quotes);
    auto *quotes = m_fixture.current<QuoteWidget>();
    QVERIFY(quotes);
    // Enabling the refresh button marks the end of loading quotes from the demo server, which can
    // take up to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(quotes->refreshButton()->isEnabled(), 15000);
    // Row 1 is used for the chart and the hold menu, and the menus are required to have at least
    // three entries.
    QVERIFY(quotes->listWidget()->rowCount() >= 3);
    // Toggle only when needed, since the tab-bar state carries over from the previous row.
    if (controller->isTabMenuShown() != tabBar)
        controller->toggleTabMenu();
    QCOMPARE(controller->isTabMenuShown(), tabBar);

    MenuDialog *dialog = nullptr;
    if (menu == QLatin1String("screen menu")) {
        quotes->handleMenuButton();
        dialog = quotes->menuDialog();
    } else if (menu == QLatin1String("chart menu")) {
        // The chart replaces the quote screen, so it is fetched from the fixture again.
        controller->showQuoteChartWidget(ListId::Quotes, 1);
        auto *chart = m_fixture.current<QuoteChartWidget>();
        QVERIFY(chart);
        chart->handleMenuButton();
        dialog = chart->menuDialog();
    } else {
        QuoteListWidget *list = quotes->listWidget();
        // Each finger sits 10 pixels in from the list's upper-left or lower-right corner, so the
        // menu must open towards the middle.
        const QPoint finger = menu.endsWith(QLatin1String("left"))
                                  ? QPoint(10, 10)
                                  : QPoint(list->width() - 10, list->height() - 10);
        list->handleHold(1, finger);
        dialog = list->holdMenu();
    }
    QVERIFY(dialog && dialog->isVisible());
    MenuListWidget *entries = dialog->menuList();
    QVERIFY(entries->rowCount() >= 3);

    const QWidget *mainWindow = m_fixture.dispatcher()->mainWindow();
    // Both rectangles are in global coordinates, so the dialog, a separate window, and the list
    // inside it can be compared with the main window.
    const QRect inside(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size());
    const QRect shown(entries->mapToGlobal(QPoint(0, 0)), entries->size());
    // The failure message gives the dialog's position relative to the window, plus both sizes.
    QVERIFY2(inside.contains(dialog->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                                 .arg(dialog->x() - inside.x())
                                                                 .arg(dialog->y() - inside.y())
                                                                 .arg(dialog->width())
                                                                 .arg(dialog->height())
                                                                 .arg(inside.width())
                                                                 .arg(inside.height())));
    // Checked beyond the frame as well, since the list has to be inside the window too.
    QVERIFY(inside.contains(shown));
    // Every entry can be brought into the part shown: a shortened menu scrolls to its last one.
    QVERIFY(entries->rowCount() * entries->rowHeight() - entries->maxOffset() <= entries->height());

    // Closing the dialog and leaving the chart puts the quote screen back as current for the next
    // row.
    dialog->close();
    if (menu == QLatin1String("chart menu"))
        controller->goBack();
}

QTEST_MAIN(TestMenuDialog)
#include "tst_menudialog.moc"
