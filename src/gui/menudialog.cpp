// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menudialog.h"

#include "centralwidget.h"
#include "framedpanel.h"
#include "guicontroller.h"
#include "keyboardnavigator.h"
#include "menulistwidget.h"

// As a Qt::Popup it closes when the user clicks outside it; it is parented to the screen whose
// menu it shows.
MenuDialog::MenuDialog(CentralWidget *screen)
    : QWidget(screen, Qt::Popup | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint), m_screen(screen)
{
    setObjectName(QStringLiteral("MenuDialog"));
    setStyleSheet(QStringLiteral("MenuDialog{\n\tbackground-color: rgb(203, 203, 203);\n}"));
    // "Menu", as the button that opens it.
    setAccessibleName(tr("Menu"));
}

MenuDialog::~MenuDialog()
{
    // m_menuList is a QPointer, so a list already destroyed is skipped.
    if (m_menuList)
        m_menuList->deleteLater();
}

void MenuDialog::setMenuList(MenuListWidget *list)
{
    m_menuList = list;
    // A null list clears the pointer and connects nothing.
    if (!list)
        return;
    list->setParent(this);
    // The entry's action runs first, then the dialog closes.
    connect(list, qOverload<uint>(&FlickableListWidget::simpleClicked), list,
            &MenuListWidget::handleMenuClick);
    connect(list, qOverload<uint>(&FlickableListWidget::simpleClicked), this, &MenuDialog::handleMenuClick);
    // The list fills the dialog minus one pixel on each side, leaving the edge to
    // paintFramedPanel; resizeEvent keeps it that way.
    list->setGeometry(rect().adjusted(1, 1, -1, -1));
}

int MenuDialog::availableHeight(const CentralWidget *screen)
{
    // Without a screen, the screen's part counts as 0.
    return (screen ? screen->getHeight() : 0) + GUIController::instance()->shownTabMenuHeight();
}

QRect MenuDialog::keptInside(QRect geometry, const QSize &area)
{
    // A menu taller than the window keeps its width and scrolls its entries.
    geometry.setSize(geometry.size().boundedTo(area));
    // After boundedTo the size fits the area, so the upper bound never drops below 0. Example: in
    // a 480-wide area, a 250-wide rectangle at x 300 moves to x 230.
    geometry.moveLeft(qBound(0, geometry.left(), area.width() - geometry.width()));
    geometry.moveTop(qBound(0, geometry.top(), area.height() - geometry.height()));
    return geometry;
}

QSize MenuDialog::preferredSize() const
{
    const int screenWidth = m_screen ? m_screen->getWidth() : 0;
    const int listWidth = m_menuList ? m_menuList->preferredWidth() : 0;
    const int entries = m_menuList ? m_menuList->rowCount() : 0;
    // The width is at least MinimumWidth but never more than the screen's width, which wins even
    // when it is below 200. The height is 40 per entry plus 10, capped at the available height; 5
    // entries give 210.
    return {qMin(qMax(MinimumWidth, listWidth), screenWidth),
            qMin(entries * EntryHeight + 10, availableHeight())};
}

QRect MenuDialog::preferredGeometry() const
{
    const QSize size = preferredSize();
    // The left edge is 0 and the bottom edge lands at availableHeight + 50. Example: with 700
    // available and a height of 210, the top is at 540.
    return {QPoint(0, availableHeight() + 50 - size.height()), size};
}

void MenuDialog::place()
{
    QRect geometry = preferredGeometry();
    const QWidget *window = m_screen ? m_screen->window() : nullptr;
    // Without a window, the preferred rectangle is used as it stands, neither clamped nor mapped
    // to global coordinates.
    if (!window) {
        setGeometry(geometry);
        return;
    }
    geometry = keptInside(geometry, window->size());
    // A popup is a top-level window placed in global coordinates, so the window-relative rectangle
    // is shifted by the window's global origin.
    setGeometry(geometry.translated(window->mapToGlobal(QPoint(0, 0))));
}

void MenuDialog::handleMenuClick(uint)
{
    // The dialog closes whichever entry was tapped.
    close();
}

void MenuDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_menuList)
        m_menuList->setGeometry(rect().adjusted(1, 1, -1, -1));
}

void MenuDialog::paintEvent(QPaintEvent *)
{
    paintFramedPanel(this);
}

MenuListWidget *MenuDialog::menuList() const
{
    return m_menuList;
}

void MenuDialog::selectFirstEntry()
{
    // On an empty menu nothing is selected and the focus is not moved.
    if (!m_menuList || m_menuList->rowCount() == 0)
        return;
    m_menuList->setFocus(Qt::PopupFocusReason);
    m_menuList->setKeyboardFocusShown(true);
    m_menuList->setCurrentRow(0);
}

void MenuDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_menuList)
        return;
    // The entries take the keys (Up, Down, Enter; Escape reaches the popup and closes it).
    m_menuList->setFocus(Qt::PopupFocusReason);
    // Under a finger the list takes the keys, but no entry becomes current.
    if (KeyboardNavigator::isKeyboardInUse())
        selectFirstEntry();
}
