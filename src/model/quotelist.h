// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "list.h"
#include "quote.h"
#include "sortattribute.h"

class QDataStream;

// The quotes of one list screen.
class QuoteList final : public List<Quote>
{
public:
    // Manual shows the items order; symbol and name ascend, change in percent descends.
    void sort(SortAttribute attribute);

    // Every quote in the items order, one record after another, under the list's lock.
    void writeTo(QDataStream &out) const;
    // Appends the whole records the stream holds and stops at the first damaged one; returns how many it
    // read.
    int readFrom(QDataStream &in);

private:
    void sortByText(QuoteAttribute id);
};
