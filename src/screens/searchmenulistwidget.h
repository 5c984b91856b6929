// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"

// The search menu: sorting of the results.
class SearchMenuListWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchMenuListWidget)

public:
    explicit SearchMenuListWidget(CentralWidget *screen, QWidget *parent = nullptr);
    ~SearchMenuListWidget() override;
};
