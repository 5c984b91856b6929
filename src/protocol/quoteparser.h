// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "abstractparser.h"
#include "listid.h"
#include "tab.h"

// Fills a quote list of the data provider from a quote-list answer, then sorts and stores it.
class QuoteParser final : public AbstractParser
{
public:
    QuoteParser() = default;
    ~QuoteParser() = default;

    // Required before parse(). A tab without a sort attribute (the movers, Tab::None) leaves the list
    // unsorted; the search list is not stored.
    void setSortingContext(Tab sortTab, ListId listId);

protected:
    void addHeaderAttribute(const QString &name) override;
    void setAttribute(QStringView value, Quote &quote, int attributeId) override;
    bool storesAsIs(int attributeId) const override;
    void endParse() override;

private:
    Tab m_sortTab = Tab::None;
    ListId m_listId = ListId::Search;
};
