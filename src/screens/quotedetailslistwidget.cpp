// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotedetailslistwidget.h"

#include "guicontroller.h"
#include "quotedetailslistdelegate.h"

// The delegate is a child of this widget. setIndex later gives it the quote to show.
QuoteDetailsListWidget::QuoteDetailsListWidget(ListId listId, uint index, QWidget *parent)
    : FlickableListWidget(parent), m_listId(listId), m_index(index),
      m_detailsDelegate(new QuoteDetailsListDelegate(this))
{
    setObjectName(QStringLiteral("ListWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setDelegate(m_detailsDelegate);
    setAccessibleName(tr("details_table"));
    connect(this, qOverload<uint>(&FlickableListWidget::simpleClicked), this,
            &QuoteDetailsListWidget::handleClick);
}

QuoteDetailsListWidget::~QuoteDetailsListWidget()
{
    // Detaches the delegate, a child of this widget, while it still exists.
    setDelegate(nullptr);
}

void QuoteDetailsListWidget::setIndex(uint index, const Quote &quote)
{
    // The index that a click opens and the quote shown are changed together. No repaint happens
    // here.
    m_index = index;
    m_detailsDelegate->setQuote(quote);
}

void QuoteDetailsListWidget::handleClick()
{
    // A click on any row opens the chart of the entry at m_index in list m_listId.
    GUIController::instance()->showQuoteChartWidget(m_listId, m_index);
}
