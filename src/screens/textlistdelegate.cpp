// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textlistdelegate.h"

#include <QLinearGradient>
#include <QPainter>

TextListDelegate::TextListDelegate(const QStringList &labels, QObject *parent)
    : QObject(parent), m_labels(labels)
{
    // Only the size is set, so the family stays the default font's.
    m_font.setPixelSize(25);
}

TextListDelegate::~TextListDelegate() = default;

void TextListDelegate::paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state)
{
    // An index past the labels paints nothing.
    if (index >= uint(m_labels.size()))
        return;
    // No brush, so only the gradient of a selected row fills the background.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(Qt::black);
    if (state & QStyle::State_Selected) {
        QLinearGradient gradient(row.topLeft(), row.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(253, 203, 139));
        painter->fillRect(row, gradient);
    }
    painter->setFont(m_font);
    // The label is drawn over the whole row, then the light-gray bottom line separates it from the
    // next row.
    painter->drawText(row, m_labels.at(int(index)));
    painter->setPen(Qt::lightGray);
    painter->drawLine(row.bottomLeft(), row.bottomRight());
}
