// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "threadsanitizer.h"

// SSE2 where the processor has it. Under ThreadSanitizer the plain loops run: it misreports wide loads of
// memory that Qt, which it cannot see, allocated.
#if defined(__SSE2__) && !defined(CALVENTO_TSAN)
#define CALVENTO_SSE2 1
#include <emmintrin.h>
#endif
