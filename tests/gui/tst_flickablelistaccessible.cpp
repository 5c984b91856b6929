// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flickablelistwidget.h"
#include "iitemdelegate.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

namespace {

// A delegate that paints nothing and gives every row a height of 40 pixels. Row text, the marked
// row and the row kinds come from the three public fields, which the tests set directly.
class NamedRows final : public IItemDelegate
{
public:
    void paint(QPainter *, const QRect &, uint, const QStyle::State &) override {}
    int rowHeight() const override { return 40; }
    // The qsizetype size is narrowed to the int the interface returns.
    int count() const override { return int(names.size()); }
    // value() returns an empty string for an index past the end instead of asserting.
    QString accessibleText(uint index) const override { return names.value(int(index)); }
    bool isMarked(uint index) const override { return int(index) == marked; }
    // Rows without an entry in kinds are plain items.
    RowKind rowKind(uint index) const override { return kinds.value(int(index), RowKind::Item); }

    QStringList names;
    int marked = -1;
    QHash<int, RowKind> kinds;
};

// Names itself while it is built, as the screens' lists do, so that Qt makes an interface for it before the
// subclass exists and another one once it does.
class SelfNamingList : public FlickableListWidget
{
    Q_OBJECT

public:
    SelfNamingList() { setAccessibleName(QStringLiteral("Indices")); }
};

// Adds one more level of derivation above the constructor that sets the name.
class SubclassedList final : public SelfNamingList
{
    Q_OBJECT
};

} // namespace

// A painted list as a screen reader reads it: its rows as named children with stable identities, their
// states and actions, and a new answer as a change of the same rows.
class TestFlickableListAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rowsAreNamedChildren();
    void rolesFollowTheList_data();
    void rolesFollowTheList();
    void statesAndActions();
    void newRowsChangeTheListInPlace();
    void aListNamedWhileBuiltEndsCleanly();
    void titlesAndBlanksAreNoEntries();
    void keysPassOverBlanks_data();
    void keysPassOverBlanks();

private:
    // Queried anew on each call, so tests can compare the result with earlier ones to check that
    // identities hold.
    QAccessibleInterface *list() const { return QAccessible::queryAccessibleInterface(m_list); }

    NamedRows m_rows;
    // Created in init and deleted in cleanup, so every test gets a fresh list of 30 rows.
    FlickableListWidget *m_list = nullptr;
};

void TestFlickableListAccessible::init()
{
    // m_rows outlives each list. All three of its fields are reset here, so no test sees another
    // test's names, mark or kinds.
    m_rows.names.clear();
    for (int i = 0; i < 30; ++i)
        m_rows.names << QStringLiteral("Row %1").arg(i);
    m_rows.marked = -1;
    m_rows.kinds.clear();
    m_list = new FlickableListWidget;
    m_list->setAccessibleName(QStringLiteral("Quotes"));
    m_list->setDelegate(&m_rows);
    // At 200 by 200 pixels with 40-pixel rows, five rows are visible at once.
    m_list->resize(200, 200);
    m_list->show();
    // Waiting for exposure puts in place the geometry that rect() and childAt() rely on.
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
}

void TestFlickableListAccessible::cleanup()
{
    // Deleting nullptr does nothing, so tests that delete the list themselves and null m_list
    // still clean up.
    delete m_list;
}

void TestFlickableListAccessible::rowsAreNamedChildren()
{
    QAccessibleInterface *iface = list();
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::List);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Quotes"));
    // One child for each delegate row, which makes 30 from init.
    QCOMPARE(iface->childCount(), 30);

    QAccessibleInterface *row = iface->child(12);
    QVERIFY(row);
    QCOMPARE(row->role(), QAccessible::ListItem);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Row 12"));
    QCOMPARE(row->parent(), iface);
    QCOMPARE(iface->indexOfChild(row), 12);
    // The same row is the same object for as long as it exists.
    QCOMPARE(iface->child(12), row);
    QCOMPARE(QAccessible::uniqueId(iface->child(12)), QAccessible::uniqueId(row));
    // Index 30 is one past the end and yields nothing.
    QVERIFY(!iface->child(30));

    // Rows sit where they are painted, in screen coordinates.
    m_list->setScrollOffset(QPoint(0, 100));
    // Row 12 starts at 12 × 40 = 480 in the content. Scrolled by 100, it is painted at y 380, 200
    // pixels wide and 40 high.
    QCOMPARE(row->rect(), QRect(m_list->mapToGlobal(QPoint(0, 12 * 40 - 100)), QSize(200, 40)));
    // y 85 plus the offset of 100 gives content y 185, and 185 / 40 gives row 4.
    const QPoint inThird = m_list->mapToGlobal(QPoint(10, 2 * 40 + 5));
    QCOMPARE(iface->childAt(inThird.x(), inThird.y()), iface->child(4));

    // A loading list has no rows to read yet.
    m_list->setLoading();
    QCOMPARE(iface->childCount(), 0);
}

