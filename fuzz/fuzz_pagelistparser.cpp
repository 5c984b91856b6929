// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// The personal page list answer, and the display path of each page it yields.
#include "fuzzsupport.h"

#include "pagelistparser.h"

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PageListParser parser;
    parser.parse(PipeParser::textFromBody(FuzzSupport::body(data, size)));
    for (const Page &page : parser.pages())
        (void)page.path().size();
    return 0;
}
