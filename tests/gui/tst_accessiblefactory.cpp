// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confirmdialog.h"
#include "cvwidget.h"
#include "dataprovider.h"
#include "demoserver.h"
#include "guicontroller.h"
#include "holdmenudialog.h"
#include "mainwidget.h"
#include "menudialog.h"
#include "quote.h"
#include "quotelist.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "screensfixture.h"
#include "statuswidget.h"
#include "viewdispatcher.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Every interface below the root, depth first, as a screen reader walks the tree.
QList<QAccessibleInterface *> tree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all;
    // The lambda is held in a std::function so that it can call itself by name; a plain auto
    // lambda cannot refer to itself inside its own body.
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        all << node;
        for (int i = 0; i < node->childCount(); ++i) {
            // A child index that yields no interface is skipped, and nothing below it is visited.
            if (QAccessibleInterface *child = node->child(i))
                walk(child);
        }
    };
    walk(root);
    return all;
}

// Matches at any depth, in the order tree() visits them, so first() is the earliest match in that
// depth-first walk and not the shallowest one.
QList<QAccessibleInterface *> withRole(QAccessibleInterface *root, QAccessible::Role role)
{
    QList<QAccessibleInterface *> found;
    for (QAccessibleInterface *node : tree(root)) {
        if (node->role() == role)
            found << node;
    }
    return found;
}

// Only direct children, in index order. Unlike tree(), it does not check child(i) for null, so
// every index below childCount() must yield an interface.
QStringList childNames(QAccessibleInterface *node)
{
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i)
        names << node->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

// The running client's window as a screen reader reads it through Qt's accessibility: the tab bar, the
// quote list, the header, the status bar and the menus, each with the names a sighted user reads.
class TestAccessibleFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabBarIsAListOfNineNamedTabs();
    void quoteListRowsSayWhatTheyShow();
    void headerAndStatusBarAreNamed();
    void menusAreMenusOfNamedItems();
    void questionsAreDialogsNamedByTheirQuestion();

private:
    // Asks Qt for the main window's interface on each call, so every test reads the tree as it
    // stands at that moment.
    QAccessibleInterface *window() const
    {
        return QAccessible::queryAccessibleInterface(m_fixture.dispatcher()->mainWindow());
    }

    // Created in initTestCase rather than with the test object, so a server that does not start is
    // reported through QVERIFY2 with its error string.
    std::unique_ptr<DemoServer> m_server;
    // Shared by every test. Qt Test runs the slots in declaration order against the one window
    // this fixture starts.
    ScreensFixture m_fixture;
};

void TestAccessibleFactory::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    // The client is configured from the demo server before start(), so it comes up talking to that
    // server.
    ScreensFixture::configure(*m_server);
    m_fixture.start();
    // The tests below start from the Quotes screen, which this puts in place.
    QVERIFY(m_fixture.showQuotes());
}

void TestAccessibleFactory::tabBarIsAListOfNineNamedTabs()
{
    // Exactly one tab list may exist anywhere in the window.
    const QList<QAccessibleInterface *> bars = withRole(window(), QAccessible::PageTabList);
    QCOMPARE(bars.size(), 1);
    QAccessibleInterface *bar = bars.first();
    // Names and order both count, because comparing QStringLists fails on any reordering.
    QCOMPARE(childNames(bar), (QStringList{"Quotes", "News", "Movers", "Indices", "Currencies", "Search",
                                           "Settings", "Login", "About"}));
    for (int i = 0; i < bar->childCount(); ++i)
        QCOMPARE(bar->child(i)->role(), QAccessible::PageTab);
    // Re-reads every tab's state on each call, so it reflects the bar after each action. Two
    // selected tabs would show up as a list of two.
    const auto selected = [bar] {
        QStringList names;
        for (int i = 0; i < bar->childCount(); ++i) {
            if (bar->child(i)->state().selected)
                names << bar->child(i)->text(QAccessible::Name);
        }
        return names;
    };
    QCOMPARE(selected(), QStringList{"Quotes"});

    // Pressing a tab as a screen reader does switches to it, as a tap would.
    bar->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_fixture.dispatcher()->currentWidgetType(), INDICES_WIDGET);
    QCOMPARE(selected(), QStringList{"Indices"});
    // Switching back through the controller, not the accessible tree, checks that the bar's
    // selection follows the app as well. It also leaves Quotes current for the tests after this
    // one.
    GUIController::instance()->showWidget(Tab::Quotes);
    QCOMPARE(selected(), QStringList{"Quotes"});
}

