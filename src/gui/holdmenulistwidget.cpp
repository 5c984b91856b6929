// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "holdmenulistwidget.h"

#include "dataprovider.h"
#include "endpointcatalogue.h"
#include "guicontroller.h"
#include "quote.h"
#include "quotelist.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

HoldMenuListWidget::HoldMenuListWidget(CentralWidget *screen, std::optional<ListId> list, QWidget *parent)
    : MenuListWidget(screen, Tab::None, parent), m_listId(list)
{
}

HoldMenuListWidget::~HoldMenuListWidget() = default;

void HoldMenuListWidget::rebuild(uint index)
{
    // Entries are cleared first, so a row that is gone leaves an empty menu.
    clearEntries();
    if (!hold(index))
        return;
    if (m_heldQuote.isTradable())
        addEntry(TradeIt, tr("Trade it"));
    addEntry(LatestNews, tr("latest_news"));
}

bool HoldMenuListWidget::hold(uint index)
{
    m_heldIndex = index;
    // The copy is reset before copying, so a failed hold never keeps the previous row's
    // instrument. Without a list id, nothing is copied and the hold fails.
    m_heldQuote = Quote();
    QuoteList *list = m_listId ? DataProvider::instance()->getQuoteList(*m_listId) : nullptr;
    m_hasHeldQuote = list && list->copyDataTo(int(index), m_heldQuote);
    return m_hasHeldQuote;
}

bool HoldMenuListWidget::heldQuote(Quote &quote) const
{
    // On false, the caller's quote is left as it was.
    if (m_hasHeldQuote)
        quote = m_heldQuote;
    return m_hasHeldQuote;
}

bool HoldMenuListWidget::openTradePage(const Quote &quote)
{
    const QUrl url(
        EndpointCatalogue::instance()->tradingUrl(quote.isin(), quote.currency(), quote.exchangeId()));
    // Only http and https links are opened; any other scheme from the catalogue is logged and
    // refused.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        qWarning() << "[HoldMenu]: Not opening a link of scheme" << url.scheme();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void HoldMenuListWidget::handleMenuClick(uint index)
{
    const Menu *menu = entry(index);
    if (!menu)
        return;
    // Entries other than news and trade go to executeAction, which needs no instrument.
    if (menu->action() != LatestNews && menu->action() != TradeIt) {
        executeAction(index);
        return;
    }
    Quote quote;
    // The held copy, not the row now at index, is passed on, so a reordered list still acts on the
    // instrument the user held. Nothing happens when the row was already gone.
    if (heldQuote(quote))
        handleMenuClick(index, quote);
}

void HoldMenuListWidget::handleMenuClick(uint index, const Quote &quote)
{
    const Menu *menu = entry(index);
    if (!menu)
        return;
    switch (menu->action()) {
    case LatestNews:
        GUIController::instance()->showNewsWidget(quote);
        break;
    case TradeIt:
        // Tradability is checked again because this overload can be given any quote, not only the
        // held one.
        if (quote.isTradable())
            openTradePage(quote);
        break;
    default:
        qCritical() << "[HoldMenu]: Invalid Menu Action";
        break;
    }
}
