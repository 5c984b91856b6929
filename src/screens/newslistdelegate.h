// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listitemdelegate.h"
#include "newslist.h"

#include <QFont>
#include <QString>

// Paints one headline per row: the title in bold over the date in gray.
class NewsListDelegate final : public ListItemDelegate<NewsList, QString>
{
public:
    static constexpr int RowHeight = 60;

    NewsListDelegate();

    QString key() const { return m_key; }
    int market() const { return m_market; }
    bool isMarket() const;
    void setMarket(int market);
    void setIsin(const QString &isin);
    // Fetches the list for the key again from the data provider.
    void refresh();
    // The article id at a row; empty outside the list.
    QString idAt(int row) const;

    int rowHeight() const override { return RowHeight; }
    void paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state) override;
    // The headline and its date.
    QString accessibleText(uint index) const override;

private:
    QString m_key;
    int m_market = 0;
    QFont m_titleFont;
    QFont m_dateFont;
};
