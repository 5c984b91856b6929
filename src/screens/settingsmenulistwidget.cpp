// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsmenulistwidget.h"

#include "widgetenum.h"

SettingsMenuListWidget::SettingsMenuListWidget(CentralWidget *screen, QWidget *parent)
    : MenuListWidget(screen, Tab::Settings, parent)
{
    setObjectName(QStringLiteral("SettingsMenuListWidget"));
    // The base receives the screen and Tab::Settings before the default entries are added; this
    // class adds no entry of its own.
    addDefaultEntries();
}

SettingsMenuListWidget::~SettingsMenuListWidget() = default;
