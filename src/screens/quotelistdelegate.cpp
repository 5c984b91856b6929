// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quotelistdelegate.h"

#include "dataprovider.h"

#include <QFontMetrics>

namespace {

// The price column: the last price, or an estimate that the server put into the message.
QString priceText(const Quote &quote)
{
    // For example, a message "Closed Estim 10.2" shows "Estim 10.2" instead of the last price.
    const qsizetype estimate = quote.message().indexOf(QLatin1String("Estim"));
    return estimate >= 0 ? quote.message().mid(estimate) : quote.last();
}

} // namespace

// The delegate reads the quote list fetched here, once, for the given list id.
QuoteListDelegate::QuoteListDelegate(ListId listId)
    : ListItemDelegate(DataProvider::instance()->getQuoteList(listId)),
      m_greenBox(QStringLiteral(":/images/quote_box_green.png")),
      m_grayBox(QStringLiteral(":/images/quote_box_gray.png")),
      m_redBox(QStringLiteral(":/images/quote_box_red.png")), m_blackPen(Qt::black), m_whitePen(Qt::white),
      m_grayPen(Qt::gray), m_greenPen(QColor(22, 61, 28)), m_redPen(Qt::red)
{
    m_smallFont.setFamily(QStringLiteral("Arial"));
    m_smallFont.setPixelSize(14);
    m_largeFont.setFamily(QStringLiteral("Arial"));
    m_largeFont.setPixelSize(16);
    m_largeFont.setBold(true);
}

QuoteListDelegate::~QuoteListDelegate() = default;

// Checks the positive sign first, in the same order as signBox, so the text colour always matches
// the box.
const QPen &QuoteListDelegate::signPen() const
{
    if (m_item->positiveChange())
        return m_greenPen;
    if (m_item->negativeChange())
        return m_whitePen;
    return m_grayPen;
}

const QPixmap &QuoteListDelegate::signBox() const
{
    if (m_item->positiveChange())
        return m_greenBox;
    if (m_item->negativeChange())
        return m_redBox;
    return m_grayBox;
}

// Shared by the spoken text. paintTime makes the same check but also switches to the red pen.
QString QuoteListDelegate::timeText(const Quote &quote)
{
    return quote.message().contains(QLatin1String("Stop-trading")) ? QStringLiteral("Stop-trading")
                                                                   : quote.lastTime();
}

QStringList QuoteListDelegate::instrumentTexts(const Quote &quote) const
{
    return {quote.symbol(), quote.name()};
}

// Subclasses that override instrumentTexts change only the leading part; price, percent and time
// always follow.
QString QuoteListDelegate::itemText(const Quote &quote) const
{
    return spokenText(instrumentTexts(quote)
                      << priceText(quote) << quote.lastChangePercent() << timeText(quote));
}

void QuoteListDelegate::paintItem()
{
    // The box is drawn first, so the change figures painted later sit on top of it.
    paintBoxAndPrice();
    paintSymbol();
    paintChanges();
    paintName();
    paintTime();
}

void QuoteListDelegate::paintBoxAndPrice()
{
    const QPixmap &box = signBox();
    // The box reaches 3 px past the row's right edge and 3 px above its top.
    m_painter->drawPixmap(m_row.right() - box.width() + 3, m_row.top() - 3, box);

    m_painter->setFont(m_largeFont);
    m_painter->setPen(m_blackPen);
    const QFontMetrics metrics(m_largeFont);
    const QRect price = CellPlacement::textRect(m_row, CellPlacement::TopRight, metrics, 85, 4, 0, 0, 0.45);
    m_painter->drawText(price, Qt::AlignRight, priceText(*m_item));
}

void QuoteListDelegate::paintSymbol()
{
    m_painter->setFont(m_largeFont);
    m_painter->setPen(m_blackPen);
    const QRect cell =
        CellPlacement::textRect(m_row, CellPlacement::TopLeft, QFontMetrics(m_largeFont), 5, 4, 0, 0, 0.25);
    m_painter->drawText(cell, Qt::AlignLeft, m_item->symbol());
}

void QuoteListDelegate::paintChanges()
{
    // A local bold copy, so m_smallFont stays regular for the name and the time.
    QFont bold = m_smallFont;
    bold.setBold(true);
    m_painter->setFont(bold);
    m_painter->setPen(signPen());
    // The cells take the large font's height so that they sit inside the box.
    const QFontMetrics metrics(m_largeFont);
    m_painter->drawText(CellPlacement::textRect(m_row, CellPlacement::TopRight, metrics, 8, 4, 65),
                        Qt::AlignRight, m_item->lastChangePercent());
    m_painter->drawText(CellPlacement::textRect(m_row, CellPlacement::BottomRight, metrics, 8, 4, 65),
                        Qt::AlignRight, m_item->lastChange());
}

void QuoteListDelegate::paintName()
{
    m_painter->setFont(m_smallFont);
    m_painter->setPen(m_blackPen);
    const QRect cell = CellPlacement::textRect(m_row, CellPlacement::BottomLeft, QFontMetrics(m_smallFont), 5,
                                               4, 0, 0, 0.47);
    m_painter->drawText(cell, Qt::AlignLeft, m_item->name());
}

void QuoteListDelegate::paintTime()
{
    m_painter->setFont(m_smallFont);
    const QRect cell = CellPlacement::textRect(m_row, CellPlacement::BottomRight, QFontMetrics(m_smallFont),
                                               85, 4, 0, 0, 0.25);
    // The same check as timeText, but the mark is drawn in red.
    if (m_item->message().contains(QLatin1String("Stop-trading"))) {
        m_painter->setPen(m_redPen);
        m_painter->drawText(cell, Qt::AlignRight, QStringLiteral("Stop-trading"));
    } else {
        m_painter->setPen(m_blackPen);
        m_painter->drawText(cell, Qt::AlignRight, m_item->lastTime());
    }
    // Leaves the painter with a black pen for whatever is painted next.
    m_painter->setPen(m_blackPen);
}
