// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class HTTPRequest;

// Helpers for benchmarks that run the client against the demo bank.
namespace BenchBank {

// Waits until a request that has been sent ends (or the time is up); false on time-out.
bool waitForEnd(HTTPRequest *request, int timeoutMs = 30000);
// Up to count distinct instrument keys of the bank, from its indices, currencies and the movers of every
// market, in that order. Needs the client's Servers settings pointing at the bank.
QStringList instrumentKeys(int count);

} // namespace BenchBank
