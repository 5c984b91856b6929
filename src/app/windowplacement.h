// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "isettingsgroup.h"

#include <QList>
#include <QMutex>
#include <QRect>

#include <optional>

class Settings;

// The main window's place, kept in the "Window" group of the settings file: its geometry when not
// maximised, and whether it was maximised. At start the window goes there, if the screens of this run
// still show it.
class WindowPlacement final : public ISettingsGroup
{
    Q_DISABLE_COPY_MOVE(WindowPlacement)

public:
    // Of a window this much at least must lie on a screen for the user to reach it.
    static constexpr int MinimumVisible = 50;

    // Kept in the file of settings until destroyed.
    explicit WindowPlacement(Settings *settings);
    ~WindowPlacement() override;
    // The place kept in Settings::instance().
    static WindowPlacement *instance();

    // An invalid rectangle when none was kept, or the stored one was damaged.
    QRect geometry() const;
    bool isMaximized() const;
    void setGeometry(const QRect &geometry, bool maximized); // memory only; Settings::saveAll() writes it

    void load(const QSettings &store) override;
    void reset() override;
    void write(QSettings &store) const override;

    // The stored rectangle moved and, if needed, shrunk onto the screen it overlaps most; nothing when it
    // is empty or lies (all but a sliver) off every screen.
    static std::optional<QRect> fit(const QRect &stored, const QList<QRect> &screens);
    // The areas of the screens that exist now, without panels and docks.
    static QList<QRect> availableScreens();

private:
    Settings *m_settings;
    mutable QMutex m_lock; // taken inside the settings lock, never around it
    QRect m_geometry;
    bool m_maximized = false;
};
