// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class PriceAlert;
class Quote;

// Opens the details screen of an alert's instrument: in the list that holds it, or, when none does, added
// to the search list from the quote the alert last saw.
namespace AlertInstrument {
// The instrument as its alert remembers it: key, symbol, name, currency and the last price seen.
Quote quoteOf(const PriceAlert &alert);
// False when no list holds it and the fallback has no key.
bool showDetails(const QString &key, const Quote &fallback);
} // namespace AlertInstrument
