#pragma once

// A kilobyte figure of this process from /proc/self/status, such as "VmRSS:" or "VmHWM:"; -1 without one.
long long procStatusKilobytes(const char *field);
