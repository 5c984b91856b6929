// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "searchlistwidget.h"

#include "dataprovider.h"
#include "guicontroller.h"
#include "quotelist.h"
#include "searchlistdelegate.h"
#include "tabmenudelegate.h"
#include "watchlist.h"

#include <QDebug>

// Results and watch list come from the data provider; the delegate is built on both and owned
// here.
SearchListWidget::SearchListWidget(QWidget *parent)
    : FlickableListWidget(parent), m_results(DataProvider::instance()->getQuoteList(ListId::Search)),
      m_watchList(DataProvider::instance()->getQuoteList(ListId::Quotes)),
      m_searchDelegate(std::make_unique<SearchListDelegate>(m_results, m_watchList))
{
    setObjectName(QStringLiteral("ListWidget"));
    setAccessibleName(TabMenuDelegate::label(Tab::Search));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Hidden until a search begins, when the search screen shows it again.
    setMessageHidden(true);
    setDelegate(m_searchDelegate.get());
    connect(this, qOverload<uint, QPoint, int>(&FlickableListWidget::simpleClicked), this,
            &SearchListWidget::handleClick);
}

SearchListWidget::~SearchListWidget()
{
    // The base drops its delegate pointer before the owned delegate is freed with the members.
    setDelegate(nullptr);
}

int SearchListWidget::iconWidth() const
{
    return m_searchDelegate->iconWidth();
}

void SearchListWidget::handleClick(uint row, QPoint position, int width)
{
    if (!m_results)
        return;
    Quote quote;
    // A row past the end or a failed copy is logged and the tap is ignored.
    const bool found =
        m_results->size() > 0 && int(row) < m_results->size() && m_results->copyDataTo(int(row), quote);
    if (!found) {
        qCritical() << "List:data():LIST item WAS NULL!";
        return;
    }
    GUIController *controller = GUIController::instance();
    // Taps left of width minus two icon widths minus 10 open the details: at width 320 with
    // 30-pixel icons, x below 250 opens and the rest adds.
    if (position.x() < width - 2 * iconWidth() - 10) {
        controller->setStatusWidgetText(quote.exchange());
        controller->showQuoteDetailsWidget(ListId::Search, row);
        return;
    }
    // Repainting only after a successful add hides the plus icon on that row.
    if (WatchList::add(quote))
        update();
}
