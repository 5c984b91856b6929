#include "quotedetailslistdelegate.h"

#include <QDebug>
#include <QPainter>

QuoteDetailsListDelegate::QuoteDetailsListDelegate(QObject *parent) : QObject(parent)
{
    m_labelFont.setFamily(QStringLiteral("Arial"));
    m_labelFont.setPixelSize(14);
    m_valueFont.setFamily(QStringLiteral("Arial"));
    m_valueFont.setPixelSize(16);
    m_valueFont.setBold(true);
}

QuoteDetailsListDelegate::~QuoteDetailsListDelegate() = default;

void QuoteDetailsListDelegate::paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &)
{
    QString leftLabel;
    QString rightLabel;
    QString leftValue;
    QString rightValue;
    switch (index) {
    case 0:
        leftLabel = tr("bid");
        leftValue = m_quote.bid();
        rightLabel = tr("ask");
        rightValue = m_quote.ask();
        break;
    case 1:
        leftLabel = tr("bid_size");
        leftValue = m_quote.bidSize();
        rightLabel = tr("ask_size");
        rightValue = m_quote.askSize();
        break;
    case 2:
        leftLabel = tr("volume");
        leftValue = m_quote.volume();
        rightLabel = tr("close");
        rightValue = m_quote.close();
        break;
    case 3:
        // The catalogue escapes the apostrophe of "Today's".
        leftLabel = tr("high").remove(QLatin1Char('\\'));
        leftValue = m_quote.high();
        rightLabel = tr("low").remove(QLatin1Char('\\'));
        rightValue = m_quote.low();
        break;
    case 4:
        leftLabel = tr("high52");
        leftValue = m_quote.high52();
        rightLabel = tr("low52");
        rightValue = m_quote.low52();
        break;
    default:
        qCritical() << "[QuoteDetailsListDelegate] : invalid index for cell painting.";
        return;
    }

    const int half = row.width() / 2;
    const QRect leftBand(row.left(), row.top(), half, 20);
    const QRect rightBand(row.left() + half, row.top(), row.width() - half, 20);
    painter->fillRect(QRect(row.left(), row.top(), row.width(), 20), QColor(QStringLiteral("#cecece")));
    painter->setPen(Qt::black);
    painter->setFont(m_labelFont);
    painter->drawText(leftBand, Qt::AlignCenter, leftLabel);
    painter->drawText(rightBand, Qt::AlignCenter, rightLabel);

    const int valueTop = leftBand.bottom() + 5;
    const int valueHeight = row.bottom() - valueTop + 1;
    painter->setFont(m_valueFont);
    painter->drawText(QRect(row.left(), valueTop, half, valueHeight), Qt::AlignHCenter | Qt::AlignTop,
                      leftValue);
    painter->drawText(QRect(row.left() + half, valueTop, row.width() - half, valueHeight),
                      Qt::AlignHCenter | Qt::AlignTop, rightValue);
}
