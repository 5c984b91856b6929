// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "procstatus.h"

#include <QByteArray>
#include <QFile>
#include <QList>

// Takes the first line of /proc/self/status that begins with field and returns the first word
// after it as a number, so "VmRSS:   5120 kB" gives 5120; -1 if the file cannot be opened or no
// line matches.
long long procStatusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
