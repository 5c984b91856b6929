// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"

// The menu of the indices (menu 4, list 8) and currencies (menu 5, list 9) screens: sorting.
class IndicesMenuListWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndicesMenuListWidget)

public:
    IndicesMenuListWidget(CentralWidget *screen, Tab tab = Tab::Indices, QWidget *parent = nullptr);
    ~IndicesMenuListWidget() override;
};
