/*
 * Turns knot and nautical-mile telemetry into shown numbers and rotation angles, and lays out the
 * speed dial and compass from a widget size. The readout and the marker angle both go through
 * shownSpeed, so the needle and the number always agree. dialGeometry feeds dialTicks, and each
 * tick's index is the key into the label table for its text and offset. Every function is pure and
 * keeps no state.
 */
#include "GaugeMath.h"

#include "VideoMessage.h"

#include <QCoreApplication>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace GaugeMath {

double speedUnitFactor(int speedUnit)
{
    // Any unit other than 0 uses the mph factor.
    return speedUnit == 0 ? 1.852 : 1.15;
}

static double shownSpeed(const QString &knots, int speedUnit)
{
    const double value = knots.toDouble() * speedUnitFactor(speedUnit);
    return std::isfinite(value) ? std::round(value) : 0;
}

QString speedReadout(const QString &knots, int speedUnit)
{
    if (knots.isEmpty())
        return QStringLiteral("--");
    // With 'g' and 6 significant digits, integers up to 999999 print without decimals; 1000000
    // prints as "1e+06".
    return QString::number(shownSpeed(knots, speedUnit), 'g', 6);
}

QString distanceReadout(double nauticalMiles, int speedUnit)
{
    return QString::number(speedUnitFactor(speedUnit) * nauticalMiles, 'f', 2);
}

QString speedCaption(int speedUnit)
{
    return speedUnit == 0 ? QCoreApplication::translate("SpeedDial", "KM/H")
                          : QCoreApplication::translate("SpeedDial", "MPH");
}

QString distanceCaption(int speedUnit)
{
    return speedUnit == 0 ? QCoreApplication::translate("SpeedDial", "KM")
                          : QCoreApplication::translate("SpeedDial", "Miles");
}

double markerAngle(const QString &knots, int speedUnit)
{
    // Example: 80 km/h gives 80 × 1.125 + 247.5 = 337.5 degrees.
    return shownSpeed(knots, speedUnit) * 0.25 * 4.5 + 247.5;
}

TrackSummary trackSummary(const VideoMessage &record)
{
    // Example: a mean of "30" knots over 120 counted seconds gives 30 × 120 / 3600 = 1 nautical
    // mile.
    const double distance = record.distance.toDouble() * record.totalSpeedNum / 3600;
    return {record.maxSpeed, std::isfinite(distance) ? distance : 0, record.aevSpeed};
}

DialGeometry dialGeometry(const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    const int side = std::min(w, h);
    DialGeometry g;
    g.radius = side / 2 - int(side * 0.14583333333333334);
    g.cx = w / 2;
    g.cy = int((h + (1 - std::cos(0.9817477042468103)) * (side / 2)) * 0.5 + int(side / 12));
    // The face stops side/12 inside the tick ring. markerSize is a diameter a little wider than
    // the ring.
    g.faceRadius = g.radius - int(side / 12);
    g.markerSize = (int(side * 0.020833333333333332) + g.radius) * 2;
    return g;
}

QVector<DialTick> dialTicks(const DialGeometry &geometry)
{
    QVector<DialTick> ticks;
    const double r = geometry.radius;
    // Indices 46 to 74 fall strictly inside the skipped band, so 51 of the 80 ticks remain: 0 to
    // 45 and 75 to 79. Every fifth tick is major, 8 px long instead of 5.
    for (int i = 0; i < 80; ++i) {
        const double degrees = i * 360.0 / 80;
        if (degrees > 202.5 && degrees < 337.5)
            continue;
        const double angle = qDegreesToRadians(degrees);
        const bool major = i % 5 == 0;
        const double inner = r - (major ? 8 : 5);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        DialTick tick;
        tick.index = i;
        tick.major = major;
        // Sine is subtracted because screen y grows downward, so angles run counter-clockwise on
        // screen.
        tick.line = QLineF(geometry.cx + inner * c, geometry.cy - inner * s, geometry.cx + r * c,
                           geometry.cy - r * s);
        tick.outer = QPoint(int(r * c + geometry.cx), int(geometry.cy - r * s));
        ticks.append(tick);
    }
    return ticks;
}

namespace {
struct LabelEntry
{
    int index;
    const char *text;
    int dx;
    int dy;
};
// Offsets keep each label outside the ring whatever side of it it is on.
constexpr LabelEntry labelTable[] = {
    {0, "180", 10, 5},    {5, "160", 10, 0},    {10, "140", 5, -8},   {15, "120", 0, -12},
    {20, "100", -8, -13}, {25, "80", -13, -12}, {30, "60", -20, -10}, {35, "40", -25, 0},
    {40, "20", -25, 5},   {45, "0", -20, 10},   {75, "200", 10, 13},
};

const LabelEntry *findLabel(int index)
{
    const auto it = std::find_if(std::begin(labelTable), std::end(labelTable),
                                 [index](const LabelEntry &e) { return e.index == index; });
    // An index missing from the table gives nullptr, which the callers turn into an empty label or
    // an unchanged point.
    return it == std::end(labelTable) ? nullptr : it;
}
} // namespace

QString dialLabel(int index)
{
    const LabelEntry *entry = findLabel(index);
    return entry ? QString::fromLatin1(entry->text) : QString();
}

QPoint dialLabelPoint(int index, const QPoint &outer)
{
    const LabelEntry *entry = findLabel(index);
    return entry ? outer + QPoint(entry->dx, entry->dy) : outer;
}

CompassGeometry compassGeometry(const QSize &size, const QSize &minimumSize)
{
    const QSize minimum
        = minimumSize.width() >= 20 && minimumSize.height() > 0 ? minimumSize : QSize(240, 240);
    const int pw = size.width();
    const int ph = size.height();
    const int side = std::min(pw, ph);
    // The rose is 170 px at the minimum height and scales with the shorter side. Example: minimum
    // 240, side 480 gives 340.
    const int a = int(170.0 / minimum.height() * side);
    CompassGeometry g;
    g.rose = QRect(pw - a - 30, ph - a - 10, a, a);
    // The fallback keeps minimum.width() at 20 or more, so the divisor is at least 1. Example:
    // side 480, width 240 gives 40, clamped to 20..1000.
    g.arrowSize = std::clamp(side / (minimum.width() / 20), 20, 1000);
    return g;
}

} // namespace GaugeMath
