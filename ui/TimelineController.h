#pragma once

#include "VideoMessage.h"

#include <QObject>

class QBoxLayout;
class QWidget;
class TimelineStrip;
class VideoSlider;

// Puts the timeline strip under the seek slider and keeps it, and the
// slider's event ticks, in step with the playing recording. Knows the
// recording's G-sensor events for the next/previous event keys.
class TimelineController : public QObject
{
    Q_OBJECT
public:
    static constexpr int stripHeight = 28;

    // The strip is inserted into layout at index, aligned with slider.
    TimelineController(QBoxLayout *layout, int index, VideoSlider *slider,
                       QObject *parent = nullptr);

    // The recording's record (null: none, or no fixes) and its duration.
    void setRecord(const VideoMessage *record, qint64 durationMs);
    void clear();
    void setPosition(qint64 ms);
    void setSpeedUnit(int unit);
    // Where the next or previous event's jump lands, in ms; -1 when none.
    qint64 eventJumpTarget(qint64 positionMs, bool forward) const;
    TimelineStrip *strip() const { return m_strip; }

signals:
    void pressed(qint64 ms);
    void moved(qint64 ms);
    void released(qint64 ms);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void rebuild();
    void align();

    VideoSlider *m_slider;
    QWidget *m_row;
    TimelineStrip *m_strip;
    VideoMessage m_record;
    qint64 m_durationMs = 0;
    int m_speedUnit = 0;
};
