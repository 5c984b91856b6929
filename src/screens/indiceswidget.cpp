#include "indiceswidget.h"

#include "indiceslistwidget.h"
#include "indicesmenulistwidget.h"
#include "menudialog.h"
#include "networkcontroller.h"

IndicesWidget::IndicesWidget(QWidget *parent) : QuoteWidget(parent, true)
{
    setListWidget(new IndicesListWidget(this));
    menuDialog()->setMenuList(new IndicesMenuListWidget(this, 4, 8));
    sendRequestIfNeeded();
}

IndicesWidget::~IndicesWidget() = default;

void IndicesWidget::handleRefresh(bool force)
{
    NetworkController::instance()->sendIndicesRequest(force);
}
