// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A kilobyte figure of this process from /proc/self/status, such as "VmRSS:" or "VmHWM:"; -1 without one.
long long procStatusKilobytes(const char *field);
