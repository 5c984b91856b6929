// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pricealert.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

// The user's price alerts, one per instrument key, kept in the settings file's "Alerts" group (one entry
// per instrument under "Alerts/Instruments", with the entry format's version) together with the watcher's
// settings. Every change is written at once. Used on the GUI thread only.
class AlertStore final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertStore)

public:
    static constexpr int DefaultIntervalSeconds = 60;
    static constexpr int MinimumIntervalSeconds = 10;

    // The program's store lives in the settings file; tests name a file of their own.
    explicit AlertStore(const QString &fileName, QObject *parent = nullptr);
    ~AlertStore() override;
    static AlertStore *instance();

    // By symbol, then key.
    QList<PriceAlert> alerts() const;
    std::optional<PriceAlert> alert(const QString &key) const;
    bool contains(const QString &key) const { return m_alerts.contains(key); }
    // Adds the alert or replaces the one of its instrument.
    void put(const PriceAlert &alert);
    void remove(const QString &key);
    void rearm(const QString &key);
    int armedCount() const;
    QStringList armedKeys() const;

    // Hands a price of the instrument to its alert, if it has one; returns the condition that fired.
    PriceAlert::Condition check(const QString &key, const QString &priceText, const QString &percentText,
                                const QDateTime &when);

    // Seconds between the watcher's requests, never below the minimum.
    int intervalSeconds() const;
    bool keepWatchingWhenClosed() const;
    void setKeepWatchingWhenClosed(bool keep);
    bool isPaused() const;
    void setPaused(bool paused);

    QString fileName() const;

Q_SIGNALS:
    // An alert was added, edited, removed, re-armed or fired, or the watching was paused or resumed.
    void changed();

private:
    void load();
    void write(const PriceAlert &alert, bool now);
    static QString entryKey(const QString &instrumentKey);

    std::unique_ptr<QSettings> m_store;
    QMap<QString, PriceAlert> m_alerts;
};
