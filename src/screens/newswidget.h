// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centralwidget.h"
#include "istatefulwidget.h"

class FailureNotice;
class NewsListWidget;
class NewsMenuListWidget;
class NewsPopupListWidget;
class Popup;

// Headlines of a news market (the news tab) or of one instrument.
class NewsWidget final : public CentralWidget, public IStatefulWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsWidget)

public:
    explicit NewsWidget(bool marketMode, QWidget *parent = nullptr);
    ~NewsWidget() override;

    void setMarket(int market, bool request);
    void setIsin(const QString &isin, bool request);
    // Asks again for the list shown: the market's news or the instrument's.
    void requestList();
    void refresh() override;

    State *getState() override;
    void setState(State *state) override;

    bool isMarketMode() const { return m_marketMode; }
    int market() const { return m_market; }
    NewsListWidget *listWidget() const { return m_listWidget; }
    NewsMenuListWidget *menuList() const { return m_menu; }
    NewsPopupListWidget *popupList() const { return m_popupList; }
    Popup *popup() const { return m_popup; }
    QPushButton *menuButton() const { return m_menuButton; }
    QPushButton *selectMarketButton() const { return m_selectMarketButton; }
    QPushButton *backButton() const { return m_backButton; }

public Q_SLOTS:
    void handleSelectMarketButton();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void sendInitialRequest();

    int m_market = 0;
    bool m_marketMode;
    // The news tab asks for its market's news once it is shown, unless the history brought it back.
    bool m_initialRequestPending = false;
    NewsListWidget *m_listWidget = nullptr;
    FailureNotice *m_failureNotice = nullptr;
    NewsMenuListWidget *m_menu = nullptr;
    NewsPopupListWidget *m_popupList = nullptr;
    Popup *m_popup = nullptr;
    QPushButton *m_menuButton = nullptr;
    QPushButton *m_selectMarketButton = nullptr;
    QPushButton *m_backButton = nullptr;
};
