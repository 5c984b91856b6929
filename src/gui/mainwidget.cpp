// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwidget.h"

#include "flickablelistwidget.h"
#include "headerwidget.h"
#include "keyboardnavigator.h"
#include "statuswidget.h"
#include "tabmenuwidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

// A widget counts as a text entry only when it is an editable QLineEdit, QPlainTextEdit or
// QTextEdit. Read-only ones and every other widget give false, so focusScreen treats a read-only
// text view like a button.
bool isTextEntry(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    return false;
}

} // namespace

// The header, tab bar and status bar start hidden. layoutFrame shows each one later, according to
// setWidget's full-screen flag and the tab-bar flags.
MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent), m_header(new HeaderWidget(this)), m_tabMenu(new TabMenuWidget(this)),
      m_status(new StatusWidget(this)), m_navigator(new KeyboardNavigator(this))
{
    setObjectName(QStringLiteral("MainWidget"));
    m_header->hide();
    m_tabMenu->hide();
    m_status->hide();
    connect(m_header, &HeaderWidget::clicked, this, &MainWidget::handleHeaderClick);
}

MainWidget::~MainWidget() = default;

void MainWidget::setWidget(QWidget *screen, WidgetEnum id, bool fullScreen)
{
    // A full-screen screen hides the header, tab bar and status bar together. A normal screen
    // allows all three, but the tab bar still appears only while m_tabMenuWanted is true. That
    // wish survives screen changes; the allowance is overwritten here every time.
    m_headerShown = m_tabMenuAllowed = m_statusShown = !fullScreen;
    // The new screen takes the focus only when the focus would otherwise be lost or lies
    // elsewhere: nobody has it, it is in another window, or it is inside the old screen that is
    // about to go. Focus in the header or tab bar stays put.
    QWidget *focus = QApplication::focusWidget();
    const bool focusLeaves =
        !focus || focus->window() != window() || (m_widget && m_widget->isAncestorOf(focus));
    // Passing the current screen again keeps it rather than deleting it. deleteLater instead of
    // delete lets a screen call this from one of its own slots.
    if (m_widget && m_widget != screen) {
        m_widget->hide();
        m_widget->deleteLater();
    }
    m_status->setWidgetType(id);
    // A null screen is allowed: m_widget becomes null, the frame lays out only its bars, and
    // focusScreen is skipped.
    if (screen)
        screen->setParent(this);
    m_widget = screen;
    m_widgetType = id;
    // Layout comes before focusScreen because focusChain needs the new screen shown and placed. It
    // skips widgets that are not visible and orders the rest by their positions.
    layoutFrame();
    if (focusLeaves && screen)
        focusScreen(screen);
}

void MainWidget::focusScreen(QWidget *screen)
{
    // Under a finger only a list takes the focus, which shows nothing; a text field would call up the
    // on-screen keyboard.
    const bool keyboard = KeyboardNavigator::isKeyboardInUse();
    // The chain covers the whole frame, so each pass below keeps only the screen's own
    // descendants.
    const QList<QWidget *> chain = focusChain();
    // From the keyboard a screen starts where it says, else a form is typed into at once: its first field.
    for (const bool chosen : {true, false}) {
        for (QWidget *widget : chain) {
            if (keyboard && screen->isAncestorOf(widget) &&
                (chosen ? widget->property(KeyboardNavigator::FirstFocusProperty).toBool()
                        : isTextEntry(widget))) {
                widget->setFocus(Qt::ShortcutFocusReason);
                return;
            }
        }
    }
    // Fallback in reading order: the first list in either mode, or with the keyboard the first
    // non-text widget such as a button. Under a finger, a screen without a list gets no focus
    // here.
    for (QWidget *widget : chain) {
        if (!screen->isAncestorOf(widget))
            continue;
        if (qobject_cast<FlickableListWidget *>(widget) || (keyboard && !isTextEntry(widget))) {
            widget->setFocus(keyboard ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
            return;
        }
    }
}

QList<QWidget *> MainWidget::focusChain() const
{
    QList<QWidget *> chain;
    // findChildren searches recursively, so the chain spans header, tab bar and screen alike.
    // Widgets in another window, hidden, disabled, not taking Tab focus, or handing focus to a
    // proxy are left out.
    const QList<QWidget *> descendants = findChildren<QWidget *>();
    for (QWidget *widget : descendants) {
        if (widget->window() != window() || !widget->isVisibleTo(window()) || !widget->isEnabled() ||
            !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        chain << widget;
    }
    // Reading order: rows from the top, left to right within a row. Widgets side by side share a row even
    // when their tops differ (a field beside a taller button); a row holds whatever's middle lies within the
    // height of the rows's widgets so far.
    struct Placed
    {
        QWidget *widget;
        QRect rect;
        int row;
    };
    QList<Placed> placed;
    for (QWidget *widget : std::as_const(chain))
        placed.append({widget, QRect(widget->mapTo(this, QPoint(0, 0)), widget->size()), 0});
    // A stable sort by vertical centre; widgets with equal centres keep findChildren's order.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    // Worked case: a field spanning y 100..129 (centre 114) opens row 0 with bottom 129. A button
    // spanning 95..144 (centre 119) lies within it, joins row 0 and raises the bottom to 144. A
    // widget centred at 150 opens row 1.
    int row = -1;
    int rowBottom = 0;
    for (Placed &item : placed) {
        if (row < 0 || item.rect.center().y() > rowBottom) {
            ++row;
            rowBottom = item.rect.bottom();
        } else {
            rowBottom = qMax(rowBottom, item.rect.bottom());
        }
        item.row = row;
    }
    // Rows go first, then the left edge; widgets with the same x keep their centre order thanks to
    // the stable sort.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.row != b.row ? a.row < b.row : a.rect.x() < b.rect.x();
    });
    chain.clear();
    for (const Placed &item : std::as_const(placed))
        chain << item.widget;
    return chain;
}

