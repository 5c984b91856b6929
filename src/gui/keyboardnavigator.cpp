// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardnavigator.h"

#include "centralwidget.h"
#include "focusframe.h"
#include "keymap.h"
#include "mainwidget.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "tabmenudelegate.h"
#include "tabmenuwidget.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace {

bool s_keyboardInUse = false;

} // namespace

KeyboardNavigator::KeyboardNavigator(MainWidget *frame) : QObject(frame), m_frame(frame)
{
    for (int position = 1; position <= 9; ++position)
        addShortcuts(KeyMap::tabKeys(position), [this, position] { showTabAt(position); });
    addShortcuts(KeyMap::menuKeys(), [this] { openMenu(); });
    addShortcuts(KeyMap::backKeys(), [this] { goBack(); });
    addShortcuts(KeyMap::refreshKeys(), [this] { refresh(); });
    addShortcuts(KeyMap::searchKeys(), [this] { search(); });
    addShortcuts(KeyMap::quitKeys(), [this] { quit(); });
    qApp->installEventFilter(this);
}

KeyboardNavigator::~KeyboardNavigator() = default;

bool KeyboardNavigator::isKeyboardInUse()
{
    return s_keyboardInUse;
}

void KeyboardNavigator::setKeyboardInUse(bool inUse)
{
    s_keyboardInUse = inUse;
}

void KeyboardNavigator::addShortcuts(const QList<QKeySequence> &keys, const std::function<void()> &action)
{
    // Window shortcuts: inactive while a menu or a dialog has the keyboard.
    for (const QKeySequence &key : keys)
        connect(new QShortcut(key, m_frame), &QShortcut::activated, this, action);
}

QString KeyboardNavigator::focusStyleSheet()
{
    QStringList selectors;
    for (const char *type : {"QPushButton", "QLineEdit", "QTextBrowser", "QPlainTextEdit", "QTextEdit"})
        selectors << QStringLiteral("%1[%2=\"true\"]:focus")
                         .arg(QLatin1String(type), QLatin1String(KeyboardFocusProperty));
    return selectors.join(QStringLiteral(", ")) +
           QStringLiteral(" { border: 2px solid %1; }").arg(FocusFrameColour.name());
}

void KeyboardNavigator::markKeyboardFocus(QWidget *widget, Qt::FocusReason reason)
{
    if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLineEdit *>(widget) &&
        !qobject_cast<QAbstractScrollArea *>(widget))
        return;
    const bool keyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::ShortcutFocusReason ||
                          (s_keyboardInUse && reason != Qt::MouseFocusReason);
    if (widget->property(KeyboardFocusProperty).toBool() == keyboard)
        return;
    widget->setProperty(KeyboardFocusProperty, keyboard);
    // Style sheets read properties when they polish.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

CentralWidget *KeyboardNavigator::screen() const
{
    return qobject_cast<CentralWidget *>(m_frame->widget());
}

void KeyboardNavigator::showTabAt(int position)
{
    // A full-screen screen (the chart, a version message) has no tab bar to tap either.
    if (!m_frame->isTabMenuVisible())
        return;
    TabMenuWidget *tabs = m_frame->tabMenuWidget();
    if (tabs->tabDelegate()->tabAt(uint(position - 1)) == Tab::None)
        return;
    // The key chose a screen: the focus goes into it rather than stay in the bar.
    if (tabs->hasFocus())
        tabs->clearFocus();
    tabs->handleClick(uint(position - 1));
}

void KeyboardNavigator::openMenu()
{
    CentralWidget *current = screen();
    if (!current || current->menuDialog()->isVisible())
        return;
    const MenuListWidget *entries = current->menuDialog()->menuList();
    if (entries && entries->rowCount() > 0)
        current->handleMenuButton();
}

void KeyboardNavigator::goBack()
{
    CentralWidget *current = screen();
    QAbstractButton *button = current ? current->goBackButton() : nullptr;
    if (!button || !button->isVisible() || !button->isEnabled())
        return;
    // A key is quickly pressed by mistake: a written text is not thrown away without asking.
    const auto *draft = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
    if (draft && !draft->isReadOnly() && !draft->toPlainText().trimmed().isEmpty() &&
        current->isAncestorOf(draft) && !current->confirmDestructive(tr("discard_draft")))
        return;
    button->click();
}

void KeyboardNavigator::refresh()
{
    if (CentralWidget *current = screen())
        current->refreshFromKeys();
}

void KeyboardNavigator::search()
{
    if (!m_frame->isTabMenuVisible())
        return;
    if (m_frame->currentTab() != Tab::Search) {
        TabMenuWidget *tabs = m_frame->tabMenuWidget();
        tabs->handleClick(uint(tabs->tabDelegate()->indexOf(Tab::Search)));
    }
    CentralWidget *current = screen();
    if (auto *field = current ? current->findChild<QLineEdit *>() : nullptr) {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    }
}

bool KeyboardNavigator::pressesButton(QObject *watched, const QKeyEvent *key)
{
    // Enter on a focused push button presses it as Space does. Buttons of a dialog take Enter themselves
    // (the focused one, else the default one).
    auto *button = qobject_cast<QPushButton *>(watched);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || !button || !button->hasFocus() || button->autoDefault() || key->isAutoRepeat() ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (button->isEnabled())
        button->click();
    return true;
}

void KeyboardNavigator::quit()
{
    // The window's own close, so that the end is the one the close button takes.
    m_frame->window()->close();
}

bool KeyboardNavigator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        s_keyboardInUse = true;
        // Some platforms count Alt among the modifiers of its own press, others do not.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool alt = key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        if (!alt)
            m_altAlone = false;
        else if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            m_altAlone = true;
        if (event->type() == QEvent::KeyPress && pressesButton(watched, key))
            return true;
        break;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Alt || !m_altAlone)
            break;
        m_altAlone = false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Only the window's own keys, and not while a menu or a dialog has them.
        if (widget && widget->window() == m_frame->window() && !QApplication::activePopupWidget() &&
            !QApplication::activeModalWidget())
            openMenu();
        break;
    }
    case QEvent::FocusIn:
        if (watched->isWidgetType())
            markKeyboardFocus(static_cast<QWidget *>(watched), static_cast<QFocusEvent *>(event)->reason());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        s_keyboardInUse = false;
        m_altAlone = false;
        break;
    case QEvent::WindowDeactivate:
        m_altAlone = false;
        break;
    default:
        break;
    }
    return false;
}
