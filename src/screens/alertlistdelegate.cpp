// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertlistdelegate.h"

#include <QLinearGradient>
#include <QLocale>
#include <QPainter>

namespace {

// Uses the current locale with the shortest exact digits, so 12.5 gives "12.5" in English and
// "12,5" in German.
QString number(double value)
{
    return QLocale().toString(value, 'f', QLocale::FloatingPointShortest);
}

// Date and time in the current locale's short format.
QString when(const QDateTime &time)
{
    return QLocale().toString(time, QLocale::ShortFormat);
}

} // namespace

// The title font is 20 px bold for the symbol line, and the text font is 15 px for the condition
// and state lines.
AlertListDelegate::AlertListDelegate(QObject *parent) : QObject(parent)
{
    m_titleFont.setFamily(QStringLiteral("Arial"));
    m_titleFont.setPixelSize(20);
    m_titleFont.setBold(true);
    m_textFont.setFamily(QStringLiteral("Arial"));
    m_textFont.setPixelSize(15);
}

AlertListDelegate::~AlertListDelegate() = default;

// Each condition the alert has adds one translated part, in the order rise, fall, change, and the
// parts are joined with ", ". An alert with no condition gives an empty string.
QString AlertListDelegate::conditionsText(const PriceAlert &alert)
{
    QStringList parts;
    if (alert.risesTo())
        parts << tr("rises_to_short").arg(number(*alert.risesTo()));
    if (alert.fallsTo())
        parts << tr("falls_to_short").arg(number(*alert.fallsTo()));
    if (alert.changePercent())
        parts << tr("change_beyond_short").arg(number(*alert.changePercent()));
    return parts.join(QStringLiteral(", "));
}

QString AlertListDelegate::stateText(const PriceAlert &alert)
{
    // An armed alert says so. A fired one shows when it fired and at what price.
    QString text =
        alert.isArmed() ? tr("armed") : tr("fired_at").arg(when(alert.firedAt()), alert.firedPrice());
    // Appended only once a price has been seen, with that price and its time.
    if (alert.lastSeen().isValid())
        text += QStringLiteral(" · ") + tr("last_seen").arg(alert.lastPriceText(), when(alert.lastSeen()));
    return text;
}

QString AlertListDelegate::accessibleText(uint index) const
{
    if (index >= uint(m_alerts.size()))
        return QString();
    const PriceAlert &alert = m_alerts.at(int(index));
    // Speaks what paint() draws: symbol, name, conditions and state. An index past the alerts
    // gives an empty string.
    return spokenText({alert.symbol(), alert.name(), conditionsText(alert), stateText(alert)});
}

// Draws the row as three lines of equal height: symbol and name, then conditions, then state. An
// index past the alerts draws nothing.
void AlertListDelegate::paint(QPainter *painter, const QRect &row, uint index, const QStyle::State &state)
{
    if (index >= uint(m_alerts.size()))
        return;
    const PriceAlert &alert = m_alerts.at(int(index));
    // Saved so the font and pen changes below do not leak into the rows painted after this one.
    painter->save();
    // A selected row gets a vertical gradient from white at the top to orange at the bottom,
    // behind its text.
    if (state & QStyle::State_Selected) {
        QLinearGradient gradient(row.topLeft(), row.bottomLeft());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(253, 203, 139));
        painter->fillRect(row, gradient);
    }
    const QRect inner = row.adjusted(10, 4, -10, -4);
    // For a row 66 px high, inner is 58 px, so each line is 19 px and the last pixel is left over.
    const int line = inner.height() / 3;
    painter->setFont(m_titleFont);
    painter->setPen(Qt::black);
    painter->drawText(QRect(inner.left(), inner.top(), inner.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                      alert.symbol() + QStringLiteral("  ") + alert.name());
    painter->setFont(m_textFont);
    painter->drawText(QRect(inner.left(), inner.top() + line, inner.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter, conditionsText(alert));
    // The state line is green while the alert is armed and red once it has fired.
    painter->setPen(alert.isArmed() ? QColor(Qt::darkGreen) : QColor(Qt::darkRed));
    painter->drawText(QRect(inner.left(), inner.top() + 2 * line, inner.width(), line),
                      Qt::AlignLeft | Qt::AlignVCenter, stateText(alert));
    painter->setPen(Qt::lightGray);
    // A light grey line along the bottom edge separates this row from the next.
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}
