// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moverswidget.h"

#include "menudialog.h"
#include "moversliststate.h"
#include "moverslistwidget.h"
#include "moversmenulistwidget.h"
#include "moverspopuplistwidget.h"
#include "networkcontroller.h"
#include "popup.h"
#include "settings.h"

#include <QHBoxLayout>
#include <QPushButton>

MoversWidget::MoversWidget(QWidget *parent) : QuoteWidget(parent, true)
{
    m_selectMarketButton = new QPushButton(tr("market"), this);
    m_selectMarketButton->setObjectName(QStringLiteral("SelectMarketButton"));
    // The market button copies the menu button's size policy, so both share the button row alike.
    m_selectMarketButton->setSizePolicy(menuButton()->sizePolicy());
    buttonLayout()->addWidget(m_selectMarketButton);
    connect(m_selectMarketButton, &QPushButton::clicked, this, &MoversWidget::handleSelectMarketButton);
    // This screen offers refresh through its menu's Refresh entry instead of the button.
    refreshButton()->hide();

    setListWidget(new MoversListWidget(this));
    m_menuList = new MoversMenuListWidget(this);
    // The menu list and the popup list must exist before setMarket below, because setMarket writes
    // the market into both.
    menuDialog()->setMenuList(m_menuList);
    m_popup = new Popup(this);
    m_popupList = new MoversPopupListWidget(this);
    m_popup->setList(m_popupList);
    // Screen readers name the popup by the button's text.
    m_popup->setAccessibleName(m_selectMarketButton->text());
    // The saved market is restored with refresh false, so setMarket sends nothing. Any request is
    // left to sendRequestIfNeeded.
    setMarket(Settings::instance()->getMoversMarket(), false);
    sendRequestIfNeeded();
}

MoversWidget::~MoversWidget() = default;

void MoversWidget::handleSelectMarketButton()
{
    // The popup is placed before it is shown.
    m_popup->place();
    m_popup->show();
}

// Keeps three copies of the market in step: this screen's, the menu's and the popup's highlight.
// Only when refresh is true does it also send a request for the new market.
void MoversWidget::setMarket(int market, bool refresh)
{
    m_market = market;
    m_menuList->setMarket(market);
    m_popupList->setMarket(market);
    if (refresh)
        handleRefresh(false);
}

HTTPRequest *MoversWidget::handleRefresh(bool force)
{
    // Asks NetworkController for the movers of m_market and returns its request; force is passed
    // on unchanged.
    return NetworkController::instance()->sendMoversRequest(m_market, force);
}

State *MoversWidget::getState()
{
    // Each call creates a new MoversListState carrying the current market and hands it to the list
    // widget. The widget's getState then returns that state.
    listWidget()->setStateObject(new MoversListState(m_market));
    return listWidget()->getState();
}

void MoversWidget::setState(State *state)
{
    // A movers state restores the market without a request, before the base restores the rest. Any
    // other state goes only to the base.
    if (const auto *movers = dynamic_cast<MoversListState *>(state))
        setMarket(movers->market(), false);
    QuoteWidget::setState(state);
}
