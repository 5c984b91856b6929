// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "indiceswidget.h"

#include "indiceslistwidget.h"
#include "indicesmenulistwidget.h"
#include "menudialog.h"
#include "networkcontroller.h"

IndicesWidget::IndicesWidget(QWidget *parent) : QuoteWidget(parent, true)
{
    // The list is set first, then the menu, and only then is the first request sent.
    setListWidget(new IndicesListWidget(this));
    // The same menu class as the currencies screen, tagged with the indices tab.
    menuDialog()->setMenuList(new IndicesMenuListWidget(this, Tab::Indices));
    sendRequestIfNeeded();
}

IndicesWidget::~IndicesWidget() = default;

HTTPRequest *IndicesWidget::handleRefresh(bool force)
{
    // The force flag is passed on unchanged, and the network controller's request is returned to
    // the caller.
    return NetworkController::instance()->sendIndicesRequest(force);
}
