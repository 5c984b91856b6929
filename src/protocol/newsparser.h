// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class NewsList;

// Reads an RSS news document into the data provider's articles and, unless contentOnly, into the ids of
// list.
class NewsParser final
{
public:
    NewsParser() = default;

    // The list is locked for the whole run. A document cut off early still counts as read.
    bool parse(const QByteArray &bytes, NewsList *list, bool contentOnly);

    static QString parseNewsId(const QString &guid);
    // "2010-05-12T14:30:00Z" -> "14:30:00  12-05-2010"; anything else unchanged.
    static QString formatNewsDate(const QString &text);
    static QString decorateContent(const QString &content, const QString &title, const QString &creator);
};