void TestAccessibleFactory::quoteListRowsSayWhatTheyShow()
{
    auto *quotes = m_fixture.current<QuoteWidget>();
    QVERIFY(quotes);
    QAccessibleInterface *list = nullptr;
    // If several lists are named Quotes, the last one in the walk is kept.
    for (QAccessibleInterface *node : withRole(window(), QAccessible::List)) {
        if (node->text(QAccessible::Name) == QLatin1String("Quotes"))
            list = node;
    }
    QVERIFY(list);
    // The list found must be the very widget the screen shows, not just some list with the same
    // name.
    QCOMPARE(list->object(), quotes->listWidget());
    QuoteList *quoteList = DataProvider::instance()->getQuoteList(ListId::Quotes);
    // Accessible row i is then checked against entry i of the provider's list.
    QCOMPARE(list->childCount(), quoteList->size());
    for (int i = 0; i < list->childCount(); ++i) {
        Quote quote;
        QVERIFY(quoteList->copyDataTo(i, quote));
        QAccessibleInterface *row = list->child(i);
        QCOMPARE(row->role(), QAccessible::ListItem);
        const QString name = row->text(QAccessible::Name);
        // For symbol X and name Y, the row's name must start with "X, Y".
        QVERIFY2(name.startsWith(quote.symbol() + QStringLiteral(", ") + quote.name()), qPrintable(name));
        // The price, or the estimate the bank sends in its place.
        const qsizetype estimate = quote.message().indexOf(QLatin1String("Estim"));
        const QString price = estimate >= 0 ? quote.message().mid(estimate) : quote.last();
        // The price and the change percent must follow each other, each preceded by a comma and a
        // space.
        QVERIFY2(
            name.contains(QStringLiteral(", ") + price + QStringLiteral(", ") + quote.lastChangePercent()),
            qPrintable(name));
    }
}

void TestAccessibleFactory::headerAndStatusBarAreNamed()
{
    // Buttons are identified by their names, not by their position in the tree.
    const QList<QAccessibleInterface *> buttons = withRole(window(), QAccessible::Button);
    QStringList names;
    for (QAccessibleInterface *button : buttons)
        names << button->text(QAccessible::Name);
    // On failure, all the button names found are printed, joined with '|'.
    QVERIFY2(names.contains(QStringLiteral("Calvento")), qPrintable(names.join(QLatin1Char('|'))));
    QVERIFY(names.contains(QStringLiteral("Menu")));
    QVERIFY(names.contains(QStringLiteral("Refresh")));

    // The contains check above ensures indexOf finds a position. names and buttons share the same
    // order, so at() picks the header button.
    QAccessibleInterface *header = buttons.at(names.indexOf(QStringLiteral("Calvento")));
    QCOMPARE(header->text(QAccessible::Description), QStringLiteral("Show/Hide Tabs"));
    // The tab menu starts wanted, so the toggle button starts checked.
    QVERIFY(header->state().checked);
    // Toggled twice: the first toggle drops the tab menu and unchecks the button, and the second
    // restores the earlier state for the tests that follow.
    header->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!m_fixture.dispatcher()->mainWidget()->isTabMenuWanted());
    QVERIFY(!header->state().checked);
    header->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(m_fixture.dispatcher()->mainWidget()->isTabMenuWanted());

    const QList<QAccessibleInterface *> bars = withRole(window(), QAccessible::StatusBar);
    QCOMPARE(bars.size(), 1);
    // The status bar's own name carries the whole status line, from the delay notice to the list's
    // name.
    const QString status = bars.first()->text(QAccessible::Name);
    QVERIFY2(status.startsWith(QLatin1String("Delayed time. Last refresh: ")), qPrintable(status));
    QVERIFY2(status.endsWith(QLatin1String("Local List")), qPrintable(status));
    // The restriction text is looked for in the bar and in all its descendants, not only in the
    // bar's own name.
    QStringList parts;
    for (QAccessibleInterface *node : tree(bars.first()))
        parts << node->text(QAccessible::Name);
    QVERIFY2(parts.contains(QStringLiteral("Local restriction")), qPrintable(parts.join(QLatin1Char('|'))));
}

