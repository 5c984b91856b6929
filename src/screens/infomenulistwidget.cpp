#include "infomenulistwidget.h"

#include "widgetenum.h"

#include <QCoreApplication>

InfoMenuListWidget::InfoMenuListWidget(CentralWidget *screen, QWidget *parent)
    : MenuListWidget(screen, 8, INFO_WIDGET, parent)
{
    setObjectName(QStringLiteral("InfoMenuListWidget"));
    addEntry(Reset, QCoreApplication::translate("MenuListWidget", "reset"));
    addDefaultEntries();
}

InfoMenuListWidget::~InfoMenuListWidget() = default;
