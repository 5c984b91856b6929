#pragma once

// SSE2 where the processor has it. Under ThreadSanitizer the plain loops run: it misreports wide loads of
// memory that Qt, which it cannot see, allocated.
#if defined(__SSE2__) && !defined(__SANITIZE_THREAD__)
#define CALVENTO_SSE2 1
#include <emmintrin.h>
#endif
