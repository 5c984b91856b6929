// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickablelistwidget.h"

#include <memory>

class QuoteList;
class SearchListDelegate;

// The search results; a tap on the text opens the details, a tap on the plus icon adds the instrument to
// the watch list.
class SearchListWidget final : public FlickableListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchListWidget)

public:
    explicit SearchListWidget(QWidget *parent = nullptr);
    ~SearchListWidget() override;

    QuoteList *results() const { return m_results; }
    int iconWidth() const;

public Q_SLOTS:
    void handleClick(uint row, QPoint position, int width);

private:
    QuoteList *m_results;
    QuoteList *m_watchList;
    std::unique_ptr<SearchListDelegate> m_searchDelegate;
};
