// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quotewidget.h"

class MoversMenuListWidget;
class MoversPopupListWidget;
class Popup;

// The day's biggest movers of one market (tab 3); the market is chosen in a popup.
class MoversWidget final : public QuoteWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MoversWidget)

public:
    explicit MoversWidget(QWidget *parent = nullptr);
    ~MoversWidget() override;

    // Sends the movers request for the current market; force is passed through to the network
    // controller.
    HTTPRequest *handleRefresh(bool force) override;
    // The menu and the popup highlight are updated either way; only refresh true also sends a
    // request.
    void setMarket(int market, bool refresh);
    int market() const { return m_market; }

    // Builds a new state object on every call.
    State *getState() override;
    void setState(State *state) override;

    QPushButton *selectMarketButton() const { return m_selectMarketButton; }
    Popup *popup() const { return m_popup; }
    MoversPopupListWidget *popupList() const { return m_popupList; }
    MoversMenuListWidget *moversMenu() const { return m_menuList; }

public Q_SLOTS:
    void handleSelectMarketButton();

private:
    // Stays 0 until the constructor loads the saved market from Settings.
    int m_market = 0;
    QPushButton *m_selectMarketButton = nullptr;
    // Set in the constructor before the first setMarket, which dereferences this pointer and
    // m_popupList without a check.
    MoversMenuListWidget *m_menuList = nullptr;
    Popup *m_popup = nullptr;
    MoversPopupListWidget *m_popupList = nullptr;
};
