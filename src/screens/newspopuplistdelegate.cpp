// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newspopuplistdelegate.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

NewsPopupListDelegate::NewsPopupListDelegate(const QStringList &names) : m_names(names)
{
    m_font.setFamily(QStringLiteral("Arial"));
    m_font.setPixelSize(22);
    m_font.setBold(true);
}

void NewsPopupListDelegate::paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state)
{
    // An index past the names draws nothing.
    if (index >= uint(m_names.size()))
        return;
    painter->save();
    // The marked row and a row in the Selected state get the same gradient.
    if (int(index) == m_marked || (state & QStyle::State_Selected)) {
        QLinearGradient gradient(row.topLeft(), row.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(253, 203, 139));
        painter->fillRect(row, gradient);
    }
    painter->setPen(Qt::lightGray);
    // A light gray line along each row's bottom edge separates the rows.
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->setFont(m_font);
    painter->setPen(Qt::black);
    // The name is inset 5 pixels on each side.
    painter->drawText(row.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter, m_names.at(int(index)));
    painter->restore();
}

int NewsPopupListDelegate::preferredWidth() const
{
    // Picks the name with the most characters. Example: with "ch" and "Global", "Global" is
    // measured. No names gives 10.
    QString longest;
    for (const QString &name : m_names) {
        if (name.size() > longest.size())
            longest = name;
    }
    return QFontMetrics(m_font).horizontalAdvance(longest) + 10;
}
