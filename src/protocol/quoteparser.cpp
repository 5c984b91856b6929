// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quoteparser.h"

#include "dataprovider.h"
#include "formatter.h"
#include "quote.h"
#include "quoteattribute.h"
#include "quotelist.h"
#include "settings.h"

#include <QDebug>

#include <algorithm>

namespace {

// One entry per known attribute. A header column matches when its name begins with this prefix.
struct HeaderName
{
    QString prefix; // the name followed by its comma
    int id;
};

// Tried in alphabetical order; the comma keeps "ask" from matching "askSize,...".
const QList<HeaderName> &headerNames()
{
    // Built on the first call from QuoteAttributeNames and shared by every parser after that.
    static const QList<HeaderName> names = [] {
        QList<HeaderName> list;
        for (int id = 0; id < QuoteAttributeCount; ++id) {
            const std::string_view name = QuoteAttributeNames[id];
            list.append({QString::fromLatin1(name.data(), qsizetype(name.size())) + QLatin1Char(','), id});
        }
        std::sort(list.begin(), list.end(), [](const HeaderName &a, const HeaderName &b) {
            return a.prefix.chopped(1) < b.prefix.chopped(1);
        });
        return list;
    }();
    return names;
}

} // namespace

void QuoteParser::setSortingContext(Tab sortTab, ListId listId)
{
    QMutexLocker locker(&m_lock);
    m_sortTab = sortTab;
    m_listId = listId;
}

// Each header column appends exactly one id, so entry i of m_headerAttributeIds is the attribute
// of column i. The first prefix in sorted order that matches wins.
void QuoteParser::addHeaderAttribute(const QString &name)
{
    for (const HeaderName &header : headerNames()) {
        if (name.startsWith(header.prefix)) {
            m_headerAttributeIds.append(header.id);
            return;
        }
    }
    // Keeps the later columns in their places.
    m_headerAttributeIds.append(int(QuoteAttribute::Unrecognized));
}

// Only Last, LastChange, LastChangePercent and LastTime are converted by setAttribute(). Every
// other id from 0 to QuoteAttributeCount - 1 is stored as received, and any id outside that range
// gives false.
bool QuoteParser::storesAsIs(int attributeId) const
{
    const auto id = static_cast<QuoteAttribute>(attributeId);
    return attributeId >= 0 && attributeId < QuoteAttributeCount && id != QuoteAttribute::Last &&
           id != QuoteAttribute::LastChange && id != QuoteAttribute::LastChangePercent &&
           id != QuoteAttribute::LastTime;
}

void QuoteParser::setAttribute(QStringView value, Quote &quote, int attributeId)
{
    const auto id = static_cast<QuoteAttribute>(attributeId);
    if (storesAsIs(attributeId)) {
        quote.setAttribute(attributeId, value);
        return;
    }
    // An id outside the range reaches this point because storesAsIs() refused it. Its value is
    // dropped with a debug message.
    if (attributeId < 0 || attributeId >= QuoteAttributeCount) {
        qDebug("QuoteParser : unrecognized attribute detected.");
        return;
    }
    // Converted on the stack: the record's text is the only heap copy.
    Formatter::Buffer converted;
    switch (id) {
    case QuoteAttribute::Last: {
        // The value is first rounded with precision 5 into its own buffer, then formatted as a
        // number from that result.
        Formatter::Buffer rounded;
        Formatter::roundText(value, 5, rounded);
        Formatter::formatNumber(Formatter::view(rounded), converted);
        break;
    }
    case QuoteAttribute::LastChange: {
        // A positive sign sets only the positive flag, a negative sign only the negative one, and
        // zero sets neither. Neither flag is reset here.
        const int sign = Formatter::sign(value);
        if (sign > 0)
            quote.setPositiveChange(true);
        else if (sign < 0)
            quote.setNegativeChange(true);
        Formatter::roundText(value, 4, converted);
        break;
    }
    case QuoteAttribute::LastChangePercent:
        Formatter::formatPercent(value, converted);
        break;
    // Reached only for LastTime, since every other in-range id was either stored as-is or handled
    // by a case above.
    default:
        Formatter::formatTime(value, true, converted);
        break;
    }
    quote.setAttribute(attributeId, Formatter::view(converted));
}

// Sorts the list by the attribute the settings hold for m_sortTab, when that tab has one. Then it
// saves the list if its id is one that is kept.
void QuoteParser::endParse()
{
    if (hasSortAttribute(m_sortTab))
        m_list->sort(Settings::instance()->getSortAttribute(m_sortTab));
    if (isStoredList(m_listId))
        DataProvider::instance()->saveQuoteList(m_listId);
}
