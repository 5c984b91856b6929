// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "marketlistdelegate.h"

#include <QFontMetrics>

// The font set here is used both to paint the names in paintItem and to measure them in
// preferredWidth, so the measured width matches the drawn text.
MarketListDelegate::MarketListDelegate(List<Market> *list) : MenuItemDelegate(list)
{
    m_font.setFamily(QStringLiteral("Arial"));
    m_font.setPixelSize(22);
    m_font.setBold(true);
}

MarketListDelegate::~MarketListDelegate() = default;

// Hands the row to MenuItemDelegate, so a paint call through either base draws the row the same
// way.
void MarketListDelegate::paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state)
{
    MenuItemDelegate::paint(painter, row, index, state);
}

int MarketListDelegate::count() const
{
    return MenuItemDelegate::count();
}

// Picks the name with the most characters, not the one widest in pixels, and measures it in
// m_font. The added 10 matches the 10-pixel left inset in paintItem. Without a list the result is
// 0, and an empty list gives 10.
int MarketListDelegate::preferredWidth() const
{
    if (!m_list)
        return 0;
    // The list stays locked for the whole scan, so its size cannot change between size() and
    // data(i).
    QMutexLocker locker(m_list);
    QString longest;
    for (int i = 0; i < m_list->size(); ++i) {
        const QString name = m_list->data(i)->name();
        if (name.size() > longest.size())
            longest = name;
    }
    return QFontMetrics(m_font).horizontalAdvance(longest) + 10;
}

void MarketListDelegate::paintItem()
{
    // The selected market gets the white-to-orange gradient only while its row is not in the
    // Selected state.
    if (m_item->id() == m_selectedMarket && !(m_state & QStyle::State_Selected)) {
        QLinearGradient gradient(m_row.topLeft(), m_row.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(253, 203, 139));
        m_painter->fillRect(m_row, gradient);
    }
    m_painter->setFont(m_font);
    m_painter->setPen(Qt::black);
    // The name starts 10 pixels in from the left, the same 10 that preferredWidth adds.
    m_painter->drawText(m_row.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_item->name());
}
