// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newswidget.h"

#include "failurenotice.h"
#include "menudialog.h"
#include "networkcontroller.h"
#include "newsliststate.h"
#include "newslistwidget.h"
#include "newsmenulistwidget.h"
#include "newspopuplistwidget.h"
#include "popup.h"
#include "settings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the news list with the failure notice below it and a row of three buttons. marketMode
// decides which of the market and back buttons is visible, and whether the market popup exists at
// all.
NewsWidget::NewsWidget(bool marketMode, QWidget *parent)
    : CentralWidget(parent, false), m_marketMode(marketMode)
{
    setObjectName(QStringLiteral("NewsWidget"));
    setWindowTitle(tr("Form"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("VerticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The list takes all the height left over by the failure notice and the button row.
    m_listWidget = new NewsListWidget(this);
    m_listWidget->setMarketMode(marketMode);
    m_listWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout->addWidget(m_listWidget);
    m_failureNotice = new FailureNotice(this);
    verticalLayout->addWidget(m_failureNotice);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("HorizontalLayout"));
    horizontalLayout->setSpacing(0);
    m_menuButton = new QPushButton(tr("Menu"), this);
    m_menuButton->setObjectName(QStringLiteral("MenuButton"));
    m_selectMarketButton = new QPushButton(tr("market"), this);
    m_selectMarketButton->setObjectName(QStringLiteral("SelectMarketButton"));
    m_backButton = new QPushButton(tr("back"), this);
    m_backButton->setObjectName(QStringLiteral("BackButton"));
    horizontalLayout->addWidget(m_menuButton);
    horizontalLayout->addWidget(m_selectMarketButton);
    horizontalLayout->addWidget(m_backButton);
    verticalLayout->addLayout(horizontalLayout);
    // Exactly one of these two buttons shows. In market mode the user picks a market; otherwise
    // the screen can go back.
    m_selectMarketButton->setVisible(marketMode);
    m_backButton->setVisible(!marketMode);

    m_menu = new NewsMenuListWidget(this);
    // The menu dialog shows this list. setMarket and setIsin later change its key.
    menuDialog()->setMenuList(m_menu);

    connect(m_menuButton, &QPushButton::clicked, this, &CentralWidget::handleMenuButton);
    connect(m_selectMarketButton, &QPushButton::clicked, this, &NewsWidget::handleSelectMarketButton);
    connect(m_backButton, &QPushButton::clicked, this, &CentralWidget::handleBackButton);

    // The popup and its list exist only in market mode. Elsewhere m_popup and m_popupList stay
    // null, and setMarket and handleSelectMarketButton check for that.
    if (marketMode) {
        m_popup = new Popup(this);
        m_popupList = new NewsPopupListWidget(this);
        m_popup->setList(m_popupList);
        m_popup->setAccessibleName(m_selectMarketButton->text());
        // The stored market is shown at once without a request. The request is queued on the event
        // loop. If setState runs before then, it clears m_initialRequestPending and the queued
        // call does nothing.
        setMarket(Settings::instance()->getNewsMarket(), false);
        m_initialRequestPending = true;
        QMetaObject::invokeMethod(this, &NewsWidget::sendInitialRequest, Qt::QueuedConnection);
    }
}

NewsWidget::~NewsWidget() = default;

// Runs at most once from the queued call. It requests m_market, the market set in the constructor,
// unless setState has already cleared the flag.
void NewsWidget::sendInitialRequest()
{
    if (!m_initialRequestPending)
        return;
    m_initialRequestPending = false;
    setMarket(m_market, true);
}

// With request true, the list switches to loading and a news request for the market is sent. With
// request false, the list is only redrawn from what it already holds. Either way the market is
// remembered, marked in the popup if there is one, and given to the delegate.
void NewsWidget::setMarket(int market, bool request)
{
    if (request) {
        m_listWidget->setLoading();
        NetworkController::instance()->sendNewsListRequest(market);
    }
    m_market = market;
    if (m_popupList)
        m_popupList->setMarked(market);
    // The menu is keyed by the fixed market key, not by the market number.
    m_menu->setKey(QLatin1String(NewsListState::MarketKey));
    m_listWidget->newsDelegate()->setMarket(market);
    if (!request)
        m_listWidget->updateList();
}

// Same steps as setMarket but for one instrument. m_market is left as it was, so a later return to
// market mode still uses the last market.
void NewsWidget::setIsin(const QString &isin, bool request)
{
    if (request) {
        m_listWidget->setLoading();
        NetworkController::instance()->sendNewsListRequest(isin);
    }
    m_menu->setKey(isin);
    m_listWidget->newsDelegate()->setIsin(isin);
    if (!request)
        m_listWidget->updateList();
}

// The delegate says which mode is current. Market mode resends m_market; otherwise the delegate's
// key is sent again as the ISIN.
void NewsWidget::requestList()
{
    NewsListDelegate *delegate = m_listWidget->newsDelegate();
    if (delegate->isMarket())
        setMarket(m_market, true);
    else
        setIsin(delegate->key(), true);
}

void NewsWidget::refresh()
{
    m_listWidget->refresh();
    // The failure notice is shown over the list according to the news tab's last list failure.
    m_failureNotice->showFor(m_listWidget, NetworkController::instance()->getListFailure(Tab::News));
}

State *NewsWidget::getState()
{
    return m_listWidget->getState();
}

// States that are not news list states are ignored. A restored state cancels any pending initial
// request, so a screen brought back from history does not ask again. Market or ISIN is set without
// a request, then the list takes the rest of the state.
void NewsWidget::setState(State *state)
{
    const auto *news = dynamic_cast<NewsListState *>(state);
    if (!news)
        return;
    m_initialRequestPending = false;
    if (news->isMarketState())
        setMarket(news->market(), false);
    else
        setIsin(news->key(), false);
    m_listWidget->setState(state);
}

void NewsWidget::handleSelectMarketButton()
{
    // Without a popup, that is outside market mode, the button does nothing. Placing comes before
    // showing, so the popup opens where it should.
    if (!m_popup)
        return;
    m_popup->place();
    m_popup->show();
}

void NewsWidget::resizeEvent(QResizeEvent *event)
{
    CentralWidget::resizeEvent(event);
    // Only a visible popup is repositioned; a hidden one is placed again when it is next shown.
    if (m_popup && m_popup->isVisible())
        m_popup->place();
}
