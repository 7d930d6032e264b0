/*
 * A seek slider that jumps to the clicked value on press, re-emits press and release as its own
 * signals, and paints event marks and a clip span over the groove. A press first sets the value
 * from the click position, then passes QSlider a press event rebuilt by pressOnHandle from the
 * current style option. Painting maps values to x with xOf, the same linear scale used for clicks,
 * so marks line up with where a click would seek.
 */
#include "VideoSlider.h"

#include "SliderHandlePress.h"
#include "SliderMath.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <utility>

VideoSlider::VideoSlider(QWidget *parent)
    : QSlider(parent)
{
}

void VideoSlider::mousePressEvent(QMouseEvent *event)
{
    const int value
        = SliderMath::horizontalClickValue(minimum(), maximum(), event->pos().x(), width());
    qDebug().noquote() << "点击Slider滑动到:" << value << "   最大:" << maximum();
    // The value is set before pslsliderPressed is emitted, so listeners already read the clicked
    // value.
    setValue(value);
    emit pslsliderPressed();
    QStyleOptionSlider option;
    initStyleOption(&option);
    // QSlider gets the event pressOnHandle builds, not the raw one; the raw event then copies its
    // accepted state, which decides whether Qt passes the press on to the parent.
    QMouseEvent onHandle = pressOnHandle(*this, option, *event);
    QSlider::mousePressEvent(&onHandle);
    event->setAccepted(onHandle.isAccepted());
}

void VideoSlider::mouseReleaseEvent(QMouseEvent *event)
{
    emit pslsliderReleased();
    QSlider::mouseReleaseEvent(event);
}

void VideoSlider::setMarks(const QVector<int> &values)
{
    m_marks = values;
    update();
}

void VideoSlider::setClipPoints(int in, int out)
{
    m_in = in;
    m_out = out;
    update();
}

// This divides by maximum() - minimum(), so callers must ensure maximum() > minimum(); paintEvent
// checks this first. Example: range 0..100, width 200, value 25 gives x 50.
int VideoSlider::xOf(int value) const
{
    // Placed as a click there would land, so a mark and its time agree.
    return int(double(value - minimum()) * width() / (maximum() - minimum()));
}

void VideoSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    // Nothing is drawn for an empty range, or when there are no marks and neither clip point is
    // set.
    if (maximum() <= minimum() || (m_marks.isEmpty() && m_in < 0 && m_out < 0))
        return;
    QPainter painter(this);
    const int top = height() / 2 - 6;
    if (m_in >= 0 || m_out >= 0) {
        // An unset point falls back to the range end, so with only in = 30 set the shading runs
        // from 30 to maximum().
        const int left = xOf(m_in >= 0 ? m_in : minimum());
        const int right = xOf(m_out >= 0 ? m_out : maximum());
        const QColor clip(0xff, 0xc1, 0x07);
        painter.fillRect(QRect(left, top + 3, right - left, 6), QColor(0xff, 0xc1, 0x07, 90));
        // Brackets open towards the span.
        for (const auto &[value, inward] : {std::pair {m_in, 1}, std::pair {m_out, -1}}) {
            if (value < 0)
                continue;
            const int x = xOf(value);
            painter.fillRect(x - 1, top - 1, 2, 14, clip);
            // Each serif is 4 px wide and sits right of the in bar and left of the out bar.
            painter.fillRect(inward > 0 ? x : x - 4, top - 1, 4, 2, clip);
            painter.fillRect(inward > 0 ? x : x - 4, top + 11, 4, 2, clip);
        }
    }
    // Marks are painted after the clip, so they stay visible over the shading.
    for (int value : qAsConst(m_marks))
        painter.fillRect(xOf(value) - 1, top, 2, 12, QColor(0x00, 0xe5, 0xff));
}
