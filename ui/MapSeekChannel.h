#pragma once

#include <QObject>

#include <functional>

class VideoMessage;

// The object the map pages reach over the web channel, as "player": a
// click on the drawn track arrives here as the clicked track point, in the
// form the page was sent, and leaves as a seek to that fix's second.
class MapSeekChannel : public QObject
{
    Q_OBJECT
public:
    // record gives the playing recording's record (null: none).
    MapSeekChannel(int mapType, std::function<const VideoMessage *()> record,
                   QObject *parent = nullptr);

public slots:
    // Called from the page; lat and lng in the page's datum.
    void seekToPosition(double lat, double lng);

signals:
    void seekRequested(qint64 ms);

private:
    int m_mapType;
    std::function<const VideoMessage *()> m_record;
};
