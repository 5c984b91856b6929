// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "httpmessage.h"

#include <QString>
#include <QUrlQuery>

struct FaultSettings
{
    int delayMs = 0;
    int status = 0;      // answer with this status instead
    QByteArray body;     // answer 200 with this text (Latin-1) instead
    QByteArray redirect; // answer 302 with this Location
    bool redirectWithoutLocation = false;
    bool cut = false;   // send half the body, then close
    bool drop = false;  // close the connection without any answer
    bool reset = false; // reset the connection without any answer
    QString match;      // only targets containing this text; empty: every request
    int times = 0;      // how many requests to spoil; 0: until cleared

    bool isActive() const;
    // Reads delay, status, body, redirect, noLocation, cut, drop, reset, match and times; false on a
    // malformed value.
    static bool fromQuery(const QUrlQuery &query, FaultSettings *settings, QString *error);
};

// Spoils answers on purpose so that tests can see how the client copes with a bad server.
class FaultSwitch final
{
public:
    void set(const FaultSettings &settings) { m_settings = settings; }
    FaultSettings settings() const { return m_settings; }
    void apply(const HttpRequest &request, HttpResponse *response);

private:
    FaultSettings m_settings;
};
