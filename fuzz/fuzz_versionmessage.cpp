// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// The version message file for each language the parser knows, and the link markup of a found message as
// the message screen turns it into HTML.
#include "fuzzsupport.h"

#include "formatter.h"
#include "versionmessageparser.h"

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = PipeParser::textFromBody(FuzzSupport::body(data, size));
    for (const char *language : {"fr", "de", "en", "it"}) {
        VersionMessageParser parser{QLatin1String(language)};
        parser.parse(text);
        if (parser.found())
            (void)Formatter::formatLinks(parser.message()).size();
    }
    return 0;
}
