/*
 * Searches back from second to at most kHoldSeconds earlier, never below second 0, for the first
 * valid, non-zero GPS fix.
 */
#include "HeldFix.h"

#include "VideoMessage.h"

const GPSModel *heldFix(const VideoMessage &record, int second)
{
    for (int back = 0; back <= kHoldSeconds && second - back >= 0; ++back) {
        const auto found = record.gpsItems.constFind(QString::number(second - back));
        if (found != record.gpsItems.constEnd() && found->status && !found->isZeroPosition())
            return &found.value();
    }
    return nullptr;
}
