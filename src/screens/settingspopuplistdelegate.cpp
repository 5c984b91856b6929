// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingspopuplistdelegate.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMutexLocker>
#include <QPainter>

SettingsPopupListDelegate::SettingsPopupListDelegate()
{
    m_font.setFamily(QStringLiteral("Arial"));
    m_font.setPixelSize(22);
    m_font.setBold(true);
}

int SettingsPopupListDelegate::count() const
{
    // Without a row the popup has no entries.
    return m_setting ? m_setting->options()->size() : 0;
}

QString SettingsPopupListDelegate::accessibleText(uint index) const
{
    if (!m_setting)
        return QString();
    List<SettingOption> *options = m_setting->options();
    QMutexLocker locker(options);
    // An index at or past the option count yields an empty text rather than a read.
    const SettingOption *option = index < uint(options->size()) ? options->data(int(index)) : nullptr;
    return option ? option->label() : QString();
}

bool SettingsPopupListDelegate::isMarked(uint index) const
{
    // A row with nothing selected holds -1, which no index matches.
    return m_setting && int(index) == m_setting->selected();
}

void SettingsPopupListDelegate::paint(QPainter *painter, const QRect &row, uint index,
                                      const QStyle::State &state)
{
    if (!m_setting)
        return;
    List<SettingOption> *options = m_setting->options();
    QMutexLocker locker(options);
    const SettingOption *option = options->data(int(index));
    // An index the list gives no option for paints nothing.
    if (!option)
        return;
    painter->save();
    // The row's stored choice and a row in the selected state share the same vertical gradient,
    // white at the top.
    if (int(index) == m_setting->selected() || (state & QStyle::State_Selected)) {
        QLinearGradient gradient(row.topLeft(), row.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(253, 203, 139));
        painter->fillRect(row, gradient);
    }
    painter->setPen(Qt::lightGray);
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->setFont(m_font);
    painter->setPen(Qt::black);
    // Text is inset 10 px on each side, which preferredWidth adds back as its 20 px.
    painter->drawText(row.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, option->label());
    painter->restore();
}

int SettingsPopupListDelegate::preferredWidth() const
{
    if (!m_setting)
        return 0;
    const QFontMetrics metrics(m_font);
    int width = 0;
    List<SettingOption> *options = m_setting->options();
    QMutexLocker locker(options);
    for (int i = 0; i < options->size(); ++i)
        width = qMax(width, metrics.horizontalAdvance(options->data(i)->label()));
    // Widest label plus the 20 px of insets: labels 40 and 65 px wide give 85; no options give 20.
    return width + 20;
}
