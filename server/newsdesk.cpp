// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsdesk.h"

#include "seededrandom.h"

#include <QXmlStreamWriter>

namespace {

// One story: a headline, a one-paragraph lead and a follow-up paragraph, each with %1 to %5
// markers filled in by content().
struct Template
{
    const char *title;
    const char *lead;
    const char *body;
};

// %1 name, %2 symbol, %3 a percentage, %4 exchange, %5 a second figure
const Template templates[] = {
    {"%1 raises full-year guidance",
     "%1 lifted its outlook for the year after a strong third quarter; the shares gained %3% on the %4.",
     "Management now expects revenue growth of %5% and a stable operating margin. Analysts welcomed the "
     "update, pointing to a full order book and lower input costs."},
    {"%1 shares slip after quarterly results",
     "Shares of %1 (%2) fell %3% after quarterly earnings came in below expectations.",
     "The company cited weaker demand in its core markets and one-off restructuring costs of %5 million. "
     "The dividend policy remains unchanged."},
    {"%1 announces share buyback",
     "%1 will buy back up to %5% of its share capital over the next twelve months.",
     "The programme will be carried out on the %4 on a second trading line. The board said the company's "
     "cash position allows the buyback without limiting investments."},
    {"Analysts upgrade %1 to buy",
     "Two brokers raised their recommendation for %1 to buy, lifting the stock %3% in early trading.",
     "Both cited a better product mix and a valuation that remains below the sector average. The new price "
     "targets imply an upside of about %5%."},
    {"%1 completes acquisition", "%1 has closed the acquisition of a regional competitor for %5 million.",
     "The deal adds around 900 employees and strengthens the group's position abroad. Integration costs "
     "are expected to weigh on results in the current year only."},
    {"%1 names new chief executive",
     "The board of %1 appointed a new chief executive with effect from the start of next quarter.",
     "The incoming CEO joins from a larger competitor. Shares of %2 moved %3% on the news."},
    {"%1 wins major contract", "%1 has been awarded a multi-year contract worth about %5 million.",
     "The order secures capacity utilisation well into the next year, the company said. The stock "
     "traded %3% higher on the %4."},
    {"%1 proposes higher dividend", "%1 proposes to raise its dividend by %3% for the past financial year.",
     "The payout ratio thus rises to %5% of net profit. Shareholders will vote on the proposal at the "
     "annual general meeting."},
    {"Regulator approves %1 product",
     "The regulator has approved a key new product of %1, opening a market estimated at %5 million.",
     "Sales are expected to start within weeks. Shares of %2 rose %3% on the %4."},
    {"%1 cuts costs as demand softens",
     "%1 plans to cut costs by %5 million a year as demand in its main markets softens.",
     "The measures include the consolidation of two sites. The shares lost %3% in a firm market."},
};

// Derived from the array, so adding a template needs no other change; ids store the index in two
// digits, so the array must stay below 100 entries.
constexpr int templateCount = sizeof(templates) / sizeof(templates[0]);

// Indices and currency pairs have no company behind them to write about.
bool hasNews(const Instrument &in)
{
    // Used by decode() and isinFeed(), so ids or ISINs that point at such instruments produce no
    // news.
    return in.typeId != 4 && in.typeId != 5;
}

} // namespace

NewsDesk::NewsDesk(const InstrumentDatabase &database, quint64 seed) : m_database(database), m_seed(seed)
{
}

QStringList NewsDesk::marketCodes()
{
    // Each code here is a key of the country table in subjects().
    return {"sw", "us", "ge", "fr", "sk", "any"};
}

QStringList NewsDesk::sources()
{
    return {"AlpNews", "EuroWire", "TickerPress", "NordFinanz", "GlobeMarkets"};
}

// An unknown code finds no countries and returns an empty list; only instruments with typeId 0 are
// kept.
QList<const Instrument *> NewsDesk::subjects(const QString &code) const
{
    // Built once and shared by all calls; the order of countries and of database entries fixes
    // which company each hash value picks in items().
    static const QHash<QString, QStringList> markets = {
        {"sw", {"ch"}}, {"us", {"us", "ca"}}, {"ge", {"de", "at"}},
        {"fr", {"fr"}}, {"sk", {"sk"}},       {"any", {"ch", "us", "ca", "de", "at", "fr", "it", "gb", "sk"}},
    };
    QList<const Instrument *> out;
    for (const QString &market : markets.value(code)) {
        for (const Instrument *in : m_database.market(market)) {
            if (in->typeId == 0) {
                out.append(in);
            }
        }
    }
    return out;
}

