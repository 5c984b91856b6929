// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class CentralWidget;
class MainWidget;
class QKeyEvent;

// The window's keys for a desktop user: tabs, back, refresh, search, the screen's menu and quit, each doing
// what the matching tap does. Lists handle their own row keys. It also tells whether the user is working
// with the keyboard, so that focus is shown then and stays out of sight under a finger.
class KeyboardNavigator final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardNavigator)

public:
    // Set on a field or button while it has the focus from the keyboard, for the style sheets' focus frame.
    static constexpr auto KeyboardFocusProperty = "keyboardFocus";
    // Set on the field or button of a screen where the keyboard starts when the screen opens.
    static constexpr auto FirstFocusProperty = "firstFocus";
    // The style sheet rule of that frame.
    static QString focusStyleSheet();

    explicit KeyboardNavigator(MainWidget *frame);
    ~KeyboardNavigator() override;

    // True from a key press until the next mouse press or touch, anywhere in the program.
    static bool isKeyboardInUse();
    static void setKeyboardInUse(bool inUse);

    // The tab at a position (1 to 9) of the tab bar; nothing while a screen covers the tab bar.
    void showTabAt(int position);
    void openMenu();
    void goBack();
    void refresh();
    void search();
    void quit();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CentralWidget *screen() const;
    void addShortcuts(const QList<QKeySequence> &keys, const std::function<void()> &action);
    static void markKeyboardFocus(QWidget *widget, Qt::FocusReason reason);
    static bool pressesButton(QObject *watched, const QKeyEvent *key);

    MainWidget *m_frame;
    // Alt pressed and released alone opens the menu; any other key or a click in between cancels it.
    bool m_altAlone = false;
};