void TestFlickableListAccessible::rolesFollowTheList_data()
{
    QTest::addColumn<QAccessible::Role>("listRole");
    QTest::addColumn<QAccessible::Role>("rowRole");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("checked");

    // Tab bars and choice lists report their marked row as selected, and menus report it as
    // checked.
    QTest::newRow("tab bar") << QAccessible::PageTabList << QAccessible::PageTab << true << false;
    QTest::newRow("menu") << QAccessible::PopupMenu << QAccessible::MenuItem << false << true;
    QTest::newRow("choice") << QAccessible::List << QAccessible::ListItem << true << false;
}

void TestFlickableListAccessible::rolesFollowTheList()
{
    QFETCH(QAccessible::Role, listRole);
    QFETCH(QAccessible::Role, rowRole);
    QFETCH(bool, selected);
    QFETCH(bool, checked);
    m_list->setAccessibleRoles(listRole, rowRole);
    // Row 2 is marked, so row 1 must carry neither state.
    m_rows.marked = 2;

    QAccessibleInterface *iface = list();
    QCOMPARE(iface->role(), listRole);
    QCOMPARE(iface->child(2)->role(), rowRole);
    QCOMPARE(bool(iface->child(2)->state().selected), selected);
    QCOMPARE(bool(iface->child(2)->state().checked), checked);
    QVERIFY(!iface->child(1)->state().selected);
    QVERIFY(!iface->child(1)->state().checked);
}

void TestFlickableListAccessible::statesAndActions()
{
    QSignalSpy clicked(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked));
    QSignalSpy held(m_list, &FlickableListWidget::holdedClick);
    QAccessibleInterface *iface = list();
    QAccessibleInterface *row = iface->child(7);
    // Rows 0 to 4 fit in the 200 pixels. Row 7 starts at 280, so it is offscreen, while row 1 is
    // not.
    QVERIFY(row->state().offscreen);
    QVERIFY(!iface->child(1)->state().offscreen);

    QAccessibleActionInterface *actions = row->actionInterface();
    QVERIFY(actions);
    // While holding is disabled, press is the only action a row offers.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    // simpleClicked carries the row's index, 7.
    QCOMPARE(clicked.first().first().toUInt(), 7u);

    m_list->setHoldEnabled(true);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // With an offset of 200, row 7 lies at y 80 to 120. The held signal still carries its index,
    // 7.
    m_list->setScrollOffset(QPoint(0, 200));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    QCOMPARE(held.count(), 1);
    QCOMPARE(held.first().first().toUInt(), 7u);

    // The keyboard's row is the focused and selected child.
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list));
    m_list->setFocus();
    // Home goes to row 0, and Down then moves to row 1.
    QTest::keyClick(m_list, Qt::Key_Home);
    QTest::keyClick(m_list, Qt::Key_Down);
    QCOMPARE(iface->focusChild(), iface->child(1));
    QVERIFY(iface->child(1)->state().focused);
    QVERIFY(iface->child(1)->state().selected);
    QVERIFY(!iface->child(0)->state().focused);
}

void TestFlickableListAccessible::newRowsChangeTheListInPlace()
{
    QAccessibleInterface *iface = list();
    const QAccessible::Id listId = QAccessible::uniqueId(iface);
    QAccessibleInterface *kept = iface->child(3);
    // Row 25's id is kept because that row lies beyond the 20 rows that remain.
    const QAccessible::Id dropped = QAccessible::uniqueId(iface->child(25));
    QCOMPARE(kept->text(QAccessible::Name), QStringLiteral("Row 3"));

    // New prices for the rows, and a shorter list: the same list and the same rows, renamed; only the rows
    // past the new end are gone.
    m_rows.names = m_rows.names.mid(0, 20);
    m_rows.names[3] = QStringLiteral("Row 3, 12.50");
    // The existing list interface and the row interfaces still in range are reused. Rows from
    // index 20 upward are dropped.
    m_list->updateList();
    QCOMPARE(QAccessible::queryAccessibleInterface(m_list), iface);
    QCOMPARE(QAccessible::uniqueId(iface), listId);
    QCOMPARE(iface->childCount(), 20);
    QCOMPARE(iface->child(3), kept);
    QCOMPARE(kept->text(QAccessible::Name), QStringLiteral("Row 3, 12.50"));
    QVERIFY(!QAccessible::accessibleInterface(dropped));

    // Rows outlive nothing: with the list gone they are invalid, not dangling.
    const QAccessible::Id keptId = QAccessible::uniqueId(kept);
    delete m_list;
    m_list = nullptr;
    // Either the id is no longer registered or its interface reports itself invalid; both outcomes
    // pass.
    QVERIFY(!QAccessible::accessibleInterface(keptId) ||
            !QAccessible::accessibleInterface(keptId)->isValid());
}

void TestFlickableListAccessible::aListNamedWhileBuiltEndsCleanly()
{
    // This test uses its own list instead of m_list and deletes that list itself, while cleanup
    // still deletes m_list.
    auto *subclassed = new SubclassedList;
    // m_rows still holds the 30 names from init.
    subclassed->setDelegate(&m_rows);
    subclassed->resize(200, 200);
    subclassed->show();
    QVERIFY(QTest::qWaitForWindowExposed(subclassed));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(subclassed);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Indices"));
    QCOMPARE(iface->child(3)->text(QAccessible::Name), QStringLiteral("Row 3"));
    // The interface made during construction must not reach into the list once it is only a QWidget
    // (the sanitizer run reports that access).
    delete subclassed;
}

