/*
 * Finds the second whose fix, converted into the map page's datum, lies closest to a clicked
 * position. It scans only the keys 0 to duration - 1 and skips missing, invalid and zero fixes; on
 * a tie the earlier second wins.
 */
#include "NearestFix.h"

#include "DecimalNumber.h"
#include "MapConversion.h"
#include "VideoMessage.h"

#include <cmath>
#include <limits>

int NearestFix::second(const VideoMessage &record, int mapType, double lat, double lng)
{
    if (!std::isfinite(lat) || !std::isfinite(lng))
        return -1;
    // The seconds the track script draws: keys 0 to duration - 1.
    bool ok = false;
    const int seconds = record.duration.toInt(&ok);
    if (!ok)
        return -1;
    // Longitude differences are scaled by cos(lat) so both axes weigh about the same ground
    // distance: at latitude 60, 0.002° of longitude counts like 0.001° of latitude. Squared
    // distances are enough to compare.
    const double stretch = std::cos(lat * M_PI / 180);
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int s = 0; s < seconds; ++s) {
        const auto it = record.gpsItems.constFind(QString::number(s));
        if (it == record.gpsItems.cend() || !it->status || it->isZeroPosition())
            continue;
        const QPair<double, double> p
            = convertForMap(mapType, it->latitude, it->longitude, record.isChina);
        const double dLat = p.first - lat;
        const double dLng = (p.second - lng) * stretch;
        const double distance = dLat * dLat + dLng * dLng;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = s;
        }
    }
    return best;
}
