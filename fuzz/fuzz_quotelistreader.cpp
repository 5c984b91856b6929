// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// A stored quote list as the data provider reads it back from the settings file. Whatever was read must
// survive being written and read again unchanged.
#include "fuzzsupport.h"

#include "quote.h"
#include "quotelist.h"

#include <QDataStream>
#include <QIODevice>

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QuoteList list;
    QDataStream in(FuzzSupport::body(data, size));
    const int count = list.readFrom(in);

    QByteArray stored;
    {
        QDataStream out(&stored, QIODevice::WriteOnly);
        list.writeTo(out);
    }
    QuoteList again;
    QDataStream reread(stored);
    if (again.readFrom(reread) != count || reread.status() != QDataStream::Ok)
        __builtin_trap();
    for (int i = 0; i < count; ++i) {
        if (!(*again.data(i) == *list.data(i)))
            __builtin_trap();
    }
    list.sort(SortAttribute(size % 4));
    return 0;
}
