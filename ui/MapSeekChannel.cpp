/*
 * Turns a click on the map track into a seek. It finds the second of the nearest fix in the
 * current record and emits it in milliseconds.
 */
#include "MapSeekChannel.h"

#include "NearestFix.h"
#include "VideoMessage.h"

#include <QDebug>

MapSeekChannel::MapSeekChannel(int mapType, std::function<const VideoMessage *()> record,
                               QObject *parent)
    : QObject(parent)
    , m_mapType(mapType)
    , m_record(std::move(record))
{
}

void MapSeekChannel::seekToPosition(double lat, double lng)
{
    const VideoMessage *record = m_record();
    if (!record)
        return;
    const int second = NearestFix::second(*record, m_mapType, lat, lng);
    qDebug().noquote() << "map click seeks to second:" << second;
    // A negative second emits no seek.
    if (second >= 0)
        emit seekRequested(second * 1000LL);
}
