// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"

// The info screen's menu: restore the application, then the common entries.
class InfoMenuListWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InfoMenuListWidget)

public:
    explicit InfoMenuListWidget(CentralWidget *screen, QWidget *parent = nullptr);
    ~InfoMenuListWidget() override;
};
