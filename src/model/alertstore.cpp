// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertstore.h"

#include "settings.h"

#include <QDebug>
#include <QSettings>
#include <QUrl>

#include <algorithm>

namespace {

// Keys in the settings file. Every alert entry sits under s_group, and the watcher settings sit
// beside it in the Alerts group.
const QString s_group = QStringLiteral("Alerts/Instruments");
const QString s_formatVersion = QStringLiteral("Alerts/formatVersion");
const QString s_interval = QStringLiteral("Alerts/intervalSeconds");
const QString s_keepWatching = QStringLiteral("Alerts/keepWatchingWhenClosed");
const QString s_paused = QStringLiteral("Alerts/paused");

} // namespace

AlertStore::AlertStore(const QString &fileName, QObject *parent)
    : QObject(parent), m_store(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
    // Reads the stored alerts once, at construction; after that each change goes to both the map
    // and the file.
    load();
}

AlertStore::~AlertStore() = default;

AlertStore *AlertStore::instance()
{
    // Allocated on the first call and never deleted, on the same file that Settings uses.
    static auto *store = new AlertStore(Settings::instance()->fileName());
    return store;
}

// Example: the key "A/B" becomes "Alerts/Instruments/A%2FB".
QString AlertStore::entryKey(const QString &instrumentKey)
{
    // "/" would open a group; the entry itself holds the key as it is.
    return s_group + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(instrumentKey));
}

void AlertStore::load()
{
    m_store->beginGroup(s_group);
    // childKeys lists only the group's direct entries. The group is closed again before reading
    // because value() below takes full paths.
    const QStringList names = m_store->childKeys();
    m_store->endGroup();
    for (const QString &name : names) {
        const QVariant value = m_store->value(s_group + QLatin1Char('/') + name);
        const std::optional<PriceAlert> alert = PriceAlert::fromStored(value.toString());
        if (!alert) {
            qWarning() << "[AlertStore : load] : Skipped an unreadable alert entry" << name;
            continue;
        }
        // The map key comes from the parsed alert, not from the entry name, so when two entries
        // hold the same key the last one read wins.
        m_alerts.insert(alert->key(), *alert);
    }
}

void AlertStore::write(const PriceAlert &alert, bool now)
{
    // The format version is written with every entry, so a file that has alerts always carries it.
    m_store->setValue(s_formatVersion, PriceAlert::FormatVersion);
    m_store->setValue(entryKey(alert.key()), alert.toStored());
    // A price seen is written with the next change or by QSettings' own deferred write.
    if (now)
        m_store->sync();
}

QList<PriceAlert> AlertStore::alerts() const
{
    QList<PriceAlert> list = m_alerts.values();
    // Example: "ABBN" sorts before "nesn" whatever the case; two alerts with the same symbol fall
    // back to key order.
    std::stable_sort(list.begin(), list.end(), [](const PriceAlert &a, const PriceAlert &b) {
        const int bySymbol = a.symbol().compare(b.symbol(), Qt::CaseInsensitive);
        return bySymbol != 0 ? bySymbol < 0 : a.key() < b.key();
    });
    return list;
}

std::optional<PriceAlert> AlertStore::alert(const QString &key) const
{
    const auto it = m_alerts.constFind(key);
    if (it == m_alerts.constEnd())
        return std::nullopt;
    return *it;
}

void AlertStore::put(const PriceAlert &alert)
{
    // An alert without a key is dropped silently, since it could be neither found nor stored under
    // a key.
    if (alert.key().isEmpty())
        return;
    m_alerts.insert(alert.key(), alert);
    write(alert, true);
    Q_EMIT changed();
}

void AlertStore::remove(const QString &key)
{
    // An unknown key changes nothing and emits no signal.
    if (!m_alerts.remove(key))
        return;
    m_store->remove(entryKey(key));
    m_store->sync();
    Q_EMIT changed();
}

void AlertStore::rearm(const QString &key)
{
    auto it = m_alerts.find(key);
    if (it == m_alerts.end())
        return;
    // Edits the alert in place through the iterator, then writes and syncs it.
    it->rearm();
    write(*it, true);
    Q_EMIT changed();
}

int AlertStore::armedCount() const
{
    return int(std::count_if(m_alerts.cbegin(), m_alerts.cend(),
                             [](const PriceAlert &alert) { return alert.isArmed(); }));
}

QStringList AlertStore::armedKeys() const
{
    QStringList keys;
    for (const PriceAlert &alert : m_alerts) {
        if (alert.isArmed())
            keys << alert.key();
    }
    return keys;
}

PriceAlert::Condition AlertStore::check(const QString &key, const QString &priceText,
                                        const QString &percentText, const QDateTime &when)
{
    auto it = m_alerts.find(key);
    if (it == m_alerts.end())
        return PriceAlert::Condition::None;
    // check() may change the alert even when nothing fires, so the alert is always written. A sync
    // and changed() follow only when a condition fired.
    const PriceAlert::Condition fired = it->check(priceText, percentText, when);
    const bool firedNow = fired != PriceAlert::Condition::None;
    write(*it, firedNow);
    if (firedNow)
        Q_EMIT changed();
    return fired;
}

int AlertStore::intervalSeconds() const
{
    bool ok = false;
    // Example: a stored 5 gives 10, a stored 120 stays 120, and a value that is not a number gives
    // 60.
    const int seconds = m_store->value(s_interval, DefaultIntervalSeconds).toInt(&ok);
    return ok ? std::max(seconds, int(MinimumIntervalSeconds)) : DefaultIntervalSeconds;
}

bool AlertStore::keepWatchingWhenClosed() const
{
    return m_store->value(s_keepWatching, false).toBool();
}

void AlertStore::setKeepWatchingWhenClosed(bool keep)
{
    m_store->setValue(s_keepWatching, keep);
    m_store->sync();
}

bool AlertStore::isPaused() const
{
    return m_store->value(s_paused, false).toBool();
}

void AlertStore::setPaused(bool paused)
{
    // Setting the value it already has writes nothing and emits no signal.
    if (paused == isPaused())
        return;
    m_store->setValue(s_paused, paused);
    m_store->sync();
    Q_EMIT changed();
}

QString AlertStore::fileName() const
{
    return m_store->fileName();
}
