#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where the main window goes at start. Screens are given by their available
// geometries, the primary first. A stored place that the screens no longer
// show in full (a monitor was unplugged, the resolution went down) is moved
// onto the screen it overlaps most, or the primary one when it overlaps
// none, and shrunk to that screen's size.
class WindowPlacement
{
public:
    // The stored rectangle as it should be shown on screens; unchanged when
    // one screen holds all of it, or when there are no screens.
    static QRect fitted(const QRect &stored, const QList<QRect> &screens);
    // size centred on screen (integer halves, as the first start places it).
    static QRect centred(const QSize &size, const QRect &screen);
};
