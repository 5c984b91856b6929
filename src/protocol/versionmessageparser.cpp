// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "versionmessageparser.h"

#include <QLocale>

#include <algorithm>

VersionMessageParser::VersionMessageParser(const QString &language) : m_language(language)
{
}

QString VersionMessageParser::deviceLanguage()
{
    // Gives the code of the system language, such as "de" for German. A language other than fr, de
    // or en selects no message in parseLine().
    return QLocale::languageToCode(QLocale::system().language());
}

bool VersionMessageParser::checkHeader()
{
    m_version = column(QStringLiteral("version"));
    m_messageFr = column(QStringLiteral("message_fr"));
    m_messageDe = column(QStringLiteral("message_de"));
    m_messageEn = column(QStringLiteral("message_en"));
    m_killSwitch = column(QStringLiteral("killSwitch"));
    // All five columns are required. If any is missing, parse() returns false before reading a
    // single record.
    return m_version >= 0 && m_messageFr >= 0 && m_messageDe >= 0 && m_messageEn >= 0 && m_killSwitch >= 0;
}

bool VersionMessageParser::parseLine(const QString &line)
{
    // Once a message is found, later records are skipped while still being accepted.
    if (m_found)
        return true;
    const QStringList values = fields(line);
    const int needed = std::max({m_version, m_messageFr, m_messageDe, m_messageEn, m_killSwitch});
    // A line too short for the needed columns is skipped rather than failing the parse.
    if (values.size() <= needed)
        return true;
    // Only a record whose version text matches AppliesToVersion exactly is considered.
    if (values.at(m_version) != QLatin1String(AppliesToVersion))
        return true;

    QString message;
    if (m_language.compare(QLatin1String("fr"), Qt::CaseInsensitive) == 0)
        message = values.at(m_messageFr);
    else if (m_language.compare(QLatin1String("de"), Qt::CaseInsensitive) == 0)
        message = values.at(m_messageDe);
    else if (m_language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
        message = values.at(m_messageEn);
    // A matching record with an empty message for the language does not end the search, so a later
    // record can still supply one.
    if (!message.isEmpty()) {
        m_found = true;
        m_message = message;
    }
    // Taken from every matching record until one is found. Example: a record with kill 1 and no
    // English text, followed by one with English text and kill 0, ends with found true and kill
    // false.
    m_kill = values.at(m_killSwitch) == QLatin1String("1");
    return true;
}
