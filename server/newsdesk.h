// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "instrumentdatabase.h"

#include <QByteArray>
#include <QDateTime>

// Generates the bank's news wire: RSS 2.0 feeds per news market and per ISIN, and single articles.
// An article id encodes its subject, template and time, so any id that was ever listed can be answered.
class NewsDesk final
{
public:
    static constexpr int MarketSlotMinutes = 97;
    static constexpr int IsinSlotMinutes = 613;

    NewsDesk(const InstrumentDatabase &database, quint64 seed);

    static QStringList marketCodes(); // "sw", "us", "ge", "fr", "sk", "any"
    static QStringList sources();

    QByteArray marketFeed(const QString &code, int maxCount, const QDateTime &now, const QString &host) const;
    QByteArray isinFeed(const QString &isin, int maxCount, const QDateTime &now, const QString &host) const;
    // False when the id names no article.
    bool article(const QString &id, const QString &host, QByteArray *feed) const;

private:
    struct Item
    {
        QString id;
        const Instrument *subject = nullptr;
        int templateIndex = 0;
        QDateTime time;
    };

    QList<const Instrument *> subjects(const QString &code) const;
    QList<Item> items(const QList<const Instrument *> &subjects, const QString &label, int slotMinutes,
                      int maxCount, const QDateTime &now) const;
    bool decode(const QString &id, Item *item) const;
    QByteArray feed(const QString &title, const QList<Item> &items, bool fullContent,
                    const QString &host) const;
    QString title(const Item &item) const;
    QString content(const Item &item, bool full) const;
    QString source(const Item &item) const;

    const InstrumentDatabase &m_database;
    quint64 m_seed;
};
