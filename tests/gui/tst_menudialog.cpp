#include "centralwidget.h"
#include "confirmdialog.h"
#include "holdmenudialog.h"
#include "holdmenulistwidget.h"
#include "menudelegate.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "settings.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestMenuDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void menuGeometry_data();
    void menuGeometry();
    void holdMenuOpensTowardsTheMiddle_data();
    void holdMenuOpensTowardsTheMiddle();
    void sortMarksTheTappedEntry();
    void confirmResult_data();
    void confirmResult();

private:
    CentralWidget *m_screen = nullptr;
};

void TestMenuDialog::init()
{
    m_screen = new CentralWidget;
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

    QTest::newRow("short titles use the minimum width") << QStringList{"Exit", "About"} << false << 200 << 90;
    QTest::newRow("a long title widens the menu")
        << QStringList{"Exit", "A rather long menu title here"} << false << -1 << 90;
    QTest::newRow("an icon adds its width") << QStringList{"Add a rather long entry"} << true << -1 << 50;
    QTest::newRow("never wider than the screen")
        << QStringList{"An extremely long title that can never fit on a small screen at all"} << false << 480
        << 50;
    QTest::newRow("never higher than the screen")
        << QStringList(8, QStringLiteral("Entry")) << false << 200 << 300;
}

void TestMenuDialog::menuGeometry()
{
    QFETCH(QStringList, titles);
    QFETCH(bool, withIcon);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);

    auto *list = new MenuListWidget(m_screen, 0, 1);
    for (const QString &title : titles)
        list->addEntry(MenuListWidget::Exit, title,
                       withIcon ? QStringLiteral(":/images/icons/ajouter.png") : QString());
    m_screen->menuDialog()->setMenuList(list);

    if (expectedWidth < 0) {
        QString longest;
        for (const QString &title : titles)
            longest = title.size() > longest.size() ? title : longest;
        expectedWidth =
            (withIcon ? 30 : 0) + 30 + QFontMetrics(list->menuDelegate()->font()).horizontalAdvance(longest);
        QVERIFY(expectedWidth > 200);
    }
    const QRect geometry = m_screen->menuDialog()->preferredGeometry();
    QCOMPARE(geometry.size(), QSize(expectedWidth, expectedHeight));
    QCOMPARE(geometry.topLeft(), QPoint(0, 300 + 50 - expectedHeight));
}

void TestMenuDialog::holdMenuOpensTowardsTheMiddle_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QPoint>("finger");
    QTest::addColumn<QPoint>("topLeft");

    // Three entries make 200 x 130, six 200 x 250, on a 480 x 300 screen.
    QTest::newRow("upper left") << 3 << QPoint(40, 30) << QPoint(40, 30);
    QTest::newRow("upper right") << 3 << QPoint(400, 30) << QPoint(200, 30);
    QTest::newRow("lower left") << 3 << QPoint(40, 250) << QPoint(40, 120);
    QTest::newRow("lower right") << 3 << QPoint(470, 290) << QPoint(270, 160);
    QTest::newRow("moved back inside") << 6 << QPoint(40, 120) << QPoint(40, 50);
}

void TestMenuDialog::holdMenuOpensTowardsTheMiddle()
{
    QFETCH(int, entries);
    QFETCH(QPoint, finger);
    QFETCH(QPoint, topLeft);
    auto *dialog = new HoldMenuDialog(m_screen);
    auto *list = new MenuListWidget(m_screen, 0, 2);
    for (int i = 0; i < entries; ++i)
        list->addEntry(MenuListWidget::LatestNews, QStringLiteral("News"));
    dialog->setMenuList(list);
    dialog->setQuote(0, finger);
    QCOMPARE(dialog->preferredGeometry(), QRect(topLeft, QSize(200, entries * 40 + 10)));
}

void TestMenuDialog::sortMarksTheTappedEntry()
{
    Settings::instance()->setSortAttribute(4, 1);
    auto *list = new MenuListWidget(m_screen, 4, 8);
    list->addEntry(MenuListWidget::SortSymbol, QStringLiteral("Sort by symbol"));
    list->addEntry(MenuListWidget::SortName, QStringLiteral("Sort by name"));
    list->addEntry(MenuListWidget::SortLastChange, QStringLiteral("Sort by last change"));
    list->addDefaultEntries();
    list->markSortEntries();
    m_screen->menuDialog()->setMenuList(list);
    QVERIFY(list->entry(0)->marked());
    QVERIFY(!list->entry(1)->marked());

    list->resize(300, 240);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(50, 100)); // the third entry
    QTRY_VERIFY(list->entry(2)->marked());
    QVERIFY(!list->entry(0)->marked());
    QVERIFY(!list->entry(1)->marked());
    QVERIFY(!list->entry(3)->marked());
    QCOMPARE(Settings::instance()->getSortAttribute(4), 3);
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
    m_screen->show();
    QTimer::singleShot(0, this, [&] {
        ConfirmDialog *dialog = m_screen->confirmDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->text(), QStringLiteral("Really?"));
        QCOMPARE(dialog->width(), 360);
        QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(m_screen->confirm(QStringLiteral("Really?")), result);
}

QTEST_MAIN(TestMenuDialog)
#include "tst_menudialog.moc"
