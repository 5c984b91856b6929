// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingslistwidget.h"

#include "tabmenudelegate.h"

SettingsListWidget::SettingsListWidget(List<Setting> *settings, QWidget *parent)
    : FlickableListWidget(parent), m_delegate(settings)
{
    setObjectName(QStringLiteral("ListWidget"));
    // The accessible name is the settings tab's label from the tab menu.
    setAccessibleName(TabMenuDelegate::label(Tab::Settings));
    setDelegate(&m_delegate);
}

SettingsListWidget::~SettingsListWidget()
{
    // Clears the base's pointer before m_delegate, a member, is destroyed ahead of the base class.
    setDelegate(nullptr);
}
