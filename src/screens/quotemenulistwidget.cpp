// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotemenulistwidget.h"

#include "centralwidget.h"
#include "credentialholder.h"
#include "guicontroller.h"
#include "networkcontroller.h"
#include "settings.h"
#include "watchlist.h"

#include <QCoreApplication>

namespace {

// Looks a key up in the "MenuListWidget" translation context, so the sort entries reuse the texts
// of the shared menu instead of this class's own context.
QString shared(const char *key)
{
    return QCoreApplication::translate("MenuListWidget", key);
}

} // namespace

QuoteMenuListWidget::QuoteMenuListWidget(CentralWidget *screen, QWidget *parent)
    : MenuListWidget(screen, Tab::Quotes, parent)
{
    // Building in the constructor fills the menu before it is first shown.
    rebuild();
}

QuoteMenuListWidget::~QuoteMenuListWidget() = default;

void QuoteMenuListWidget::rebuild()
{
    clearEntries();
    // A nonzero login status counts as logged in; it and the page kind are stored so
    // rebuildIfChanged can compare them with the current ones.
    const bool loggedIn = CredentialHolder::instance()->status() != 0;
    m_loggedIn = loggedIn;
    m_localPage = WatchList::isLocalPage();
    // Add is the only unconditional entry before the defaults; page choice needs a login, and
    // sorting, clearing and the reset appear only on the local page or when logged out.
    addEntry(AddStock, tr("add_stock"), QStringLiteral(":/images/icons/ajouter.png"));
    if (loggedIn)
        addEntry(SelectPage, tr("select_a_page"), QString(), true);
    if (m_localPage || !loggedIn) {
        addEntry(SortManual, shared("sort_manual"), QString(), true);
        addEntry(SortSymbol, shared("sort_symbol"));
        addEntry(SortName, shared("sort_name"));
        addEntry(SortLastChange, shared("sort_lastchange"));
        addEntry(ClearList, tr("clear_list"), QString(), true);
        addEntry(ResetToSmi, tr("reset_to_smi"));
    }
    // The shared entries follow the screen's own, then the current sort order is marked among the
    // sort entries just added.
    addDefaultEntries();
    markSortEntries();
}

void QuoteMenuListWidget::rebuildIfChanged()
{
    // Either a login change or a switch between the local and a server page makes the entry set
    // differ.
    if (m_loggedIn != (CredentialHolder::instance()->status() != 0) ||
        m_localPage != WatchList::isLocalPage())
        rebuild();
}

void QuoteMenuListWidget::handleMenuClick(uint index)
{
    // An index with no entry yields null, and the click is then ignored.
    const Menu *menu = entry(index);
    if (!menu)
        return;
    GUIController *controller = GUIController::instance();
    switch (menu->action()) {
    case SelectPage:
        // The menu closes before the confirmation or the request; without a screen no confirmation
        // is asked, so nothing is cleared.
        if (screen())
            screen()->hideMenu();
        NetworkController::instance()->sendPageListRequest();
        break;
    case ClearList:
        if (screen())
            screen()->hideMenu();
        if (screen() && screen()->confirmDestructive(tr("reset_quotes"))) {
            WatchList::clear();
            controller->updateWidget(QUOTE_WIDGET);
        }
        break;
    case ResetToSmi:
        if (screen())
            screen()->hideMenu();
        if (screen() && screen()->confirmDestructive(tr("restore_smi"))) {
            // The flag is saved before the unforced list request, so the request that follows can
            // find it set.
            Settings::instance()->setSendSmiRequest(true);
            Settings::instance()->saveGeneral();
            NetworkController::instance()->sendCustomListRequest(false);
            controller->updateWidget(QUOTE_WIDGET);
        }
        break;
    default:
        // Sorting, adding and the shared entries are handled by the base menu.
        executeAction(index);
        break;
    }
}
