/*
 * Holds one copy of the playing recording's media record and turns it into scripts for the map
 * page, plus updates of the speed gauge and the compass. prepare fills the record from the store
 * or by extracting it from the file, switches the stacked pages, and then calls drawTrack. follow
 * runs once per position report and works from the same record, the last heading shown and the
 * last second marked. clearRecord drops the record, after which drawTrack sends an empty script
 * and follow does nothing.
 */
#include "MapBridge.h"

#include "DecimalNumber.h"
#include "GPSTool.h"
#include "HDStackedImageView.h"
#include "HeldFix.h"
#include "RecordStore.h"
#include "SpeedDial.h"
#include "ZCChinaLocation.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStackedWidget>

#include <cmath>

MapBridge::MapBridge(int mapType, ScriptRunner runScript, SpeedDial *speedView,
                     HDStackedImageView *compassView, QStackedWidget *pages)
    : m_mapType(mapType)
    , m_runScript(std::move(runScript))
    , m_speedView(speedView)
    , m_compassView(compassView)
    , m_pages(pages)
{
}

void MapBridge::keep(const VideoMessage &record)
{
    m_record = std::make_unique<VideoMessage>(record);
}

void MapBridge::translatePage()
{
    // A JSON array quotes the text safely for the script.
    const QByteArray quoted = QJsonDocument(QJsonArray {tr("Map tiles are unavailable")})
                                  .toJson(QJsonDocument::Compact);
    m_runScript(QStringLiteral("setNoticeText(%1[0]);").arg(QString::fromUtf8(quoted)));
}

void MapBridge::clearRecord()
{
    if (m_record)
        qDebug().noquote() << "删除老数据";
    m_record.reset();
}

void MapBridge::prepare(const QString &path)
{
    // Looked up by the full path: dash cams reuse names like FILE0001.MOV on
    // every card, and two such files must not share one track.
    RecordStore::instance().selectRecord(
        RecordStore::RecordTable, 0, {{QStringLiteral("path"), path}}, {},
        [this, &path](VideoMessage &stored, bool found) {
            clearRecord();
            if (found) {
                // A stored record without fixes is shown as page 0, the no-GPS page; page 1 is the
                // map.
                if (stored.gpsTotailNum <= 0) {
                    m_pages->setCurrentIndex(0);
                } else {
                    keep(stored);
                    m_pages->setCurrentIndex(1);
                }
                return;
            }
            // Not in the store: the file itself is read. The result is kept only if it has fixes,
            // and save() runs either way.
            GPSTool tool;
            tool.createVideoForGPSUrl(path);
            VideoMessage *extracted = tool.getMessageModel();
            if (extracted->gpsTotailNum > 0)
                keep(*extracted);
            m_pages->setCurrentIndex(extracted->gpsTotailNum > 0 ? 1 : 0);
            extracted->save();
        });
    // Runs after selectRecord returns and draws whatever record the callback kept by then.
    drawTrack();
}

void MapBridge::drawTrack()
{
    // Without fixes the page is sent an empty script in place of a track.
    if (!m_record || m_record->gpsTotailNum <= 0) {
        m_runScript(QString());
        qDebug().noquote() << "清空地图轨迹2";
        return;
    }
    bool isNumber = false;
    const double distance = m_record->distance.toDouble(&isNumber);
    // When distance is not a number the summary gets 0. Example: distance "2" with totalSpeedNum
    // 1800 gives 2 * 1800 / 3600 = 1.
    const double miles = isNumber ? distance * m_record->totalSpeedNum / 3600 : 0;
    m_speedView->setTrackSummary(m_record->maxSpeed, miles, m_record->aevSpeed);

    // An empty fix list yields a default-constructed fix, so first is always safe to read.
    const GPSModel first = m_record->gpsItems.isEmpty() ? GPSModel() : m_record->gpsItems.first();
    // A single fix is drawn as a marker, and more than one as the whole track.
    const QString script = m_record->gpsItems.size() == 1 ? first.markerScript(m_mapType)
                                                          : m_record->trackScript(m_mapType);
    if (!script.isEmpty()) {
        // The Google page also places its marker on the first fix.
        if (m_mapType == 0)
            m_runScript(first.markerScript(m_mapType));
        // For one fix its own coordinates are tested; for a track the record's isChina flag
        // decides.
        const bool shifted = m_record->gpsItems.size() == 1 ? inChina(first) : m_record->isChina;
        // The datum goes out before the script so the page reads the positions that follow in it.
        declareDatum(shifted);
        m_runScript(script);
    }
    qDebug().noquote() << "刷新地图轨迹,GPS个数:" << m_record->gpsTotailNum;
}

void MapBridge::follow(int second)
{
    if (!m_record)
        return;
    if (const GPSModel *held = heldFix(*m_record, second)) {
        // The compass is turned only when the heading moves more than 5 degrees from the last one
        // shown. From 90, a fix at 93 leaves it, and a fix at 96 turns it to 96.
        if (std::fabs(m_lastHeading - held->angle) > 5) {
            m_lastHeading = held->angle;
            m_compassView->setHeading(m_lastHeading);
        }
        m_speedView->setCurrentSpeed(held->speed);
    } else {
        // No usable fix for too long: no speed rather than a made-up zero.
        m_speedView->setCurrentSpeed(QString());
    }

    // Looked up by the second as text; a missing second gives a default fix, which the tests below
    // reject.
    const GPSModel fix = m_record->gpsItems.value(QString::number(second));

    // One marker per second value. m_lastMarkerSecond starts at 0, so a first report for second 0
    // draws none.
    if (second < 0 || second == m_lastMarkerSecond)
        return;
    m_lastMarkerSecond = second;
    const double latitude = fix.latitude.toDouble();
    const double longitude = fix.longitude.toDouble();
    // Requires a second within the duration, a set status, some coordinate text and a point other
    // than 0,0.
    if (second < m_record->duration.toDouble() && fix.status
        && (!fix.latitude.isEmpty() || !fix.longitude.isEmpty())
        && std::fabs(latitude) + std::fabs(longitude) > 0) {
        const QString script = fix.markerScript(m_mapType);
        if (!script.isEmpty()) {
            declareDatum(inChina(fix));
            m_runScript(script);
        }
    }
}

bool MapBridge::inChina(const GPSModel &fix)
{
    return chinaRegionTest(DecimalNumber::toDouble(fix.latitude),
                           DecimalNumber::toDouble(fix.longitude));
}

void MapBridge::declareDatum(bool shifted)
{
    // Only the Baidu page needs it; a page without the function ignores it.
    if (m_mapType != 1)
        return;
    // "bd09" when the positions were shifted, "wgs84" otherwise.
    m_runScript(QStringLiteral("typeof setPositionDatum === 'function' && setPositionDatum('%1');")
                    .arg(shifted ? QStringLiteral("bd09") : QStringLiteral("wgs84")));
}
