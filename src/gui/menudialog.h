// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

class CentralWidget;
class MenuListWidget;

// The popup that holds a screen's menu above its buttons; a tap on an entry runs it and closes the popup.
class MenuDialog : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuDialog)

public:
    static constexpr int MinimumWidth = 200;
    static constexpr int EntryHeight = 40;

    explicit MenuDialog(CentralWidget *screen);
    ~MenuDialog() override;

    void setMenuList(MenuListWidget *list);
    MenuListWidget *menuList() const;
    CentralWidget *screen() const { return m_screen; }

    virtual QSize preferredSize() const;
    // The dialog's rectangle in the coordinates of the main window.
    virtual QRect preferredGeometry() const;
    // Moves the dialog to its place on the screen, inside the window whatever the rule above gives.
    void place();
    // Makes the first entry the current one, for a menu opened from the keyboard.
    void selectFirstEntry();

    // The screen's height plus the tab bar's height while the tab bar is shown.
    static int availableHeight(const CentralWidget *screen);
    // The rectangle moved, and if need be shortened, so that it lies inside an area of that size at (0, 0).
    static QRect keptInside(QRect geometry, const QSize &area);

public Q_SLOTS:
    void handleMenuClick(uint index);

protected:
    int availableHeight() const { return availableHeight(m_screen); }
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CentralWidget *m_screen;
    QPointer<MenuListWidget> m_menuList;
};