// Output depends only on seed, label, slot length and now, so a reload shows the same stories
// until a new slot begins; maxCount of zero or less gives an empty list.
QList<NewsDesk::Item> NewsDesk::items(const QList<const Instrument *> &subjects, const QString &label,
                                      int slotMinutes, int maxCount, const QDateTime &now) const
{
    QList<Item> out;
    if (subjects.isEmpty()) {
        return out;
    }
    const qint64 nowMinutes = now.toSecsSinceEpoch() / 60;
    const qint64 slot = nowMinutes / slotMinutes;
    for (int k = 0; k < maxCount; ++k) {
        // k counts back from the current slot, so items come out newest first.
        const qint64 s = slot - k;
        const quint64 h = SeededRandom::hash(m_seed, label, static_cast<quint64>(s));
        Item item;
        // Low bits choose the company, bits from 20 the template and bits from 40 the minute
        // inside the slot, so the three choices vary independently.
        item.subject = subjects[static_cast<int>(h % subjects.size())];
        item.templateIndex = static_cast<int>((h >> 20) % templateCount);
        qint64 minute = s * slotMinutes + static_cast<qint64>((h >> 40) % slotMinutes);
        // Only the current slot (k = 0) can land after now, and then the item is moved to the
        // current minute: with slotMinutes 30 and now at minute 1000, slot 33 spans 990 to 1019,
        // so an offset of 20 gives 1010 and is clamped to 1000.
        if (minute > nowMinutes) {
            minute = nowMinutes - k;
        }
        item.time = QDateTime::fromSecsSinceEpoch(minute * 60, Qt::UTC);
        // Nine digits of minute, four of instrument index and two of template make the 15
        // characters decode() expects; minute 29000000, index 12 and template 3 give
        // "029000000001203".
        item.id = QStringLiteral("%1%2%3")
                      .arg(minute, 9, 10, QLatin1Char('0'))
                      .arg(item.subject->index, 4, 10, QLatin1Char('0'))
                      .arg(item.templateIndex, 2, 10, QLatin1Char('0'));
        out.append(item);
    }
    return out;
}

bool NewsDesk::decode(const QString &id, Item *item) const
{
    // Any well-formed id is accepted, not only ids that items() produced; the article's time comes
    // straight from the first nine digits.
    if (id.size() != 15) {
        return false;
    }
    for (const QChar c : id) {
        // isDigit() also accepts non-ASCII digits, which the upper bound rejects, so toLongLong
        // and toInt can parse every character.
        if (!c.isDigit() || c.unicode() > '9') {
            return false;
        }
    }
    const qint64 minute = id.left(9).toLongLong();
    const int index = id.mid(9, 4).toInt();
    const int templateIndex = id.mid(13, 2).toInt();
    // All fields are unsigned digit runs, so only the upper bounds need checking.
    if (index >= m_database.instruments().size() || templateIndex >= templateCount ||
        !hasNews(m_database.instruments()[index])) {
        return false;
    }
    item->id = id;
    item->subject = &m_database.instruments()[index];
    item->templateIndex = templateIndex;
    item->time = QDateTime::fromSecsSinceEpoch(minute * 60, Qt::UTC);
    return true;
}

QString NewsDesk::source(const Item &item) const
{
    const QStringList all = sources();
    // Hashed from the id alone, so an article keeps the same source in market feeds, ISIN feeds
    // and the article view.
    return all[static_cast<int>(SeededRandom::hash(m_seed, item.id) % all.size())];
}

QString NewsDesk::title(const Item &item) const
{
    return QString::fromLatin1(templates[item.templateIndex].title).arg(item.subject->name);
}

