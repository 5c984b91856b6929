// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currencieslistdelegate.h"

#include <QDebug>

const QStringList &CurrenciesListDelegate::flagCodes()
{
    // Flags are loaded only for these codes; flag falls back to XAU, so XAU must stay in this
    // list.
    static const QStringList codes{QStringLiteral("AUD"), QStringLiteral("CAD"), QStringLiteral("CHF"),
                                   QStringLiteral("EUR"), QStringLiteral("GBP"), QStringLiteral("JPY"),
                                   QStringLiteral("NZD"), QStringLiteral("USD"), QStringLiteral("ZAR"),
                                   QStringLiteral("XAU"), QStringLiteral("XAG")};
    return codes;
}

CurrenciesListDelegate::CurrenciesListDelegate(ListId listId) : QuoteListDelegate(listId)
{
    // Each flag picture is read from the resources once, when the delegate is built, and reused
    // for every row.
    for (const QString &code : flagCodes())
        m_flags.insert(code, QPixmap(QStringLiteral(":/images/flags/%1.png").arg(code)));
}

CurrenciesListDelegate::~CurrenciesListDelegate() = default;

const QPixmap &CurrenciesListDelegate::flag(const QString &code) const
{
    const auto it = m_flags.constFind(code);
    if (it != m_flags.constEnd())
        return it.value();
    qCritical() << "[CurrenciesListDelegate] : invalid flag";
    // The fallback relies on the constructor having loaded XAU.
    return *m_flags.constFind(QStringLiteral("XAU"));
}

void CurrenciesListDelegate::paintSymbol()
{
    // "EUR_USD" splits into EUR and USD; a symbol without an underscore gives the same code as
    // first and last.
    const QStringList parts = m_item->symbol().split(QLatin1Char('_'));
    const QString first = parts.first();
    const QString last = parts.last();
    const int x = m_row.x();
    const int y = m_row.y();
    // Fixed columns: first flag at 10, first code at 35, slash at 75, second code at 85, second
    // flag at 125.
    m_painter->drawPixmap(x + 10, y + 19, flag(first));
    m_painter->drawPixmap(x + 125, y + 19, flag(last));

    m_painter->setFont(m_largeFont);
    m_painter->setPen(m_blackPen);
    const int height = m_row.height();
    // Each text box spans the whole row height, so the codes are centred vertically.
    m_painter->drawText(QRect(x + 35, y, 35, height), Qt::AlignLeft | Qt::AlignVCenter, first);
    m_painter->drawText(QRect(x + 75, y, 10, height), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("/"));
    m_painter->drawText(QRect(x + 85, y, 35, height), Qt::AlignLeft | Qt::AlignVCenter, last);
}

QStringList CurrenciesListDelegate::instrumentTexts(const Quote &quote) const
{
    const QStringList codes = quote.symbol().split(QLatin1Char('_'));
    // The same split as paintSymbol: "EUR_USD" becomes "EUR/USD".
    return {codes.first() + QLatin1Char('/') + codes.last()};
}

// Left empty on purpose: the codes painted by paintSymbol stand in for the name.
void CurrenciesListDelegate::paintName()
{
}
