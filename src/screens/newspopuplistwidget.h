// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "newspopuplistdelegate.h"
#include "popuplistwidget.h"

class NewsWidget;

// The news markets to choose from; a choice is stored at once and its news requested.
class NewsPopupListWidget final : public PopupListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsPopupListWidget)

public:
    static constexpr int MarketCount = 6;

    explicit NewsPopupListWidget(NewsWidget *newsWidget, QWidget *parent = nullptr);
    ~NewsPopupListWidget() override;

    // The translated name of a news market; empty for a number that is no market.
    static QString marketName(int market);
    void setMarked(int market);
    int marked() const { return m_delegate.marked(); }

public Q_SLOTS:
    void handleClick(uint index) override;

private:
    NewsWidget *m_newsWidget;
    NewsPopupListDelegate m_delegate;
};
