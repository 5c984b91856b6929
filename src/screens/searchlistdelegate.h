// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listitemdelegate.h"
#include "quotelist.h"

#include <QFont>
#include <QPixmap>

// A search result: name (or symbol) and exchange, with a plus icon while it is not in the watch list.
class SearchListDelegate final : public ListItemDelegate<QuoteList, Quote>
{
public:
    static constexpr int RowHeight = 50;

    SearchListDelegate(QuoteList *results, QuoteList *watchList);
    ~SearchListDelegate() override;

    int rowHeight() const override { return RowHeight; }
    int iconWidth() const;

protected:
    void paintItem() override;
    // The name (or the symbol) and the exchange.
    QString itemText(const Quote &quote) const override;

private:
    bool inWatchList(const QString &key) const;

    QuoteList *m_watchList;
    QPixmap m_addIcon;
    QFont m_normalFont;
    QFont m_boldFont;
};
