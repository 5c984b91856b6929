// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingslistdelegate.h"

// Both fonts are built once and reused for every row; the title font also draws the left text of
// changeable rows, and the subtitle font their current choice.
SettingsListDelegate::SettingsListDelegate(List<Setting> *list) : ListItemDelegate(list)
{
    m_titleFont.setFamily(QStringLiteral("Arial"));
    m_titleFont.setPixelSize(18);
    m_titleFont.setBold(true);
    m_subtitleFont.setFamily(QStringLiteral("Arial"));
    m_subtitleFont.setPixelSize(14);
}

// Hands spokenText two parts: the title, then a header's second line or the chosen option's label,
// which is an empty string when nothing is selected.
QString SettingsListDelegate::itemText(const Setting &setting) const
{
    QStringList parts{setting.title()};
    if (setting.isHeader()) {
        parts << setting.subtitle();
    } else {
        const SettingOption *option = setting.selectedOption();
        parts << (option ? option->label() : QString());
    }
    return spokenText(parts);
}

IItemDelegate::RowKind SettingsListDelegate::itemKind(const Setting &setting) const
{
    if (!setting.isHeader())
        return RowKind::Item;
    if (setting.isInformation())
        return RowKind::Text;
    // A header is blank space only when both texts are empty, as with the untitled row between
    // sections; information rows are checked first, so they stay text.
    return setting.title().isEmpty() && setting.subtitle().isEmpty() ? RowKind::Spacer : RowKind::Heading;
}

void SettingsListDelegate::paintItem()
{
    QPainter *painter = m_painter;
    const QRect row = m_row;
    painter->save();
    if (m_item->isHeader()) {
        painter->setPen(Qt::darkGray);
        painter->drawLine(row.bottomLeft(), row.bottomRight());
        painter->setFont(m_titleFont);
        painter->setPen(Qt::black);
        if (!m_item->subtitle().isEmpty()) {
            const QFontMetrics titleMetrics(m_titleFont);
            // The title sits 3 px below the row top and the subtitle 27 px below, so both lines
            // fit in the 50 px row; the width leaves 10 px on the left and 9 px on the right.
            painter->drawText(QRect(row.left() + 10, row.top() + 3, row.width() - 19, titleMetrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, m_item->title());
            const QFontMetrics subtitleMetrics(m_subtitleFont);
            painter->setFont(m_subtitleFont);
            painter->setPen(Qt::gray);
            painter->drawText(
                QRect(row.left() + 10, row.top() + 27, row.width() - 19, subtitleMetrics.height()),
                Qt::AlignLeft | Qt::AlignVCenter, m_item->subtitle());
        } else {
            painter->drawText(row, Qt::AlignCenter, m_item->title());
        }
    } else {
        // Splits the row in halves: in a 480 px row, half is 240, the wrapped title fills x 10 to
        // 240 and the choice is right-aligned in 240 to 470.
        const int half = row.width() / 2;
        painter->setFont(m_titleFont);
        painter->setPen(Qt::black);
        painter->drawText(QRect(row.left() + 10, row.top(), half - 10, row.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_item->title());
        const SettingOption *option = m_item->selectedOption();
        painter->setFont(m_subtitleFont);
        painter->setPen(Qt::gray);
        painter->drawText(QRect(row.left() + half, row.top(), half - 10, row.height()),
                          Qt::AlignRight | Qt::AlignVCenter, option ? option->label() : QString());
    }
    painter->restore();
}
