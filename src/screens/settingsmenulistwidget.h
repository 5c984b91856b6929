// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"

// The settings screen's menu: only the common entries.
class SettingsMenuListWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsMenuListWidget)

public:
    explicit SettingsMenuListWidget(CentralWidget *screen, QWidget *parent = nullptr);
    ~SettingsMenuListWidget() override;
};
