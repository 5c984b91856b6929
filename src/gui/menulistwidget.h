// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickablelistwidget.h"
#include "list.h"
#include "listid.h"
#include "menu.h"
#include "tab.h"

#include <memory>

class CentralWidget;
class MenuDelegate;

// A screen menu: entries with action numbers. Subclasses add their entries and handle their own actions in
// handleMenuClick() before passing the rest to executeAction().
class MenuListWidget : public FlickableListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuListWidget)

public:
    enum Action {
        SelectPage = 0,
        AddStock = 1,
        Refresh = 2,
        Reset = 4,
        SortManual = 5,
        SortSymbol = 6,
        SortName = 7,
        SortLastChange = 8,
        ClearList = 9,
        ResetToSmi = 10,
        ShowHideTabs = 24,
        Exit = 25,
        Info = 26,
        LatestNews = 27,
        TradeIt = 28,
    };

    // tab: the tab whose list the sort entries order and whose sort attribute they keep; a menu without
    // sort entries may name its own tab or none.
    explicit MenuListWidget(CentralWidget *screen, Tab tab = Tab::None, QWidget *parent = nullptr);
    ~MenuListWidget() override;

    CentralWidget *screen() const { return m_screen; }
    Tab tab() const { return m_tab; }
    List<Menu> *menuList() const { return m_list.get(); }
    MenuDelegate *menuDelegate() const { return m_delegate.get(); }
    int preferredWidth() const;

    void addEntry(int action, const QString &title, const QString &iconPath = QString(),
                  bool separator = false);
    // Show/Hide Tabs, About and Exit, which close every screen menu.
    void addDefaultEntries();
    void clearEntries();
    // Around clearing and adding the entries again: the list is told once, at the end, and the keyboard
    // stays on the entry of the same action (else at the same place), so that a menu rebuilt while it is
    // open keeps the user's place and a screen reader keeps the entry it is on.
    void beginRebuild();
    void endRebuild();
    // Marks the sort entry of the attribute stored for this menu's number.
    void markSortEntries();
    const Menu *entry(uint index) const;
    // The entry's action number, -1 without an entry.
    int actionAt(uint index) const;

    static QString aboutText();

public Q_SLOTS:
    virtual void handleMenuClick(uint index);

protected:
    void executeAction(uint index);

private:
    CentralWidget *m_screen;
    Tab m_tab;
    std::unique_ptr<List<Menu>> m_list;
    std::unique_ptr<MenuDelegate> m_delegate;

    bool m_rebuilding = false;
    int m_keptRow = -1;
    int m_keptAction = -1;
};
