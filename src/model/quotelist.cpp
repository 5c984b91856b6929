#include "quotelist.h"

#include "formatter.h"

#include <QDataStream>

#include <algorithm>
#include <memory>

namespace {

double percentValue(const Quote *quote)
{
    return Formatter::number(quote->view(QuoteAttribute::LastChangePercent), u"%");
}

} // namespace

void QuoteList::sort(int attribute)
{
    Guard guard(this);
    if (attribute == 0) {
        m_sorted = false;
        return;
    }
    m_sortedItems = m_items;
    switch (attribute) {
    case 1:
        std::sort(m_sortedItems.begin(), m_sortedItems.end(), [](const Quote *a, const Quote *b) {
            return a->view(QuoteAttribute::Symbol).compare(b->view(QuoteAttribute::Symbol)) < 0;
        });
        break;
    case 2:
        std::sort(m_sortedItems.begin(), m_sortedItems.end(), [](const Quote *a, const Quote *b) {
            return a->view(QuoteAttribute::Name).compare(b->view(QuoteAttribute::Name)) < 0;
        });
        break;
    case 3: {
        // Read each number once rather than in every comparison.
        QList<std::pair<double, Quote *>> keyed;
        keyed.reserve(m_items.size());
        for (Quote *quote : std::as_const(m_items))
            keyed.append({percentValue(quote), quote});
        std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (qsizetype i = 0; i < keyed.size(); ++i)
            m_sortedItems[i] = keyed.at(i).second;
        break;
    }
    default:
        break;
    }
    m_sorted = true;
}

void QuoteList::writeTo(QDataStream &out) const
{
    Guard guard(this);
    for (const Quote *quote : m_items)
        out << *quote;
}

int QuoteList::readFrom(QDataStream &in)
{
    Guard guard(this);
    int count = 0;
    while (!in.atEnd()) {
        auto quote = std::make_unique<Quote>();
        in >> *quote;
        if (in.status() != QDataStream::Ok)
            break;
        append(quote.release());
        ++count;
    }
    return count;
}
