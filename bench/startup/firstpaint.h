// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

// What a start-up child reports to bench_startup on stdout, one "name value" line each: the monotonic clock
// in nanoseconds at each phase, and the resident memory at the first paint.
namespace StartupProbe {

void mark(const char *phase);

// Ends the process right after the first paint of the watched widget for which `ready` holds, reporting
// the clock as phase "painted" and VmRSS/VmHWM in kB.
class FirstPaint final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirstPaint)

public:
    explicit FirstPaint(std::function<bool()> ready, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> m_ready;
};

} // namespace StartupProbe
