// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "abstractparser.h"

// Fills a quote list of the data provider from a quote-list answer, then sorts and stores it.
class QuoteParser final : public AbstractParser
{
public:
    QuoteParser() = default;
    ~QuoteParser() = default;

    // Required before parse(). Sort tab 3 leaves the list unsorted; list id 10 (search) is not stored.
    void setSortingContext(int sortTab, int listId);

protected:
    void addHeaderAttribute(const QString &name) override;
    void setAttribute(QStringView value, Quote &quote, int attributeId) override;
    bool storesAsIs(int attributeId) const override;
    void endParse() override;

private:
    int m_sortTab = 3;
    int m_listId = 10;
};
