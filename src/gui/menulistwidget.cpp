// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menulistwidget.h"

#include "calventoversion.h"
#include "centralwidget.h"
#include "dataprovider.h"
#include "guicontroller.h"
#include "menudelegate.h"
#include "quotelist.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// The sort entries follow the attributes' order.
SortAttribute sortAttributeOf(int action)
{
    // SortManual maps to attribute value 0, SortSymbol to 1, SortName to 2 and SortLastChange to
    // 3. Only actions SortManual to SortLastChange give meaningful attributes.
    return SortAttribute(action - MenuListWidget::SortManual);
}

} // namespace

// m_delegate is built from m_list.get(), so m_list must stay declared before m_delegate.
MenuListWidget::MenuListWidget(CentralWidget *screen, Tab tab, QWidget *parent)
    : FlickableListWidget(parent), m_screen(screen), m_tab(tab), m_list(std::make_unique<List<Menu>>()),
      m_delegate(std::make_unique<MenuDelegate>(m_list.get()))
{
    setAccessibleRoles(QAccessible::PopupMenu, QAccessible::MenuItem);
    setDelegate(m_delegate.get());
}

MenuListWidget::~MenuListWidget()
{
    // The delegate is detached in the body, before the unique_ptr members are destroyed and before
    // the FlickableListWidget base is torn down. The base is therefore not left holding a
    // destroyed delegate.
    setDelegate(nullptr);
}

int MenuListWidget::preferredWidth() const
{
    return m_delegate->preferredWidth();
}

void MenuListWidget::addEntry(int action, const QString &title, const QString &iconPath, bool separator)
{
    m_list->append(new Menu(action, title, iconPath, separator));
    // During a rebuild the entries pile up silently, and endRebuild tells the list once.
    if (!m_rebuilding)
        updateList();
}

void MenuListWidget::addDefaultEntries()
{
    addEntry(ShowHideTabs, tr("show_hide_tabs"), QString(), true);
    addEntry(Info, tr("info"));
    addEntry(Exit, tr("exit"), QString(), true);
}

void MenuListWidget::clearEntries()
{
    m_list->clear();
    if (!m_rebuilding)
        updateList();
}

void MenuListWidget::beginRebuild()
{
    // The row and its action are noted; with no current row both are -1.
    m_keptRow = currentRow();
    m_keptAction = m_keptRow >= 0 ? actionAt(uint(m_keptRow)) : -1;
    m_rebuilding = true;
}

void MenuListWidget::endRebuild()
{
    m_rebuilding = false;
    updateList();
    // No current row before the rebuild, or an empty menu after it, leaves no current row.
    if (m_keptRow < 0 || rowCount() <= 0)
        return;
    // The same action anywhere wins; otherwise the same row, clamped to the last one. Example: row
    // 4 with action 9 kept, and 3 new entries lacking action 9, gives row 2. If action 9 sits at
    // row 1, row 1 is chosen.
    int row = qMin(m_keptRow, rowCount() - 1);
    for (int i = 0; i < rowCount(); ++i) {
        if (actionAt(uint(i)) == m_keptAction) {
            row = i;
            break;
        }
    }
    setCurrentRow(row);
}

void MenuListWidget::markSortEntries()
{
    // The marks come from the stored attribute of m_tab. Exactly the matching sort entry is marked
    // and the other sort entries are unmarked; non-sort entries are untouched.
    const SortAttribute attribute = Settings::instance()->getSortAttribute(m_tab);
    QMutexLocker locker(m_list.get());
    for (int i = 0; i < m_list->size(); ++i) {
        Menu *menu = m_list->data(i);
        if (menu->action() >= SortManual && menu->action() <= SortLastChange)
            menu->setMarked(sortAttributeOf(menu->action()) == attribute);
    }
    // A repaint plus an accessibility notice, so the new mark is both drawn and reported.
    update();
    notifyAccessibleChange();
}

const Menu *MenuListWidget::entry(uint index) const
{
    return m_list->data(int(index));
}

int MenuListWidget::actionAt(uint index) const
{
    const Menu *menu = entry(index);
    return menu ? menu->action() : -1;
}

QString MenuListWidget::aboutText()
{
    const QString name = QCoreApplication::applicationName();
    // The app name, falling back to Calvento when empty, and the version fill %1 and %2 of the
    // translated about text.
    return tr("about_text")
        .arg(name.isEmpty() ? QStringLiteral("Calvento") : name, QLatin1String(CalventoVersion));
}

void MenuListWidget::handleMenuClick(uint index)
{
    executeAction(index);
}

void MenuListWidget::executeAction(uint index)
{
    // Only the number is kept: an action may rebuild this menu, and the entry with it.
    const int action = actionAt(index);
    // -1 means there is no entry at that index.
    if (action < 0)
        return;
    GUIController *controller = GUIController::instance();
    switch (action) {
    case AddStock:
        controller->showWidget(Tab::Search);
        break;
    case Reset:
        // Reset happens only after a confirmation. It resets the settings, clears the stored quote
        // lists, then closes the application. Without a screen no confirmation can be asked, so
        // nothing happens.
        if (m_screen && m_screen->confirmDestructive(tr("Do you really want to restore the application?"))) {
            Settings::instance()->reset(true);
            DataProvider::instance()->clearStoredQuoteLists();
            controller->close();
        }
        break;
    case SortManual:
    case SortSymbol:
    case SortName:
    case SortLastChange: {
        const SortAttribute attribute = sortAttributeOf(action);
        // Stored before the screen hears of it: a screen may rebuild this menu then (the tapped entry goes
        // with it), and the marks are read from the stored attribute, never from that entry.
        Settings::instance()->setSortAttribute(m_tab, attribute);
        // A tab without a quote list only stores the attribute and updates the marks. A missing
        // QuoteList skips the sort but still updates the list's widget.
        if (const std::optional<ListId> listId = listOfTab(m_tab)) {
            if (QuoteList *list = DataProvider::instance()->getQuoteList(*listId))
                list->sort(attribute);
            controller->updateWidget(widgetOfList(*listId));
        }
        markSortEntries();
        break;
    }
    case ShowHideTabs:
        controller->toggleTabMenu();
        break;
    case Exit:
        controller->close();
        break;
    case Info:
        if (m_screen)
            m_screen->confirm(aboutText());
        break;
    default:
        // Any other number, including the enum's other actions when a subclass passes them on, is
        // only logged.
        qCritical() << "[MenuListWidget]: Invalid Menu Action";
        break;
    }
}
