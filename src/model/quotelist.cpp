#include "quotelist.h"

#include "formatter.h"

#include <QDataStream>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

double percentValue(const Quote *quote)
{
    return Formatter::number(quote->view(QuoteAttribute::LastChangePercent), u"%");
}

// QString's order (by UTF-16 code unit), compared four units at a time: names in a list often share long
// prefixes such as a company's name.
bool textLess(QStringView a, QStringView b)
{
    const char16_t *const x = a.utf16();
    const char16_t *const y = b.utf16();
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 4 <= common; i += 4) {
            quint64 u;
            quint64 v;
            std::memcpy(&u, x + i, sizeof u);
            std::memcpy(&v, y + i, sizeof v);
            if (u != v) {
                const int at = std::countr_zero(u ^ v) / 16;
                return x[i + at] < y[i + at];
            }
        }
    }
    for (; i < common; ++i) {
        if (x[i] != y[i])
            return x[i] < y[i];
    }
    return a.size() < b.size();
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
        sortByText(QuoteAttribute::Symbol);
        break;
    case 2:
        sortByText(QuoteAttribute::Name);
        break;
    case 3: {
        // Read each number once rather than in every comparison.
        std::vector<std::pair<double, Quote *>> keyed;
        keyed.reserve(m_items.size());
        for (Quote *quote : std::as_const(m_items))
            keyed.emplace_back(percentValue(quote), quote);
        std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (qsizetype i = 0; i < qsizetype(keyed.size()); ++i)
            m_sortedItems[i] = keyed[i].second;
        break;
    }
    default:
        break;
    }
    m_sorted = true;
}

// The keys are copied side by side first: compared where they lie, every comparison would reach into two
// records scattered over the heap.
void QuoteList::sortByText(QuoteAttribute id)
{
    struct Key
    {
        qsizetype start;
        qsizetype size;
        Quote *quote;
    };
    std::vector<Key> keys;
    keys.reserve(m_items.size());
    QString texts;
    texts.reserve(m_items.size() * 24);
    for (Quote *quote : std::as_const(m_items)) {
        const QStringView text = quote->view(id);
        keys.push_back({texts.size(), text.size(), quote});
        texts.append(text);
    }
    const QStringView all(texts);
    std::sort(keys.begin(), keys.end(), [all](const Key &a, const Key &b) {
        return textLess(all.sliced(a.start, a.size), all.sliced(b.start, b.size));
    });
    for (qsizetype i = 0; i < qsizetype(keys.size()); ++i)
        m_sortedItems[i] = keys[i].quote;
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
