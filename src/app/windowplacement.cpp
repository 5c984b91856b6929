// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowplacement.h"

#include "settings.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QScreen>
#include <QSettings>

namespace {

// The group's name, used both to drop the whole group in write() and to tell a missing group from
// a damaged one in load().
const QString s_window = QStringLiteral("Window");
const QString s_windowX = QStringLiteral("Window/x");
const QString s_windowY = QStringLiteral("Window/y");
const QString s_windowWidth = QStringLiteral("Window/width");
const QString s_windowHeight = QStringLiteral("Window/height");
const QString s_windowMaximized = QStringLiteral("Window/maximized");
// Far beyond any screen: a value out here is damage, not a place.
constexpr int s_windowLimit = 100000;

} // namespace

WindowPlacement::WindowPlacement(Settings *settings) : m_settings(settings)
{
    m_settings->addGroup(this);
}

WindowPlacement::~WindowPlacement()
{
    m_settings->removeGroup(this);
}

WindowPlacement *WindowPlacement::instance()
{
    // Created on first call and never deleted, so it stays registered with Settings::instance()
    // for the whole run.
    static auto *const placement = new WindowPlacement(Settings::instance());
    return placement;
}

QRect WindowPlacement::geometry() const
{
    QMutexLocker locker(&m_lock);
    return m_geometry;
}

bool WindowPlacement::isMaximized() const
{
    QMutexLocker locker(&m_lock);
    return m_maximized;
}

void WindowPlacement::setGeometry(const QRect &geometry, bool maximized)
{
    QMutexLocker locker(&m_lock);
    m_geometry = geometry;
    m_maximized = maximized;
}

void WindowPlacement::load(const QSettings &store)
{
    // Each value is read as text and parsed as an int; ok turns false when the key is missing or
    // not a number, or lies outside [low, s_windowLimit], so a width of 0 or an x of 200000 fails
    // while an x of -300 passes.
    const auto number = [&store](const QString &key, int low, bool *ok) {
        const int value = store.value(key).toString().toInt(ok);
        *ok = *ok && value >= low && value <= s_windowLimit;
        return value;
    };
    bool ok[4] = {};
    const QRect geometry(number(s_windowX, -s_windowLimit, &ok[0]), number(s_windowY, -s_windowLimit, &ok[1]),
                         number(s_windowWidth, 1, &ok[2]), number(s_windowHeight, 1, &ok[3]));
    const QString maximized = store.value(s_windowMaximized).toString();
    const bool flag = maximized == QLatin1String("true");
    // The maximized flag must be exactly "true" or "false"; any other text, or none, counts as
    // damage like a bad number, and the geometry held in memory is left as it was.
    if (!(ok[0] && ok[1] && ok[2] && ok[3]) || (!flag && maximized != QLatin1String("false"))) {
        // Only a file that has a Window group warns; one that never had it, as on a first start,
        // is skipped silently.
        if (store.childGroups().contains(s_window))
            qWarning() << "[Settings : loadWindowGeometry] : Damaged window geometry ignored";
        return;
    }
    setGeometry(geometry, flag);
}

void WindowPlacement::reset()
{
    setGeometry(QRect(), false);
}

void WindowPlacement::write(QSettings &store) const
{
    QMutexLocker locker(&m_lock);
    // An invalid rectangle, as after reset(), removes the whole group so that the next load()
    // finds none and stays silent.
    if (!m_geometry.isValid()) {
        store.remove(s_window);
        return;
    }
    store.setValue(s_windowX, m_geometry.x());
    store.setValue(s_windowY, m_geometry.y());
    store.setValue(s_windowWidth, m_geometry.width());
    store.setValue(s_windowHeight, m_geometry.height());
    store.setValue(s_windowMaximized, m_maximized);
}

std::optional<QRect> WindowPlacement::fit(const QRect &stored, const QList<QRect> &screens)
{
    if (!stored.isValid())
        return std::nullopt;
    const QRect *best = nullptr;
    qint64 bestArea = 0;
    for (const QRect &screen : screens) {
        const QRect shared = screen.intersected(stored);
        const qint64 area = qint64(shared.width()) * shared.height();
        // A screen qualifies when the overlap reaches MinimumVisible in each direction, or the
        // window's whole extent when that is smaller; the largest qualifying overlap wins, and the
        // strict > keeps the earlier screen on a tie. A window 800 wide at x 1900 beside screens
        // spanning 0..1919 and 1920..3839 overlaps the first by only 20 pixels and lands on the
        // second.
        if (shared.width() >= qMin(MinimumVisible, stored.width()) &&
            shared.height() >= qMin(MinimumVisible, stored.height()) && area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    if (!best)
        return std::nullopt;
    QRect placed(stored.topLeft(), stored.size().boundedTo(best->size()));
    // The size is capped first, so the bounds never cross: an 800-wide window at x 1500 on a
    // screen spanning 0..1919 gets the upper bound 1919 - 800 + 1 = 1120 and moves left to 1120.
    placed.moveLeft(qBound(best->left(), placed.left(), best->right() - placed.width() + 1));
    placed.moveTop(qBound(best->top(), placed.top(), best->bottom() - placed.height() + 1));
    return placed;
}

QList<QRect> WindowPlacement::availableScreens()
{
    QList<QRect> areas;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        areas << screen->availableGeometry();
    return areas;
}
