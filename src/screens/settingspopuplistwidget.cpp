// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingspopuplistwidget.h"

#include "settingswidget.h"

SettingsPopupListWidget::SettingsPopupListWidget(SettingsWidget *settingsWidget, QWidget *parent)
    : PopupListWidget(parent), m_settingsWidget(settingsWidget)
{
    setObjectName(QStringLiteral("SettingsPopupListWidget"));
    setPopupDelegate(&m_delegate);
}

SettingsPopupListWidget::~SettingsPopupListWidget()
{
    // Detaches m_delegate before the member is destroyed ahead of the base.
    setPopupDelegate(nullptr);
}

void SettingsPopupListWidget::setSetting(Setting *setting)
{
    m_setting = setting;
    m_delegate.setSetting(setting);
    // Widget and delegate hold the same row; updateList makes the popup take its option count.
    updateList();
}

void SettingsPopupListWidget::handleClick(uint index)
{
    handleMenuClick(index);
}

void SettingsPopupListWidget::handleMenuClick(uint index)
{
    // Taps past the options, or with no row set, change nothing.
    if (!m_setting || index >= uint(m_setting->options()->size()))
        return;
    m_setting->setSelected(int(index));
    // Without a settings screen only the row changes; otherwise the list shows the choice and save
    // stores it, then update repaints the highlight here.
    if (m_settingsWidget) {
        m_settingsWidget->refreshList();
        m_settingsWidget->save();
    }
    update();
}
