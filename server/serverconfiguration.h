// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "demobank.h"
#include "faultswitch.h"

#include <QHostAddress>
#include <QString>

class QCoreApplication;

// What the command line asks of the demo bank: the bank's options, the faults to start with, where to
// listen, and where to write the chosen authorities.
struct ServerConfiguration
{
    BankOptions bank;
    FaultSettings faults;
    QString bind;
    QHostAddress address;
    quint16 ports[4] = {}; // public, quote, quote-tls, secure; 0 picks a free one
    bool writePortsFile = false;
    QString portsFile;

    // Reads the command line of app (--help and --version end the process there). On a bad value returns
    // false with the message in error.
    static bool fromArguments(const QCoreApplication &app, ServerConfiguration *configuration,
                              QString *error);
};
