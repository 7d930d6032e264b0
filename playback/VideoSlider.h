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
    // A clip's in and out points (-1: not set), drawn as brackets with the
    // span between them shaded.
    void setClipPoints(int in, int out);

signals:
    void pslsliderPressed();
    void pslsliderReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int xOf(int value) const;

    QVector<int> m_marks;
    int m_in = -1;
    int m_out = -1;
};
