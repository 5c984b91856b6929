#include "settingsmenulistwidget.h"

#include "widgetenum.h"

SettingsMenuListWidget::SettingsMenuListWidget(CentralWidget *screen, QWidget *parent)
    : MenuListWidget(screen, 7, SETTINGS_WIDGET, parent)
{
    setObjectName(QStringLiteral("SettingsMenuListWidget"));
    addDefaultEntries();
}

SettingsMenuListWidget::~SettingsMenuListWidget() = default;
