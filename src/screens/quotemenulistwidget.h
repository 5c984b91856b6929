// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"

// The watch list's menu: add, page choice, sorting and the local list's editing.
class QuoteMenuListWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteMenuListWidget)

public:
    explicit QuoteMenuListWidget(CentralWidget *screen, QWidget *parent = nullptr);
    ~QuoteMenuListWidget() override;

    // The entries depend on the login and the page shown.
    void rebuild();
    // Rebuilds only when the login or the page changed since the last build, so that an open menu and
    // its marks survive a list refresh.
    void rebuildIfChanged();

public Q_SLOTS:
    void handleMenuClick(uint index) override;

private:
    bool m_loggedIn = false;
    bool m_localPage = false;
};
