// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menulistwidget.h"
#include "quote.h"

// The details menu: add to the watch list, chart, news, and the neighbouring rows of the source list.
class QuoteDetailsMenuListWidget final : public MenuListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteDetailsMenuListWidget)

public:
    enum Action { Previous = 11, Next = 12, News = 13, AddThis = 14, Chart = 15, SetPriceAlert = 40 };

    QuoteDetailsMenuListWidget(CentralWidget *screen, ListId listId, uint index, QWidget *parent = nullptr);
    ~QuoteDetailsMenuListWidget() override;

    void rebuild(uint index);
    uint index() const { return m_index; }

public Q_SLOTS:
    void handleMenuClick(uint index) override;

private:
    ListId m_sourceList;
    uint m_index;
    // The instrument at the index when the entries were built.
    Quote m_current;
    bool m_hasCurrent = false;
};