void TestAccessibleFactory::menusAreMenusOfNamedItems()
{
    auto *quotes = m_fixture.current<QuoteWidget>();
    // Opens the Quotes screen's menu dialog. hideMenu() below closes it again before the row menu
    // is tried.
    quotes->handleMenuButton();
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(quotes->menuDialog());
    QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("Menu"));
    // value(0) gives nullptr when no PopupMenu exists, so the QVERIFY below reports the failure
    // instead of the code crashing on an empty list.
    QAccessibleInterface *entries = withRole(menu, QAccessible::PopupMenu).value(0);
    QVERIFY(entries);
    QCOMPARE(entries->text(QAccessible::Name), QStringLiteral("Menu"));
    const QStringList names = childNames(entries);
    // first() and last() fix both ends of the menu. Among the entries in between, only Sort by
    // name is checked.
    QCOMPARE(names.first(), QStringLiteral("Add stock"));
    QVERIFY(names.contains(QStringLiteral("Sort by name")));
    QCOMPARE(names.last(), QStringLiteral("Exit"));
    QCOMPARE(entries->child(0)->role(), QAccessible::MenuItem);
    quotes->hideMenu();

    // A row's menu goes by the row it belongs to.
    QuoteListWidget *list = quotes->listWidget();
    // Holds row 0 of the quote list.
    QVERIFY(ScreensFixture::hold(list, 0));
    HoldMenuDialog *rowMenu = list->holdMenu();
    // The check polls, because the menu may only appear after the event loop has run.
    QTRY_VERIFY(rowMenu->isVisible());
    QAccessibleInterface *held = QAccessible::queryAccessibleInterface(rowMenu);
    // The menu's name is rowText(0), the text the list gives its first row.
    QCOMPARE(held->text(QAccessible::Name), list->rowText(0));
    QAccessibleInterface *rowEntries = withRole(held, QAccessible::PopupMenu).value(0);
    QVERIFY(rowEntries);
    QVERIFY(childNames(rowEntries).contains(QStringLiteral("News")));
    // Hidden so that the window is left without an open menu.
    rowMenu->hide();
}

void TestAccessibleFactory::questionsAreDialogsNamedByTheirQuestion()
{
    // A parent on the stack owns both dialogs, so they are deleted with it when the test returns.
    QWidget screen;
    auto *dialog = new ConfirmDialog(&screen);
    dialog->setText(QStringLiteral("Remove ABB from local list?"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(dialog);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Remove ABB from local list?"));
    QVERIFY(iface->state().modal);
    // Built with only a parent, the dialog is a plain question, and Ok is its safe button.
    QCOMPARE(dialog->safeButton(), dialog->okButton());
    // A question whose Ok throws data away is a warning, and opens on Cancel.
    auto *warning = new ConfirmDialog(&screen, true);
    // Passing true changes the accessible role from Dialog to AlertMessage.
    QCOMPARE(QAccessible::queryAccessibleInterface(warning)->role(), QAccessible::AlertMessage);
    QCOMPARE(warning->safeButton(), warning->cancelButton());
    // A notice without Cancel can only be taken as it is.
    warning->cancelButton()->hide();
    QCOMPARE(warning->safeButton(), warning->okButton());
}

QTEST_MAIN(TestAccessibleFactory)
#include "tst_accessiblefactory.moc"
