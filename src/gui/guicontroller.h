// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "page.h"
#include "widgetenum.h"

#include <QList>
#include <QObject>
#include <QString>

class IViewDispatcher;
class Quote;

// The way menus, screens and start-up ask for screens and for the application's end: it forwards to the view
// dispatcher that start-up registers once, which sits above this layer. All operations run on the GUI thread.
class GUIController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GUIController)

public:
    // Tests construct their own; the program uses instance().
    explicit GUIController(QObject *parent = nullptr);
    ~GUIController() override;

    static GUIController *instance();

    void setViewDispatcher(IViewDispatcher *dispatcher);
    IViewDispatcher *viewDispatcher() const { return m_viewDispatcher; }

    void showMainWindow();
    // Switches to a tab, remembers it as the last tab (list tabs only) and starts its refresh.
    void showWidget(Tab tab);
    // The stored start tab, or the last tab when no start tab is set.
    void showStartWidget();
    static Tab startTab();

    int headerHeight() const;
    int tabMenuHeight() const;
    void showTab(Tab tab);
    void goBack();
    void updateWidget(WidgetEnum widget);
    void showQuoteDetailsWidget(ListId list, uint index);
    void updateQuoteDetailsWidget(uint index);
    void updateQuoteDetailsWidgetGraph();
    void showQuoteChartWidget(ListId list, uint index);
    void updateQuoteChartWidget();
    void showNewsWidget(const Quote &quote);
    void showNewsContentWidget(const QString &article);
    void showFeedbackWidget();
    void showAlertListWidget();
    void updateNewsContentWidget();
    bool isTabMenuVisible() const;
    bool isTabMenuShown() const;
    // The tab bar's height while it is on screen, else 0.
    int shownTabMenuHeight() const;
    void toggleTabMenu();
    void refreshStatusWidget();
    void setStatusWidgetText(const QString &text);

public Q_SLOTS:
    void showVersionMessageWidget(const QString &message, bool kill);
    void showSelectPageWidget(const QList<Page> &pages);
    // Stops the refresh, saves all settings, closes the network session and leaves the event loop with 0.
    void close();

private:
    IViewDispatcher *m_viewDispatcher = nullptr;
};
