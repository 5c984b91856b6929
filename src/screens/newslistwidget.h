// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickablelistwidget.h"
#include "newslistdelegate.h"

// The headlines of one news list; a tap opens the article.
class NewsListWidget final : public FlickableListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewsListWidget)

public:
    explicit NewsListWidget(QWidget *parent = nullptr);
    ~NewsListWidget() override;

    NewsListDelegate *newsDelegate() { return &m_delegate; }
    // The flag a restored news screen is built with: market news of the news tab, or one instrument's.
    void setMarketMode(bool marketMode) { m_marketMode = marketMode; }

    State *getState() override;
    void setState(State *state) override;
    // Reads the list again from the data provider and repaints.
    void refresh();

public Q_SLOTS:
    void handleClick(uint row);

private:
    NewsListDelegate m_delegate;
    bool m_marketMode = true;
};
