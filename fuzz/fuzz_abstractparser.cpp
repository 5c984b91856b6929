// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// The table machinery under the quote parser: header columns, record lines, "&nbsp;" and the list fill,
// with every attribute id (recognised or not) reaching the record's generic setter.
#include "fuzzsupport.h"

#include "abstractparser.h"
#include "quote.h"
#include "quotelist.h"

namespace {

class AnyColumnParser final : public AbstractParser
{
public:
    ~AnyColumnParser() = default;

protected:
    // Spread over the recognised ids and a few beyond them.
    void addHeaderAttribute(const QString &name) override
    {
        m_headerAttributeIds.append(int(qHash(name) % 30));
    }
    void setAttribute(QStringView value, Quote &quote, int attributeId) override
    {
        quote.setAttribute(attributeId, value);
    }
};

} // namespace

CALVENTO_FUZZ_INITIALIZE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QuoteList list;
    AnyColumnParser parser;
    parser.parse(AbstractParser::textFromBody(FuzzSupport::body(data, size)), &list);
    const int count = list.size();
    for (int i = 0; i < count; ++i) {
        const Quote *quote = list.data(i);
        for (int id = 0; id < QuoteAttributeCount; ++id)
            (void)quote->view(static_cast<QuoteAttribute>(id)).size();
    }
    return 0;
}
