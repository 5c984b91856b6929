#include "settingslistwidget.h"

SettingsListWidget::SettingsListWidget(List<Setting> *settings, QWidget *parent)
    : FlickableListWidget(parent), m_delegate(settings)
{
    setObjectName(QStringLiteral("ListWidget"));
    setDelegate(&m_delegate);
}

SettingsListWidget::~SettingsListWidget()
{
    setDelegate(nullptr);
}
