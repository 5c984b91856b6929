// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagelistparser.h"

#include <algorithm>

bool PageListParser::checkHeader()
{
    m_folderName = column(QStringLiteral("folderName"));
    m_pageName = column(QStringLiteral("pageName"));
    return m_folderName >= 0 && m_pageName >= 0;
}

bool PageListParser::parseLine(const QString &line)
{
    const QStringList values = fields(line);
    if (values.size() < 3)
        return false;
    // A line too short for its columns does not match; it is skipped like any other mismatch.
    if (values.size() <= std::max(m_folderName, m_pageName))
        return true;
    m_pages.append(Page(values.at(m_folderName), values.at(m_pageName)));
    return true;
}
