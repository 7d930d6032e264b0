#pragma once

#include "TimelineSeries.h"

#include <QPixmap>
#include <QWidget>

// The strip under the seek slider: speed (filled, red) and G-force (line,
// amber) over the recording, seconds without a fix hatched, event ticks, and
// the playback position as a line. The curves are drawn once into a pixmap
// per size and series, so a position report repaints two thin columns.
// A press or drag reports the time under the pointer, like the slider.
class TimelineStrip : public QWidget
{
    Q_OBJECT
public:
    explicit TimelineStrip(QWidget *parent = nullptr);

    void setSeries(const TimelineSeries &series);
    const TimelineSeries &series() const { return m_series; }
    void setPosition(qint64 ms);
    qint64 position() const { return m_position; }
    // The x of a time, and the time under an x, in widget coordinates; the
    // seek slider's mapping.
    int xForTime(qint64 ms) const;
    qint64 timeForX(int x) const;

signals:
    void pressed(qint64 ms);
    void moved(qint64 ms);
    void released(qint64 ms);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void retranslate();
    void drawCurves();

    TimelineSeries m_series;
    qint64 m_position = 0;
    QPixmap m_curves;
    bool m_dragging = false;
};
