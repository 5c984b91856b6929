// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menudelegate.h"

#include <QFontMetrics>

// Titles are painted in bold 20-pixel Arial, and preferredWidth measures them with the same font,
// so the computed width matches the drawn text.
MenuDelegate::MenuDelegate(List<Menu> *list) : MenuItemDelegate(list), m_font(QStringLiteral("Arial"))
{
    m_font.setBold(true);
    m_font.setPixelSize(20);
}

QPixmap MenuDelegate::icon(const QString &path) const
{
    // Each path is loaded once and cached. Being mutable, the cache also fills from const methods.
    // A path that fails to load is cached as a null pixmap of width 0.
    auto it = m_icons.find(path);
    if (it == m_icons.end())
        it = m_icons.insert(path, QPixmap(path));
    return *it;
}

int MenuDelegate::preferredWidth() const
{
    if (!m_list)
        return 0;
    // The list stays locked while its entries are read; null entries are skipped.
    QMutexLocker locker(m_list);
    const int size = m_list->size();
    if (size == 0)
        return 0;
    int iconWidth = 0;
    QString longest;
    for (int i = 0; i < size; ++i) {
        const Menu *entry = m_list->data(i);
        if (!entry)
            continue;
        if (!entry->iconPath().isEmpty())
            iconWidth = qMax(iconWidth, icon(entry->iconPath()).width());
        // The longest title is chosen by character count, not by pixel width; only that one title
        // is measured.
        if (entry->title().size() > longest.size())
            longest = entry->title();
    }
    return iconWidth + 30 + QFontMetrics(m_font).horizontalAdvance(longest);
}

void MenuDelegate::fillSelected(QPainter *painter, const QRect &row)
{
    // Inset by one pixel on each side, unlike MenuItemDelegate's whole-row fill, so the row's edge
    // pixels are left unpainted.
    painter->fillRect(row.adjusted(1, 1, -1, -1), QColor(253, 203, 139));
}

void MenuDelegate::paintItem()
{
    QPainter *painter = m_painter;
    if (m_item->separator()) {
        painter->setPen(Qt::black);
        painter->drawLine(m_row.topLeft(), m_row.topRight());
    }
    // The current choice gets a white-to-brand-colour gradient. It is skipped while the row is
    // pressed, so the selection fill shows instead.
    if (m_item->marked() && !(m_state & QStyle::State_Selected)) {
        const QRect inner = m_row.adjusted(1, 1, -1, -1);
        QLinearGradient gradient(inner.topLeft(), inner.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(253, 203, 139));
        painter->fillRect(inner, gradient);
    }
    // Without an icon, the title starts 15 pixels in. With one, the icon sits at (5, 5) and the
    // title starts 15 pixels past the icon's width, in a box three quarters of the row wide.
    // Example: a 24-pixel icon in a 200-pixel row puts the title at left + 39, 150 wide.
    QRect title(m_row.left() + 15, m_row.top(), m_row.width(), m_row.height());
    if (!m_item->iconPath().isEmpty()) {
        const QPixmap pixmap = icon(m_item->iconPath());
        painter->drawPixmap(m_row.left() + 5, m_row.top() + 5, pixmap);
        title =
            QRect(m_row.left() + pixmap.width() + 15, m_row.top(), int(m_row.width() * 0.75), m_row.height());
    }
    painter->setFont(m_font);
    painter->setPen(Qt::black);
    painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter, m_item->title());
}
