// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "quotelistdelegate.h"

#include <QHash>
#include <QStringList>

// A currency pair row: the two flags and codes of the symbol ("EUR_USD") in place of symbol and name.
class CurrenciesListDelegate final : public QuoteListDelegate
{
public:
    static const QStringList &flagCodes();

    explicit CurrenciesListDelegate(ListId listId);
    ~CurrenciesListDelegate() override;

    // The flag of a currency code; the XAU flag (and a warning) for an unknown code.
    const QPixmap &flag(const QString &code) const;

protected:
    void paintSymbol() override;
    void paintName() override;
    // The pair as the row shows it, "EUR/USD".
    QStringList instrumentTexts(const Quote &quote) const override;

private:
    QHash<QString, QPixmap> m_flags;
};
