// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "searchlistdelegate.h"

#include <QFontMetrics>

// The plus icon is loaded once; titles use 16-pixel bold Arial and exchanges 14-pixel Arial.
SearchListDelegate::SearchListDelegate(QuoteList *results, QuoteList *watchList)
    : ListItemDelegate(results), m_watchList(watchList),
      m_addIcon(QStringLiteral(":/images/icons/ajouter.png"))
{
    m_normalFont.setFamily(QStringLiteral("Arial"));
    m_normalFont.setPixelSize(14);
    m_boldFont.setFamily(QStringLiteral("Arial"));
    m_boldFont.setPixelSize(16);
    m_boldFont.setWeight(QFont::Bold);
}

SearchListDelegate::~SearchListDelegate() = default;

int SearchListDelegate::iconWidth() const
{
    // Icons are 30 pixels wide; keep the tap area when the artwork is missing.
    return m_addIcon.isNull() ? 30 : m_addIcon.width();
}

bool SearchListDelegate::inWatchList(const QString &key) const
{
    if (!m_watchList)
        return false;
    // The watch list stays locked during the scan, which compares keys row by row for every
    // painted result.
    QMutexLocker locker(m_watchList);
    for (int i = 0; i < m_watchList->size(); ++i) {
        // Empty watch list entries are skipped rather than compared.
        if (const Quote *quote = m_watchList->data(i); quote && quote->key() == key)
            return true;
    }
    return false;
}

QString SearchListDelegate::itemText(const Quote &quote) const
{
    // Falls back to the symbol exactly as the painted title does, so the spoken and the drawn text
    // match.
    return spokenText({quote.name().isEmpty() ? quote.symbol() : quote.name(), quote.exchange()});
}

void SearchListDelegate::paintItem()
{
    // Instruments already in the watch list are drawn without the plus icon, which marks them as
    // added.
    if (!inWatchList(m_item->key()))
        m_painter->drawPixmap(CellPlacement::point(m_row, CellPlacement::TopRight, m_addIcon.size(), 5, 11),
                              m_addIcon);
    m_painter->setPen(Qt::black);
    m_painter->setFont(m_boldFont);
    const QString title = m_item->name().isEmpty() ? m_item->symbol() : m_item->name();
    // Title at top left and exchange at bottom left use the same insets, so both lines start at
    // one margin.
    m_painter->drawText(
        CellPlacement::textRect(m_row, CellPlacement::TopLeft, QFontMetrics(m_boldFont), 5, 4, 0, 0, 0.75),
        Qt::AlignLeft, title);
    m_painter->setFont(m_normalFont);
    m_painter->drawText(CellPlacement::textRect(m_row, CellPlacement::BottomLeft, QFontMetrics(m_normalFont),
                                                5, 4, 0, 0, 0.75),
                        Qt::AlignLeft, m_item->exchange());
}
