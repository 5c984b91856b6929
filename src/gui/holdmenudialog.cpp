// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "holdmenudialog.h"

#include "centralwidget.h"
#include "guicontroller.h"
#include "holdmenulistwidget.h"

HoldMenuDialog::HoldMenuDialog(CentralWidget *screen) : MenuDialog(screen)
{
}

HoldMenuDialog::~HoldMenuDialog() = default;

void HoldMenuDialog::setQuote(uint index, const QPoint &position)
{
    m_index = index;
    m_position = position;
    // Only a HoldMenuListWidget is rebuilt for the row; any other menu list keeps its entries.
    if (auto *list = qobject_cast<HoldMenuListWidget *>(menuList()))
        list->rebuild(index);
    // Index, position and entries are all set first, so placing works from the new row and finger.
    place();
}

QRect HoldMenuDialog::preferredGeometry() const
{
    const QSize size = preferredSize();
    const int screenWidth = screen() ? screen()->getWidth() : 0;
    const int screenHeight = screen() ? screen()->getHeight() : 0;
    GUIController *controller = GUIController::instance();
    // The finger's position is in the screen, and this offset moves it below the header and any
    // shown tab bar.
    const int top = controller->headerHeight() + controller->shownTabMenuHeight();

    QPoint origin(m_position.x(), m_position.y() + top);
    // The dialog opens towards the larger half. With a 480x600 screen, a 200x150 dialog, top 80
    // and a finger at (400, 500), it goes left to x 200 and up to y max(0, 580 - 150) = 430, which
    // is inside both edges.
    if (m_position.x() > screenWidth / 2)
        origin.rx() -= size.width();
    if (m_position.y() > screenHeight / 2)
        origin.ry() = qMax(0, origin.y() - size.height());

    const int right = screenWidth;
    const int bottom = top + screenHeight;
    if (origin.x() + size.width() > right)
        origin.setX(right - size.width());
    if (origin.y() + size.height() > bottom)
        origin.setY(bottom - size.height());
    // Clamping to zero comes last, so a dialog larger than the screen keeps its top-left corner
    // visible.
    origin.setX(qMax(0, origin.x()));
    origin.setY(qMax(0, origin.y()));
    return {origin, size};
}
