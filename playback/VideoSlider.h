#pragma once

#include <QSlider>
#include <QVector>

// The seek slider: a press jumps straight to the clicked position.
class VideoSlider : public QSlider
{
    Q_OBJECT
public:
    explicit VideoSlider(QWidget *parent = nullptr);

    // Values drawn as small ticks over the groove (the recording's events).
    void setMarks(const QVector<int> &values);

signals:
    void pslsliderPressed();
    void pslsliderReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<int> m_marks;
};
