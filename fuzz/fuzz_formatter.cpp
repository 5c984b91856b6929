// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// Every formatting function on a field value as the answers bring it (Latin-1 text), with the precisions
// and modes the client uses.
#include "fuzzsupport.h"

#include "formatter.h"

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const double value = Formatter::number(text);
    (void)Formatter::sign(text);
    for (const int digits : {0, 2, 4, 5})
        (void)Formatter::round(value, digits);
    (void)Formatter::formatNumber(Formatter::roundText(text, 5)).size();
    (void)Formatter::roundText(text, 4).size();
    (void)Formatter::roundText(text, 0).size();
    (void)Formatter::formatPercent(text).size();
    (void)Formatter::formatNumber(text).size();
    (void)Formatter::formatTime(text, true).size();
    (void)Formatter::formatTime(text, false).size();
    (void)Formatter::formatLinks(text).size();
    return 0;
}
