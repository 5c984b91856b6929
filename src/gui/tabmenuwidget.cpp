// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabmenuwidget.h"

#include "guicontroller.h"
#include "tabmenudelegate.h"

#include <QFocusEvent>

// The delegate is a QObject child of this widget, so Qt deletes it with the widget. Each simple
// click reaches handleClick, which maps the row index to a tab.
TabMenuWidget::TabMenuWidget(QWidget *parent)
    : FlickableListWidget(parent), m_delegate(new TabMenuDelegate(this))
{
    setObjectName(QStringLiteral("TabMenuWidget"));
    setContentsMargins(0, 0, 0, 0);
    setHorizontal();
    setAccessibleRoles(QAccessible::PageTabList, QAccessible::PageTab);
    setAccessibleName(tr("tabs"));
    setDelegate(m_delegate);
    connect(this, qOverload<uint>(&FlickableListWidget::simpleClicked), this, &TabMenuWidget::handleClick);
}

TabMenuWidget::~TabMenuWidget()
{
    // Clears the list's delegate pointer before the base destructors run; the delegate object
    // itself is deleted later as a QObject child.
    setDelegate(nullptr);
}

void TabMenuWidget::setCurrentTab(Tab tab)
{
    m_delegate->setCurrentTab(tab);
    // The highlight is drawn by the delegate from its current tab, so the bar must repaint and
    // tell accessibility clients the marked tab changed.
    update();
    notifyAccessibleChange();
}

Tab TabMenuWidget::currentTab() const
{
    return m_delegate->currentTab();
}

void TabMenuWidget::handleClick(uint index)
{
    const Tab tab = m_delegate->tabAt(index);
    // A row outside the bar yields Tab::None, so such a click shows nothing.
    if (tab != Tab::None)
        GUIController::instance()->showWidget(tab);
}

void TabMenuWidget::focusInEvent(QFocusEvent *event)
{
    // Coming in by Tab lands on the selected tab, not on one moved to and left earlier.
    const Qt::FocusReason reason = event->reason();
    const int selected = markedRow();
    // A negative markedRow means no tab is marked; then, and for mouse or other focus reasons, the
    // current row stays where it was.
    if (selected >= 0 && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::ShortcutFocusReason))
        setCurrentRow(selected);
    // Runs after the row move, so the base handler already sees the selected tab as current.
    FlickableListWidget::focusInEvent(event);
}
