// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flickablelistwidget.h"
#include "listid.h"

class Quote;
class QuoteDetailsListDelegate;

// The table of further figures on the details screen; a tap opens the chart.
class QuoteDetailsListWidget final : public FlickableListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuoteDetailsListWidget)

public:
    QuoteDetailsListWidget(ListId listId, uint index, QWidget *parent = nullptr);
    ~QuoteDetailsListWidget() override;

    void setIndex(uint index, const Quote &quote);
    uint index() const { return m_index; }
    QuoteDetailsListDelegate *detailsDelegate() const { return m_detailsDelegate; }

public Q_SLOTS:
    void handleClick();

private:
    ListId m_listId;
    uint m_index;
    QuoteDetailsListDelegate *m_detailsDelegate;
};
