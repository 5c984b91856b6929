// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgetenum.h"

#include <QPointer>
#include <QWidget>

class HeaderWidget;
class KeyboardNavigator;
class StatusWidget;
class TabMenuWidget;

// The frame: header bar, tab bar, the current screen and the status bar, top to bottom. It owns the window's
// keys, and Tab moves through the tab bar and the screen's fields and buttons in reading order.
class MainWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWidget)

public:
    static constexpr int HeaderHeight = 35;
    static constexpr int TabMenuHeight = 60;
    static constexpr int StatusHeight = 23;

    explicit MainWidget(QWidget *parent = nullptr);
    ~MainWidget() override;

    // Replaces the screen; the previous one is hidden and deleted later, so it may replace itself.
    void setWidget(QWidget *screen, WidgetEnum id, bool fullScreen);
    QWidget *widget() const { return m_widget; }
    WidgetEnum widgetType() const { return m_widgetType; }
    void setCurrentTab(Tab tab);
    Tab currentTab() const;
    void showTabMenu();
    void hideTabMenu();
    void toggleTabMenu();
    bool isTabMenuVisible() const { return m_tabMenuAllowed; }
    // Allowed by the frame and wanted by the user: on screen.
    bool isTabMenuShown() const { return m_tabMenuAllowed && m_tabMenuWanted; }
    bool isTabMenuWanted() const { return m_tabMenuWanted; }
    int headerHeight() const;
    int tabMenuHeight() const;
    void refreshStatusWidget();
    void setStatusWidgetText(const QString &text);

    HeaderWidget *headerWidget() const { return m_header; }
    TabMenuWidget *tabMenuWidget() const { return m_tabMenu; }
    StatusWidget *statusWidget() const { return m_status; }
    KeyboardNavigator *keyboardNavigator() const { return m_navigator; }

public Q_SLOTS:
    void handleHeaderClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void layoutFrame();
    // The widgets Tab visits, top to bottom and left to right.
    QList<QWidget *> focusChain() const;
    // Puts the focus into a new screen when the old one had it.
    void focusScreen(QWidget *screen);

    HeaderWidget *m_header;
    TabMenuWidget *m_tabMenu;
    StatusWidget *m_status;
    KeyboardNavigator *m_navigator;
    QPointer<QWidget> m_widget;
    WidgetEnum m_widgetType = INITIAL_WIDGET;
    bool m_headerShown = false;
    bool m_tabMenuAllowed = false;
    bool m_statusShown = false;
    bool m_tabMenuWanted = true;
};
