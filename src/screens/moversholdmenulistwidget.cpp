#include "moversholdmenulistwidget.h"

MoversHoldMenuListWidget::MoversHoldMenuListWidget(CentralWidget *screen, QWidget *parent)
    : HoldMenuListWidget(screen, 7, parent)
{
}

MoversHoldMenuListWidget::~MoversHoldMenuListWidget() = default;
