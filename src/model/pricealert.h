// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One instrument's price alert: up to three conditions, whether it still waits (armed) or when and at what
// price it fired, and the last price seen. A condition fires when a price crosses it, once; the alert then
// waits for the user to re-arm it.
class PriceAlert final
{
public:
    // Which condition fired; stored by number.
    enum class Condition { None = 0, RoseTo = 1, FellTo = 2, MovedPercent = 3 };

    // Read and written by entries of this format; an entry of a later one is skipped.
    static constexpr int FormatVersion = 1;

    PriceAlert() = default;
    explicit PriceAlert(const QString &key) : m_key(key) {}

    QString key() const { return m_key; }
    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol) { m_symbol = symbol; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString currency() const { return m_currency; }
    void setCurrency(const QString &currency) { m_currency = currency; }

    // Rises to at least this price.
    std::optional<double> risesTo() const { return m_risesTo; }
    void setRisesTo(std::optional<double> price) { m_risesTo = price; }
    // Falls to at most this price.
    std::optional<double> fallsTo() const { return m_fallsTo; }
    void setFallsTo(std::optional<double> price) { m_fallsTo = price; }
    // The day's change beyond plus or minus this many percent.
    std::optional<double> changePercent() const { return m_changePercent; }
    void setChangePercent(std::optional<double> percent) { m_changePercent = percent; }
    bool hasCondition() const { return m_risesTo || m_fallsTo || m_changePercent; }

    bool isArmed() const { return m_armed; }
    // Waits again for a crossing; the last price seen stays the point of reference, so a price that is
    // still beyond the condition fires only after it has come back and crossed again.
    void rearm();
    Condition firedCondition() const { return m_firedCondition; }
    QDateTime firedAt() const { return m_firedAt; }
    QString firedPrice() const { return m_firedPrice; }

    std::optional<double> lastPrice() const { return m_lastPrice; }
    std::optional<double> lastPercent() const { return m_lastPercent; }
    QString lastPriceText() const { return m_lastPriceText; }
    QDateTime lastSeen() const { return m_lastSeen; }
    // The point of reference for the next price, e.g. the price the user saw when setting the alert.
    void setLastPrice(const QString &priceText, const QString &percentText, const QDateTime &when);

    // Takes a price as the bank sent it ("1'234.50", "1.23 %"). Text that is no number (an estimate, a
    // trading stop, nothing) never fires and leaves the last price as it was. Returns the condition that
    // fired, None when none did.
    Condition check(const QString &priceText, const QString &percentText, const QDateTime &when);

    // A number as the bank writes it: "'" groups, blanks, a "+" and a trailing "%" allowed.
    static std::optional<double> parseNumber(const QString &text);

    // One line of text, stable across versions: a query string of named fields, numbers in the C locale.
    QString toStored() const;
    // Empty when the text is damaged or of a later format.
    static std::optional<PriceAlert> fromStored(const QString &text);

    bool operator==(const PriceAlert &other) const = default;

private:
    QString m_key;
    QString m_symbol;
    QString m_name;
    QString m_currency;
    std::optional<double> m_risesTo;
    std::optional<double> m_fallsTo;
    std::optional<double> m_changePercent;
    bool m_armed = true;
    Condition m_firedCondition = Condition::None;
    QDateTime m_firedAt;
    QString m_firedPrice;
    std::optional<double> m_lastPrice;
    std::optional<double> m_lastPercent;
    QString m_lastPriceText;
    QDateTime m_lastSeen;
};
