// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One personal watch-list page on the server.
class Page final
{
public:
    Page() = default;
    Page(const QString &folder, const QString &name) : m_folder(folder), m_name(name) {}

    QString folder() const { return m_folder; }
    QString name() const { return m_name; }
    // For display: folder, one backslash, name.
    QString path() const { return m_folder + QLatin1Char('\\') + m_name; }

    friend bool operator==(const Page &, const Page &) = default;

private:
    QString m_folder;
    QString m_name;
};

Q_DECLARE_METATYPE(Page)