QString NewsDesk::content(const Item &item, bool full) const
{
    // The extra value 7 gives a hash different from the one source() uses for the same id.
    const quint64 h = SeededRandom::hash(m_seed, item.id, 7);
    // (h % 60) / 10 runs from 0.0 to 5.9, so the percentage lies between 0.4 and 6.3; h % 60 = 17
    // gives "2.1".
    const QString percent = QString::number(0.4 + (h % 60) / 10.0, 'f', 1);
    // The second figure lies between 2 and 241.
    const QString figure = QString::number(2 + (h >> 12) % 240);
    // Templates skip numbers, and QString::arg renumbers what is left, so each marker is filled by name.
    const QString values[] = {item.subject->name, item.subject->symbol, percent, item.subject->exchange, figure};
    const auto fill = [&](const char *text) {
        QString filled = QString::fromLatin1(text);
        for (int i = 0; i < 5; ++i)
            filled.replace(QLatin1Char('%') + QString::number(i + 1), values[i]);
        // Escaping after substitution covers both the template text and instrument names that
        // contain characters such as & or <.
        return filled.toHtmlEscaped();
    };
    const Template &t = templates[item.templateIndex];
    QString html = QStringLiteral("<p>") + fill(t.lead) + QStringLiteral("</p>");
    if (full) {
        html += QStringLiteral("<p>") + fill(t.body) + QStringLiteral("</p>");
        html += QStringLiteral("<p><i>%1 (%2), ISIN %3, %4.</i></p>")
                    .arg(item.subject->name.toHtmlEscaped(), item.subject->symbol, item.subject->isin,
                         item.subject->exchange.toHtmlEscaped());
    }
    return html;
}

// Builds an RSS 2.0 document with the Dublin Core and content modules; the guid repeats the link
// with isPermaLink false.
QByteArray NewsDesk::feed(const QString &channelTitle, const QList<Item> &list, bool fullContent,
                          const QString &host) const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("rss"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    w.writeNamespace(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("dc"));
    w.writeNamespace(QStringLiteral("http://purl.org/rss/1.0/modules/content/"), QStringLiteral("content"));
    w.writeStartElement(QStringLiteral("channel"));
    w.writeTextElement(QStringLiteral("title"), channelTitle);
    w.writeTextElement(QStringLiteral("link"), QStringLiteral("http://") + host + QStringLiteral("/mobile/"));
    w.writeTextElement(QStringLiteral("description"), QStringLiteral("Calvento Bank financial news"));
    w.writeTextElement(QStringLiteral("language"), QStringLiteral("en"));
    const QString base =
        QStringLiteral("http://") + host + QStringLiteral("/mobile/rss/zivod/News.action?id=");
    for (const Item &item : list) {
        w.writeStartElement(QStringLiteral("item"));
        w.writeTextElement(QStringLiteral("title"), title(item));
        w.writeTextElement(QStringLiteral("link"), base + item.id);
        w.writeStartElement(QStringLiteral("guid"));
        w.writeAttribute(QStringLiteral("isPermaLink"), QStringLiteral("false"));
        w.writeCharacters(base + item.id);
        w.writeEndElement();
        w.writeTextElement(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("date"),
                           item.time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")));
        w.writeTextElement(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("creator"),
                           source(item));
        w.writeStartElement(QStringLiteral("http://purl.org/rss/1.0/modules/content/"),
                            QStringLiteral("encoded"));
        // CDATA keeps the HTML markup intact instead of escaping it again.
        w.writeCDATA(content(item, fullContent));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray NewsDesk::marketFeed(const QString &code, int maxCount, const QDateTime &now,
                                const QString &host) const
{
    // The "market:" label keeps these hash values apart from ISIN feeds that fall in the same
    // slot.
    return feed(QStringLiteral("Calvento news: ") + code,
                items(subjects(code), QStringLiteral("market:") + code, MarketSlotMinutes, maxCount, now),
                false, host);
}

QByteArray NewsDesk::isinFeed(const QString &isin, int maxCount, const QDateTime &now,
                              const QString &host) const
{
    QList<const Instrument *> subject;
    const Instrument *in = m_database.byIsin(isin);
    // An unknown ISIN or an index or currency pair leaves the list empty, so the feed still has a
    // channel but no items.
    if (in && hasNews(*in)) {
        subject.append(in);
    }
    return feed(QStringLiteral("Calvento news: ") + isin,
                items(subject, QStringLiteral("isin:") + isin, IsinSlotMinutes, maxCount, now), false, host);
}

bool NewsDesk::article(const QString &id, const QString &host, QByteArray *out) const
{
    Item item;
    if (!decode(id, &item)) {
        return false;
    }
    *out = feed(QStringLiteral("Calvento news"), {item}, true, host);
    return true;
}
