#pragma once

#include <QList>
#include <QRect>

#include <optional>

// Where the main window goes at start: the place of the last run, if the screens of this run still show it.
class WindowPlacement final
{
public:
    // Of a window this much at least must lie on a screen for the user to reach it.
    static constexpr int MinimumVisible = 50;

    // The stored rectangle moved and, if needed, shrunk onto the screen it overlaps most; nothing when it
    // is empty or lies (all but a sliver) off every screen.
    static std::optional<QRect> fit(const QRect &stored, const QList<QRect> &screens);
    // The areas of the screens that exist now, without panels and docks.
    static QList<QRect> availableScreens();
};
