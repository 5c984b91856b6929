// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// An RSS document as a news list answer and as an article answer, then the articles looked up by the ids
// the list holds, as the news screens do.
#include "fuzzsupport.h"

#include "dataprovider.h"
#include "newslist.h"
#include "newsparser.h"

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static NewsList list;
    const QByteArray body = FuzzSupport::body(data, size);
    if (NewsParser().parse(body, &list, false)) {
        auto *provider = DataProvider::instance();
        const int count = list.size();
        for (int i = 0; i < count; ++i)
            (void)provider->getNewsContent(*list.data(i)).size();
    }
    NewsParser().parse(body, &list, true);
    return 0;
}
