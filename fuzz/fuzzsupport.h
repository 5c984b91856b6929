// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a process set up like the client's (an application object, private
// folders) but with no keyring, no network and a log that goes nowhere, so that only the code under test
// runs for each input.
namespace FuzzSupport {

// From LLVMFuzzerInitialize, once per process.
void initialize(int *argc, char ***argv);

// The input as the client receives a body: an owned, NUL-terminated copy.
inline QByteArray body(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Delivers what was posted and deletes what deleteLater() left behind, as the event loop would after an
// answer.
void flushDeferredDeletes();

} // namespace FuzzSupport

#define CALVENTO_FUZZ_INITIALIZE                                                                             \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)                                             \
    {                                                                                                        \
        FuzzSupport::initialize(argc, argv);                                                                 \
        return 0;                                                                                            \
    }
