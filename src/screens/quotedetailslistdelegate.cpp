// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotedetailslistdelegate.h"

#include <QDebug>
#include <QPainter>

QuoteDetailsListDelegate::QuoteDetailsListDelegate(QObject *parent) : QObject(parent)
{
    // Labels are drawn at 14 pixels, values at 16 pixels bold.
    m_labelFont.setFamily(QStringLiteral("Arial"));
    m_labelFont.setPixelSize(14);
    m_valueFont.setFamily(QStringLiteral("Arial"));
    m_valueFont.setPixelSize(16);
    m_valueFont.setBold(true);
}

QuoteDetailsListDelegate::~QuoteDetailsListDelegate() = default;

// Rows 0 to 4 match Rows. Any other index returns false and leaves cells unchanged, which paint
// and accessibleText rely on.
bool QuoteDetailsListDelegate::cells(uint index, Cells &cells) const
{
    switch (index) {
    case 0:
        cells = {tr("bid"), m_quote.bid(), tr("ask"), m_quote.ask()};
        return true;
    case 1:
        cells = {tr("bid_size"), m_quote.bidSize(), tr("ask_size"), m_quote.askSize()};
        return true;
    case 2:
        cells = {tr("volume"), m_quote.volume(), tr("close"), m_quote.close()};
        return true;
    case 3:
        // The catalogue escapes the apostrophe of "Today's".
        cells = {tr("high").remove(QLatin1Char('\\')), m_quote.high(), tr("low").remove(QLatin1Char('\\')),
                 m_quote.low()};
        return true;
    case 4:
        cells = {tr("high52"), m_quote.high52(), tr("low52"), m_quote.low52()};
        return true;
    default:
        return false;
    }
}

QString QuoteDetailsListDelegate::accessibleText(uint index) const
{
    Cells shown;
    if (!cells(index, shown))
        return QString();
    // For example, row 0 with a blank ask reads as the bid label with its figure, then the ask
    // label with "none". An invalid row gives empty text.
    return spokenText({shown.leftLabel + QLatin1Char(' ') + spokenValue(shown.leftValue),
                       shown.rightLabel + QLatin1Char(' ') + spokenValue(shown.rightValue)});
}

QString QuoteDetailsListDelegate::spokenValue(const QString &value)
{
    // The screen shows a blank; a screen reader would say nothing at all.
    return value.trimmed().isEmpty() ? tr("none") : value;
}

// Each row has a grey 20-pixel label band on top, split into two halves, with each value centred
// below its label. An invalid index draws nothing. With an odd width the right half gets the extra
// pixel: 301 gives 150 and 151.
void QuoteDetailsListDelegate::paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &)
{
    Cells shown;
    if (!cells(index, shown)) {
        qCritical() << "[QuoteDetailsListDelegate] : invalid index for cell painting.";
        return;
    }
    const int half = row.width() / 2;
    const QRect leftBand(row.left(), row.top(), half, 20);
    const QRect rightBand(row.left() + half, row.top(), row.width() - half, 20);
    painter->fillRect(QRect(row.left(), row.top(), row.width(), 20), QColor(QStringLiteral("#cecece")));
    painter->setPen(Qt::black);
    painter->setFont(m_labelFont);
    painter->drawText(leftBand, Qt::AlignCenter, shown.leftLabel);
    painter->drawText(rightBand, Qt::AlignCenter, shown.rightLabel);

    // The band's bottom is top plus 19, so values start 24 pixels down. In a 50-pixel row they get
    // the remaining 26.
    const int valueTop = leftBand.bottom() + 5;
    const int valueHeight = row.bottom() - valueTop + 1;
    painter->setFont(m_valueFont);
    painter->drawText(QRect(row.left(), valueTop, half, valueHeight), Qt::AlignHCenter | Qt::AlignTop,
                      shown.leftValue);
    painter->drawText(QRect(row.left() + half, valueTop, row.width() - half, valueHeight),
                      Qt::AlignHCenter | Qt::AlignTop, shown.rightValue);
}
