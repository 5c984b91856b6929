// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currencieswidget.h"

#include "currencieslistwidget.h"
#include "indicesmenulistwidget.h"
#include "menudialog.h"
#include "networkcontroller.h"

CurrenciesWidget::CurrenciesWidget(QWidget *parent) : QuoteWidget(parent, true)
{
    // The list is set first, then the menu, and only then is the first request sent.
    setListWidget(new CurrenciesListWidget(this));
    // The indices menu is shared, tagged with the currencies tab.
    menuDialog()->setMenuList(new IndicesMenuListWidget(this, Tab::Currencies));
    // The first quotes are fetched when the screen is built.
    sendRequestIfNeeded();
}

CurrenciesWidget::~CurrenciesWidget() = default;

HTTPRequest *CurrenciesWidget::handleRefresh(bool force)
{
    // The force flag is passed on unchanged, and the network controller's request is returned to
    // the caller.
    return NetworkController::instance()->sendCurrenciesRequest(force);
}
