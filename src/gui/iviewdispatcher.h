// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgetenum.h"

#include <QList>
#include <QString>

class Page;
class Quote;

// What the rest of the program may ask of the screen frame; held by the GUI controller. The frame that
// implements it creates the screens, so it lives above them; below, only this interface is known.
class IViewDispatcher
{
public:
    virtual ~IViewDispatcher() = default;

    virtual void showMainWindow() = 0;
    virtual int headerHeight() const = 0;
    virtual int tabMenuHeight() const = 0;
    virtual void showTab(Tab tab) = 0;
    virtual void goBack() = 0;
    virtual void updateWidget(WidgetEnum widget) = 0;
    virtual void showQuoteDetailsWidget(ListId list, uint index) = 0;
    virtual void updateQuoteDetailsWidget(uint index) = 0;
    virtual void updateQuoteDetailsWidgetGraph() = 0;
    virtual void showQuoteChartWidget(ListId list, uint index) = 0;
    virtual void updateQuoteChartWidget() = 0;
    virtual void showNewsWidget(const Quote &quote) = 0;
    virtual void showNewsContentWidget(const QString &article) = 0;
    virtual void showFeedbackWidget() = 0;
    virtual void updateNewsContentWidget() = 0;
    virtual void showVersionMessageWidget(const QString &message, bool kill) = 0;
    virtual void showSelectPageWidget(const QList<Page> &pages) = 0;
    virtual bool isTabMenuVisible() const = 0;
    virtual bool isTabMenuShown() const = 0;
    virtual void toggleTabMenu() = 0;
    virtual void refreshStatusWidget() = 0;
    virtual void setStatusWidgetText(const QString &text) = 0;
    // The price alerts, opened from the settings screen.
    virtual void showAlertListWidget() {}
};
