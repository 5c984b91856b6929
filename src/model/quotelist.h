// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "list.h"
#include "quote.h"

class QDataStream;

// The quotes of one list screen.
class QuoteList final : public List<Quote>
{
public:
    // 0 shows the items order; 1 symbol, 2 name (both ascending), 3 change in percent (descending).
    void sort(int attribute);

    // Every quote in the items order, one record after another, under the list's lock.
    void writeTo(QDataStream &out) const;
    // Appends the whole records the stream holds and stops at the first damaged one; returns how many it
    // read.
    int readFrom(QDataStream &in);

private:
    void sortByText(QuoteAttribute id);
};
