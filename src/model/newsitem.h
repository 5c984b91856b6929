// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One news article.
class NewsItem final
{
public:
    // A default item has every field as a null string; the news list code is not shown to build
    // items this way.
    NewsItem() = default;
    // Each field is stored as given. The date stays text and is never parsed, so its format is
    // whatever the caller passes in.
    NewsItem(const QString &id, const QString &title, const QString &date, const QString &content,
             const QString &creator)
        : m_id(id), m_title(title), m_date(date), m_content(content), m_creator(creator)
    {
    }

    QString id() const { return m_id; }
    QString title() const { return m_title; }
    QString date() const { return m_date; }
    QString content() const { return m_content; }
    QString creator() const { return m_creator; }

    void setId(const QString &value) { m_id = value; }
    void setTitle(const QString &value) { m_title = value; }
    void setDate(const QString &value) { m_date = value; }
    void setContent(const QString &value) { m_content = value; }
    void setCreator(const QString &value) { m_creator = value; }

    // The defaulted comparison checks all five fields. Two items with the same id but a different
    // title, date, content or creator compare unequal.
    bool operator==(const NewsItem &other) const = default;

private:
    QString m_id;
    QString m_title;
    QString m_date;
    QString m_content;
    QString m_creator;
};
