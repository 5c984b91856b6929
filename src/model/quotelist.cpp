// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotelist.h"

#include "formatter.h"
#include "simd.h"

#include <QDataStream>

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

namespace {

double percentValue(const Quote *quote)
{
    return Formatter::number(quote->view(QuoteAttribute::LastChangePercent), u"%");
}

// QString's order (by UTF-16 code unit) from position `from` on, the units before it being equal. Eight
// units at a time where the processor allows: names in a list often share long prefixes such as a
// company's name.
bool textLess(QStringView a, QStringView b, qsizetype from)
{
    const char16_t *const x = a.utf16();
    const char16_t *const y = b.utf16();
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = std::min(from, common);
#ifdef CALVENTO_SSE2
    for (; i + 8 <= common; i += 8) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i *>(x + i));
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(y + i));
        const unsigned differ = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(u, v))) & 0xffffu;
        if (differ != 0) {
            const int at = std::countr_zero(differ) / 2;
            return x[i + at] < y[i + at];
        }
    }
#endif
    for (; i < common; ++i) {
        if (x[i] != y[i])
            return x[i] < y[i];
    }
    return a.size() < b.size();
}

// A key for the sort by text: where the text lies, and a part of it.
// 16 bytes, as the sort moves keys more than anything else.
struct TextKey
{
    quint64 part;
    quint32 item; // index into the items and their text starts
    quint32 size;
};

struct Texts
{
    const char16_t *units; // every text, side by side
    const quint32 *starts; // per item

    QStringView of(const TextKey &key) const { return QStringView(units + starts[key.item], key.size); }
};

constexpr qsizetype PartUnits = 3;

// The units [depth, depth + 3) of a key's text, the first in the highest bits, then in the lowest two bits
// how many of them the text has. Texts equal before depth compare like these parts; texts with equal parts
// that have all three units go on comparing after them, other texts with equal parts are equal.
quint64 partOf(const Texts &texts, const TextKey &key, qsizetype depth)
{
    const qsizetype count = std::clamp(qsizetype(key.size) - depth, qsizetype(0), PartUnits);
    const char16_t *const units = texts.units + texts.starts[key.item] + depth;
    quint64 part = 0;
    for (qsizetype i = 0; i < PartUnits; ++i)
        part = part << 16 | (i < count ? quint64(units[i]) : 0);
    return part << 2 | quint64(count);
}

// Sorts keys whose texts are equal before depth (Bentley and Sedgewick's multikey quicksort, three units
// a step): a long prefix that many texts share costs a pass per step instead of being compared again in
// every comparison. `fresh` says the parts already belong to this depth.
void sortTexts(TextKey *begin, TextKey *end, qsizetype depth, bool fresh, const Texts &texts)
{
    while (end - begin > 1) {
        if (end - begin <= 8) {
            std::sort(begin, end, [&texts, depth](const TextKey &a, const TextKey &b) {
                return textLess(texts.of(a), texts.of(b), depth);
            });
            return;
        }
        if (!fresh) {
            for (TextKey *key = begin; key != end; ++key)
                key->part = partOf(texts, *key, depth);
        }
        quint64 candidates[] = {begin->part, begin[(end - begin) / 2].part, end[-1].part};
        std::sort(std::begin(candidates), std::end(candidates));
        const quint64 pivot = candidates[1];
        TextKey *less = begin;
        TextKey *greater = end;
        for (TextKey *key = begin; key < greater;) {
            if (key->part < pivot)
                std::swap(*less++, *key++);
            else if (key->part > pivot)
                std::swap(*key, *--greater);
            else
                ++key;
        }
        // The two smaller of the three ranges, at most half each, recursively; the largest in the loop.
        struct Range
        {
            TextKey *begin;
            TextKey *end;
            qsizetype depth;
            bool fresh;
        };
        const bool equalGoesOn = (pivot & 3) == quint64(PartUnits);
        Range ranges[] = {{begin, less, depth, true},
                          {greater, end, depth, true},
                          {less, equalGoesOn ? greater : less, depth + PartUnits, false}};
        std::sort(std::begin(ranges), std::end(ranges),
                  [](const Range &a, const Range &b) { return a.end - a.begin < b.end - b.begin; });
        sortTexts(ranges[0].begin, ranges[0].end, ranges[0].depth, ranges[0].fresh, texts);
        sortTexts(ranges[1].begin, ranges[1].end, ranges[1].depth, ranges[1].fresh, texts);
        begin = ranges[2].begin;
        end = ranges[2].end;
        depth = ranges[2].depth;
        fresh = ranges[2].fresh;
    }
}

} // namespace

void QuoteList::sort(SortAttribute attribute)
{
    Guard guard(this);
    if (attribute == SortAttribute::Manual) {
        m_sorted = false;
        return;
    }
    m_sortedItems = m_items;
    switch (attribute) {
    case SortAttribute::Symbol:
        sortByText(QuoteAttribute::Symbol);
        break;
    case SortAttribute::Name:
        sortByText(QuoteAttribute::Name);
        break;
    case SortAttribute::ChangePercent: {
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

// The texts are copied side by side first: compared where they lie, every step would reach into records
// scattered over the heap.
void QuoteList::sortByText(QuoteAttribute id)
{
    std::vector<TextKey> keys;
    keys.reserve(m_items.size());
    std::vector<quint32> starts;
    starts.reserve(m_items.size());
    QString texts;
    texts.reserve(m_items.size() * 24);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const QStringView text = m_items[i]->view(id);
        keys.push_back({0, quint32(i), quint32(text.size())});
        starts.push_back(quint32(texts.size()));
        texts.append(text);
    }
    sortTexts(keys.data(), keys.data() + keys.size(), 0, false,
              Texts{QStringView(texts).utf16(), starts.data()});
    for (qsizetype i = 0; i < qsizetype(keys.size()); ++i)
        m_sortedItems[i] = m_items[keys[i].item];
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
