// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pipeparser.h"

// Reads the version message file: the first record for this version with a message in the device's
// language wins.
class VersionMessageParser final : public PipeParser
{
public:
    static constexpr auto AppliesToVersion = "2.1.3";

    // language: a two-letter code; by default the system's.
    explicit VersionMessageParser(const QString &language = deviceLanguage());

    static QString deviceLanguage();

    bool found() const { return m_found; }
    QString message() const { return m_message; }
    bool kill() const { return m_kill; }

protected:
    bool checkHeader() override;
    bool parseLine(const QString &line) override;

private:
    QString m_language;
    bool m_found = false;
    QString m_message;
    bool m_kill = false;
    int m_version = -1;
    int m_messageFr = -1;
    int m_messageDe = -1;
    int m_messageEn = -1;
    int m_killSwitch = -1;
};
