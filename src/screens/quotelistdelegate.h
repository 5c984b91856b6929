// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listid.h"
#include "listitemdelegate.h"
#include "quotelist.h"

#include <QFont>
#include <QPen>
#include <QPixmap>

// A quote row: symbol and price on top, name and time below, change and percent in a coloured box on the
// right.
class QuoteListDelegate : public ListItemDelegate<QuoteList, Quote>
{
public:
    static constexpr int RowHeight = 50;

    explicit QuoteListDelegate(ListId listId);
    ~QuoteListDelegate() override;

    int rowHeight() const override { return RowHeight; }

protected:
    void paintItem() override;
    // Symbol, name, price, change in percent and time, as the row shows them.
    QString itemText(const Quote &quote) const override;
    // What the row shows on its left: the symbol and the name.
    virtual QStringList instrumentTexts(const Quote &quote) const;
    // The time column: the time, or the stop-trading mark in its place.
    static QString timeText(const Quote &quote);
    // The sign's box and the price; the price cell.
    void paintBoxAndPrice();
    virtual void paintSymbol();
    virtual void paintName();
    void paintChanges();
    void paintTime();

    const QPen &signPen() const;
    const QPixmap &signBox() const;

    QPixmap m_greenBox;
    QPixmap m_grayBox;
    QPixmap m_redBox;
    QFont m_smallFont;
    QFont m_largeFont;
    QPen m_blackPen;
    QPen m_whitePen;
    QPen m_grayPen;
    QPen m_greenPen;
    QPen m_redPen;
};
