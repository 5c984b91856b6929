// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newspopuplistwidget.h"

#include "newswidget.h"
#include "settings.h"

#include <QCoreApplication>

NewsPopupListWidget::NewsPopupListWidget(NewsWidget *newsWidget, QWidget *parent)
    : PopupListWidget(parent), m_newsWidget(newsWidget)
{
    setObjectName(QStringLiteral("NewsPopupListWidget"));
    QStringList names;
    // Names are appended in market order, so a row's index equals its market number.
    for (int market = 0; market < MarketCount; ++market)
        names.append(marketName(market));
    m_delegate.setNames(names);
    setPopupDelegate(&m_delegate);
}

NewsPopupListWidget::~NewsPopupListWidget()
{
    setPopupDelegate(nullptr);
}

QString NewsPopupListWidget::marketName(int market)
{
    // The position in this array is the market number. Each string is a translation source in the
    // MainWidget context.
    static const char *const keys[MarketCount] = {"ch", "us", "de", "fr", "sk", "Global"};
    // Numbers outside 0 to MarketCount-1 give an empty name.
    if (market < 0 || market >= MarketCount)
        return {};
    return QCoreApplication::translate("MainWidget", keys[market]);
}

void NewsPopupListWidget::setMarked(int market)
{
    m_delegate.setMarked(market);
    // Repaints so the new highlight shows.
    update();
}

void NewsPopupListWidget::handleClick(uint index)
{
    // The row index is used as the market number directly; rows from MarketCount on are ignored.
    if (index >= uint(MarketCount))
        return;
    Settings *settings = Settings::instance();
    // The choice is stored even without a news screen. With a screen, setMarket with true then
    // requests its news.
    settings->setNewsMarket(int(index));
    if (m_newsWidget)
        m_newsWidget->setMarket(int(index), true);
}
