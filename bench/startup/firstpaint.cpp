// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "firstpaint.h"

#include "procstatus.h"

#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace StartupProbe {

void mark(const char *phase)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", phase, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
}

FirstPaint::FirstPaint(std::function<bool()> ready, QObject *parent)
    : QObject(parent), m_ready(std::move(ready))
{
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !m_ready())
        return QObject::eventFilter(watched, event);
    // Painted here rather than after the filter, so that the clock is read once the rows are drawn.
    watched->event(event);
    mark("painted");
    std::printf("rss %lld\nhwm %lld\n", procStatusKilobytes("VmRSS:"), procStatusKilobytes("VmHWM:"));
    std::fflush(stdout);
    // Nothing after the first paint belongs to the measurement, not even the end of the process.
    std::_Exit(0);
}

} // namespace StartupProbe