bool MainWidget::focusNextPrevChild(bool next)
{
    // This replaces Qt's own Tab order; returning true stops Qt's default handling. An empty chain
    // returns false and leaves the key to Qt.
    const QList<QWidget *> chain = focusChain();
    if (chain.isEmpty())
        return false;
    QWidget *focus = QApplication::focusWidget();
    // Focus outside the chain, or no focus at all, sets the start so that Tab lands on the first
    // widget and Shift+Tab on the last.
    qsizetype index = focus ? chain.indexOf(focus) : -1;
    if (index < 0)
        index = next ? chain.size() - 1 : 0;
    // Adding size - 1 instead of subtracting 1 keeps the modulo non-negative. With 4 widgets,
    // Shift+Tab from index 0 gives (0 + 3) % 4 = 3, and Tab from index 3 gives 0.
    const qsizetype target = (index + (next ? 1 : chain.size() - 1)) % chain.size();
    chain.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MainWidget::setCurrentTab(Tab tab)
{
    // The tab is pushed to both the tab bar and the status bar, but currentTab reads it back from
    // the tab bar only.
    m_tabMenu->setCurrentTab(tab);
    m_status->setTab(tab);
}

Tab MainWidget::currentTab() const
{
    return m_tabMenu->currentTab();
}

void MainWidget::showTabMenu()
{
    // This sets the frame's allowance, not the user's wish; the bar appears only when both hold.
    m_tabMenuAllowed = true;
    layoutFrame();
}

void MainWidget::hideTabMenu()
{
    m_tabMenuAllowed = false;
    layoutFrame();
}

void MainWidget::toggleTabMenu()
{
    // This flips only the user's wish, so a header click while the frame forbids the bar changes
    // nothing visible until the bar is allowed again.
    m_tabMenuWanted = !m_tabMenuWanted;
    layoutFrame();
}

void MainWidget::handleHeaderClick()
{
    toggleTabMenu();
}

int MainWidget::headerHeight() const
{
    return HeaderHeight;
}

int MainWidget::tabMenuHeight() const
{
    return TabMenuHeight;
}

void MainWidget::refreshStatusWidget()
{
    m_status->refresh();
}

void MainWidget::setStatusWidgetText(const QString &text)
{
    m_status->setText(text);
}

void MainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every size change lays the frame out again, so the bars keep the full width and the screen
    // keeps the room between them.
    layoutFrame();
}

void MainWidget::layoutFrame()
{
    // Worked case with all bars shown and a height of 480: header at 0..35, tab bar at 35..95,
    // status bar from 457 (480 - 23), and the screen at y 95 with height 362.
    const int w = width();
    const int h = height();
    int y = 0;
    if (m_headerShown) {
        m_header->setGeometry(0, 0, w, HeaderHeight);
        m_header->show();
        y = HeaderHeight;
    } else {
        m_header->hide();
    }
    if (m_tabMenuAllowed && m_tabMenuWanted) {
        m_tabMenu->setGeometry(0, y, w, TabMenuHeight);
        m_tabMenu->show();
        y += TabMenuHeight;
    } else {
        m_tabMenu->hide();
    }
    int bottom = h;
    if (m_statusShown) {
        m_status->setGeometry(0, h - StatusHeight, w, StatusHeight);
        m_status->show();
        bottom = h - StatusHeight;
    } else {
        m_status->hide();
    }
    if (m_widget) {
        // qMax keeps the screen's height at 0 rather than negative when the frame is shorter than
        // its bars.
        m_widget->setGeometry(0, y, w, qMax(0, bottom - y));
        m_widget->show();
    }
}
