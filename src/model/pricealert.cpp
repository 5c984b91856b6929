// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pricealert.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QUrl>

#include <cmath>

namespace {

// Fifteen significant digits in the C locale, so 1234.5 is written as "1234.5". An unset value
// becomes empty text, which readNumber reads back as unset.
QString numberText(std::optional<double> value)
{
    return value ? QString::number(*value, 'g', 15) : QString();
}

// An invalid time is written as empty text, which readDate skips, so the field reads back as a
// default QDateTime.
QString dateText(const QDateTime &when)
{
    return when.isValid() ? when.toString(Qt::ISODateWithMs) : QString();
}

// A field that is there but does not read makes the whole entry damaged.
bool readNumber(const QHash<QString, QString> &fields, const char *name, std::optional<double> &out)
{
    const QString text = fields.value(QLatin1String(name));
    // A missing or empty field means the value was never set: out keeps its prior value and the
    // entry stays valid.
    if (text.isEmpty())
        return true;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // Infinity and NaN count as damage, not as an unset value.
    if (!ok || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool readDate(const QHash<QString, QString> &fields, const char *name, QDateTime &out)
{
    const QString text = fields.value(QLatin1String(name));
    if (text.isEmpty())
        return true;
    // Empty text was handled above, so here a text that does not parse marks the entry damaged.
    out = QDateTime::fromString(text, Qt::ISODateWithMs);
    return out.isValid();
}

} // namespace

void PriceAlert::rearm()
{
    // The last price, percent and time stay untouched, so the next check still needs a real
    // crossing from that point.
    m_armed = true;
    m_firedCondition = Condition::None;
    m_firedAt = QDateTime();
    m_firedPrice.clear();
}

void PriceAlert::setLastPrice(const QString &priceText, const QString &percentText, const QDateTime &when)
{
    const std::optional<double> price = parseNumber(priceText);
    // An unreadable price leaves every field as it was; an unreadable percent alone just unsets
    // the last percent.
    if (!price)
        return;
    m_lastPrice = price;
    m_lastPriceText = priceText.trimmed();
    m_lastPercent = parseNumber(percentText);
    m_lastSeen = when;
}

PriceAlert::Condition PriceAlert::check(const QString &priceText, const QString &percentText,
                                        const QDateTime &when)
{
    const std::optional<double> price = parseNumber(priceText);
    if (!price)
        return Condition::None;
    const std::optional<double> percent = parseNumber(percentText);
    // The day's change starts afresh each day: yesterday's is no point of reference.
    const bool hadPercent = m_lastPercent && m_lastSeen.isValid() && m_lastSeen.date() == when.date();
    // With no same-day reference this is 0 and unused, so the percent condition may fire on the
    // first reading of the day.
    const double previousPercent = hadPercent ? std::abs(m_lastPercent.value_or(0)) : 0;

    Condition fired = Condition::None;
    if (m_armed) {
        // A price fires only on a crossing from the other side, or when no last price exists. With
        // risesTo 100 and a last price of 99, a price of 100 fires RoseTo; a later 101 finds the
        // last price at 100, not below 100, and does not fire. The order of the checks means one
        // call reports at most one condition.
        if (m_risesTo && *price >= *m_risesTo && (!m_lastPrice || *m_lastPrice < *m_risesTo))
            fired = Condition::RoseTo;
        else if (m_fallsTo && *price <= *m_fallsTo && (!m_lastPrice || *m_lastPrice > *m_fallsTo))
            fired = Condition::FellTo;
        else if (m_changePercent && percent && std::abs(*percent) > *m_changePercent &&
                 (!hadPercent || previousPercent <= *m_changePercent))
            fired = Condition::MovedPercent;
    }

    // The reference moves on even while disarmed, so after rearm the alert compares against the
    // newest price.
    m_lastPrice = price;
    m_lastPriceText = priceText.trimmed();
    m_lastPercent = percent;
    m_lastSeen = when;
    if (fired != Condition::None) {
        m_armed = false;
        m_firedCondition = fired;
        m_firedAt = when;
        m_firedPrice = m_lastPriceText;
    }
    return fired;
}

std::optional<double> PriceAlert::parseNumber(const QString &text)
{
    QString cleaned = text.trimmed();
    cleaned.remove(QLatin1Char('\''));
    cleaned.remove(QLatin1Char(' '));
    if (cleaned.endsWith(QLatin1Char('%')))
        cleaned.chop(1);
    if (cleaned.startsWith(QLatin1Char('+')))
        cleaned.remove(0, 1);
    if (cleaned.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(cleaned, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString PriceAlert::toStored() const
{
    // Each value is percent-encoded below, so an "&" or "=" inside a name or symbol cannot break
    // the split in fromStored.
    const QList<std::pair<const char *, QString>> fields = {
        {"format", QString::number(FormatVersion)},
        {"key", m_key},
        {"symbol", m_symbol},
        {"name", m_name},
        {"currency", m_currency},
        {"risesTo", numberText(m_risesTo)},
        {"fallsTo", numberText(m_fallsTo)},
        {"changePercent", numberText(m_changePercent)},
        {"armed", m_armed ? QStringLiteral("1") : QStringLiteral("0")},
        {"fired", QString::number(int(m_firedCondition))},
        {"firedAt", dateText(m_firedAt)},
        {"firedPrice", m_firedPrice},
        {"lastPrice", numberText(m_lastPrice)},
        {"lastPercent", numberText(m_lastPercent)},
        {"lastPriceText", m_lastPriceText},
        {"lastSeen", dateText(m_lastSeen)},
    };
    QStringList parts;
    for (const auto &[name, value] : fields)
        parts << QLatin1String(name) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return parts.join(QLatin1Char('&'));
}

std::optional<PriceAlert> PriceAlert::fromStored(const QString &text)
{
    QHash<QString, QString> fields;
    // Empty parts, as in "a=1&&b=2", are skipped. A part with no "=", or one that starts with "=",
    // rejects the whole entry. When a name appears twice, the later value wins.
    for (const QString &part : text.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return std::nullopt;
        fields.insert(part.left(equals), QUrl::fromPercentEncoding(part.mid(equals + 1).toLatin1()));
    }
    bool ok = false;
    // A missing format field fails toInt and rejects the entry, as does a format above
    // FormatVersion.
    const int format = fields.value(QStringLiteral("format")).toInt(&ok);
    if (!ok || format < 1 || format > FormatVersion)
        return std::nullopt;
    PriceAlert alert(fields.value(QStringLiteral("key")));
    if (alert.m_key.isEmpty())
        return std::nullopt;
    alert.m_symbol = fields.value(QStringLiteral("symbol"));
    alert.m_name = fields.value(QStringLiteral("name"));
    alert.m_currency = fields.value(QStringLiteral("currency"));
    alert.m_firedPrice = fields.value(QStringLiteral("firedPrice"));
    alert.m_lastPriceText = fields.value(QStringLiteral("lastPriceText"));
    const QString armed = fields.value(QStringLiteral("armed"));
    // The armed field must be present and exactly "0" or "1".
    if (armed != QLatin1String("0") && armed != QLatin1String("1"))
        return std::nullopt;
    alert.m_armed = armed == QLatin1String("1");
    // A missing fired field counts as None; any number outside 0 to 3 rejects the entry.
    const int fired = fields.value(QStringLiteral("fired"), QStringLiteral("0")).toInt(&ok);
    if (!ok || fired < int(Condition::None) || fired > int(Condition::MovedPercent))
        return std::nullopt;
    alert.m_firedCondition = Condition(fired);
    if (!readNumber(fields, "risesTo", alert.m_risesTo) || !readNumber(fields, "fallsTo", alert.m_fallsTo) ||
        !readNumber(fields, "changePercent", alert.m_changePercent) ||
        !readNumber(fields, "lastPrice", alert.m_lastPrice) ||
        !readNumber(fields, "lastPercent", alert.m_lastPercent) ||
        !readDate(fields, "firedAt", alert.m_firedAt) || !readDate(fields, "lastSeen", alert.m_lastSeen))
        return std::nullopt;
    // An entry that decodes cleanly but has no condition left is still rejected.
    if (!alert.hasCondition())
        return std::nullopt;
    return alert;
}
