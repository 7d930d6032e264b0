/*
 * Fits a stored window rectangle onto the current screens. An invalid rectangle, or an empty
 * screen list, returns it unchanged, as does a rectangle lying wholly inside one screen. Otherwise
 * it is shrunk to fit and moved onto the screen it overlaps most, or centred on the first screen
 * when it overlaps none.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace {

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// start moved as little as possible so that length fits into [low, low + room).
int clampInto(int start, int length, int low, int room)
{
    // For example, start 1800, length 400, low 0, room 1920: min(1800, 1520) = 1520, then max(0,
    // 1520) = 1520.
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

QRect WindowPlacement::fitted(const QRect &stored, const QList<QRect> &screens)
{
    if (screens.isEmpty() || !stored.isValid())
        return stored;
    for (const QRect &screen : screens) {
        if (screen.contains(stored))
            return stored;
    }
    const QRect *target = &screens.first();
    qint64 overlap = 0;
    for (const QRect &screen : screens) {
        const qint64 shared = area(screen.intersected(stored));
        // Strict "greater than" keeps the earlier screen on ties and leaves the first screen
        // chosen when nothing overlaps.
        if (shared > overlap) {
            overlap = shared;
            target = &screen;
        }
    }
    // Each side is bounded by the screen's, so clampInto never gets a length larger than its room.
    const QSize size = stored.size().boundedTo(target->size());
    if (overlap == 0)
        return centred(size, *target);
    return QRect(QPoint(clampInto(stored.x(), size.width(), target->x(), target->width()),
                        clampInto(stored.y(), size.height(), target->y(), target->height())),
                 size);
}

QRect WindowPlacement::centred(const QSize &size, const QRect &screen)
{
    return QRect(QPoint(screen.x() + (screen.width() - size.width()) / 2,
                        screen.y() + (screen.height() - size.height()) / 2),
                 size);
}
