// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// The level-3 challenge scraped from an HTML page, and the code request body built from what it found.
#include "fuzzsupport.h"

#include "credentialholder.h"
#include "endpointcatalogue.h"
#include "loginanswer.h"

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CredentialHolder holder;
    holder.parseLevel3Html(LoginAnswer::text(FuzzSupport::body(data, size)));
    (void)EndpointCatalogue::instance()
        ->level3Body(holder.rqu(), QStringLiteral("a1"), holder.rec(), holder.rse())
        .size();
    return 0;
}
