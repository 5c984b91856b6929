#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>

std::optional<QRect> WindowPlacement::fit(const QRect &stored, const QList<QRect> &screens)
{
    if (!stored.isValid())
        return std::nullopt;
    const QRect *best = nullptr;
    qint64 bestArea = 0;
    for (const QRect &screen : screens) {
        const QRect shared = screen.intersected(stored);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (shared.width() >= qMin(MinimumVisible, stored.width()) &&
            shared.height() >= qMin(MinimumVisible, stored.height()) && area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    if (!best)
        return std::nullopt;
    QRect placed(stored.topLeft(), stored.size().boundedTo(best->size()));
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
