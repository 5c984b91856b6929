// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popup.h"

#include "centralwidget.h"
#include "framedpanel.h"
#include "keyboardnavigator.h"
#include "menudialog.h"
#include "popuplistwidget.h"

#include <QApplication>

// Qt::Popup gives the widget its own top-level window, which Qt closes on a click outside it.
// m_screen is kept for the width and free height in preferredSize() and as the fallback window in
// place().
Popup::Popup(CentralWidget *screen)
    : QWidget(screen, Qt::Popup | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint), m_screen(screen)
{
    setObjectName(QStringLiteral("Popup"));
    // The type selector matches only Popup, a final class, so the grey fill does not reach the
    // list inside.
    setStyleSheet(QStringLiteral("Popup{\n\tbackground-color: rgb(203, 203, 203);\n}"));
}

Popup::~Popup() = default;

// A null list only clears m_list. m_list is a QPointer, so it becomes null if the list is deleted
// elsewhere.
void Popup::setList(PopupListWidget *list)
{
    m_list = list;
    if (!list)
        return;
    list->setParent(this);
    connect(list, qOverload<uint>(&FlickableListWidget::simpleClicked), this, &Popup::handleMenuClick);
    // The 1-pixel inset on each side leaves room for the frame that paintFramedPanel draws.
    list->setGeometry(rect().adjusted(1, 1, -1, -1));
}

QSize Popup::preferredSize() const
{
    const int screenWidth = m_screen ? m_screen->getWidth() : 0;
    const int available = MenuDialog::availableHeight(m_screen);
    const int entries = m_list ? m_list->rowCount() : 0;
    const int listWidth = m_list ? m_list->preferredWidth() : 0;
    // Width is the list's width, raised to at least 200 and capped at the screen width: 150 on a
    // 480-wide screen gives 200. With no screen the cap is 0. Height is 50 per row plus 10, so 5
    // rows give 260, capped by MenuDialog::availableHeight().
    return {qMin(qMax(MinimumWidth, listWidth), screenWidth), qMin(entries * EntryHeight + 10, available)};
}

void Popup::place()
{
    const QSize size = preferredSize();
    QWidget *window = QApplication::activeWindow();
    if (!window && m_screen)
        window = m_screen->window();
    if (!window) {
        resize(size);
        return;
    }
    QRect geometry(QPoint(), size);
    // Centred in window coordinates, pulled inside the window, then moved to global coordinates
    // because the popup is a top-level window.
    geometry.moveCenter(window->rect().center());
    setGeometry(
        MenuDialog::keptInside(geometry, window->size()).translated(window->mapToGlobal(QPoint(0, 0))));
}

void Popup::handleMenuClick(uint)
{
    // Any row closes the popup. The list's own handleClick was connected in its constructor,
    // before setList, so Qt runs it first.
    close();
}

void Popup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the 1-pixel inset after each resize, such as the one done by place().
    if (m_list)
        m_list->setGeometry(rect().adjusted(1, 1, -1, -1));
}

void Popup::paintEvent(QPaintEvent *)
{
    paintFramedPanel(this);
}

PopupListWidget *Popup::list() const
{
    return m_list;
}

void Popup::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_list || m_list->rowCount() == 0)
        return;
    m_list->setFocus(Qt::PopupFocusReason);
    if (KeyboardNavigator::isKeyboardInUse()) {
        // The keyboard starts on the current choice.
        m_list->setKeyboardFocusShown(true);
        // A negative markedRow gives row 0, so the keyboard starts at the top when nothing is
        // marked.
        m_list->setCurrentRow(qMax(0, m_list->markedRow()));
    }
}