void TestFlickableListAccessible::titlesAndBlanksAreNoEntries()
{
    using Kind = IItemDelegate::RowKind;
    // Row 0 becomes a heading, row 3 a spacer with an empty name, row 4 static text, and the rest
    // stay items.
    m_rows.kinds = {{0, Kind::Heading}, {3, Kind::Spacer}, {4, Kind::Text}};
    m_rows.names[3].clear();
    // Row 0 is marked, yet as a heading it must still report itself as not selected.
    m_rows.marked = 0;
    m_list->setHoldEnabled(true);
    QSignalSpy clicked(m_list, qOverload<uint>(&FlickableListWidget::simpleClicked));
    QSignalSpy held(m_list, &FlickableListWidget::holdedClick);
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list));
    m_list->setFocus();
    // Home lands on the heading at row 0. The keyboard may stop on a heading, unlike on a spacer.
    QTest::keyClick(m_list, Qt::Key_Home);

    QAccessibleInterface *iface = list();
    QAccessibleInterface *heading = iface->child(0);
    QCOMPARE(heading->role(), QAccessible::Heading);
    QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Row 0"));
    // Read where the keyboard stops, but neither chosen nor pressed.
    QVERIFY(heading->state().focusable);
    QVERIFY(heading->state().focused);
    QVERIFY(!heading->state().selectable);
    QVERIFY(!heading->state().selected);
    QVERIFY(!heading->actionInterface());
    QCOMPARE(iface->child(4)->role(), QAccessible::StaticText);
    QVERIFY(!iface->child(4)->actionInterface());
    QVERIFY(!iface->child(4)->state().selectable);
    QAccessibleInterface *blank = iface->child(3);
    QCOMPARE(blank->role(), QAccessible::Separator);
    QVERIFY(!blank->state().focusable);
    QVERIFY(!blank->actionInterface());
    QCOMPARE(iface->child(1)->role(), QAccessible::ListItem);
    QVERIFY(iface->child(1)->actionInterface());

    // Enter and the menu key do nothing on a title; the entry below it still opens.
    QTest::keyClick(m_list, Qt::Key_Return);
    QTest::keyClick(m_list, Qt::Key_Menu);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(held.count(), 0);
    // Down moves to row 1, an item, so Return now emits simpleClicked with index 1.
    QTest::keyClick(m_list, Qt::Key_Down);
    QTest::keyClick(m_list, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toUInt(), 1u);
}

void TestFlickableListAccessible::keysPassOverBlanks_data()
{
    // blanks become Spacer rows. start is the current row before a single key press, and stop is
    // the current row after it.
    QTest::addColumn<QList<int>>("blanks");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("stop");

    QTest::newRow("down over one") << QList<int>{3} << 2 << int(Qt::Key_Down) << 4;
    QTest::newRow("up over one") << QList<int>{3} << 4 << int(Qt::Key_Up) << 2;
    // The consecutive blanks 3, 4 and 5 are all passed over.
    QTest::newRow("down over several") << QList<int>{3, 4, 5} << 2 << int(Qt::Key_Down) << 6;
    // No row lies above the blank row 0, so the current row stays at 1.
    QTest::newRow("up to a blank first row stays") << QList<int>{0} << 1 << int(Qt::Key_Up) << 1;
    QTest::newRow("down to a blank last row stays") << QList<int>{29} << 28 << int(Qt::Key_Down) << 28;
    // Home aims at row 0, a blank, and moves on down to row 1.
    QTest::newRow("home past a blank") << QList<int>{0} << 10 << int(Qt::Key_Home) << 1;
    QTest::newRow("end past a blank") << QList<int>{29} << 10 << int(Qt::Key_End) << 28;
    // Page Down from row 2 moves five rows to row 7, a blank, and goes on to row 8 in the same
    // direction.
    QTest::newRow("page down onto a blank") << QList<int>{7} << 2 << int(Qt::Key_PageDown) << 8;
    // Page Up from row 12 lands on row 7 and goes on to row 6.
    QTest::newRow("page up onto a blank") << QList<int>{7} << 12 << int(Qt::Key_PageUp) << 6;
}

void TestFlickableListAccessible::keysPassOverBlanks()
{
    QFETCH(QList<int>, blanks);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, stop);
    // init cleared kinds, so only these rows are blanks.
    for (const int row : blanks)
        m_rows.kinds.insert(row, IItemDelegate::RowKind::Spacer);
    m_list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_list));
    m_list->setFocus();
    // The starting row is set directly, without any key presses.
    m_list->setCurrentRow(start);
    // 200 pixels of 40-pixel rows: a page is 5 rows.
    QTest::keyClick(m_list, Qt::Key(key));
    QCOMPARE(m_list->currentRow(), stop);
}

QTEST_MAIN(TestFlickableListAccessible)
#include "tst_flickablelistaccessible.moc"
