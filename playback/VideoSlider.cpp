#include "VideoSlider.h"

#include "SliderHandlePress.h"
#include "SliderMath.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

VideoSlider::VideoSlider(QWidget *parent)
    : QSlider(parent)
{
}

void VideoSlider::mousePressEvent(QMouseEvent *event)
{
    const int value
        = SliderMath::horizontalClickValue(minimum(), maximum(), event->pos().x(), width());
    qDebug().noquote() << "点击Slider滑动到:" << value << "   最大:" << maximum();
    setValue(value);
    emit pslsliderPressed();
    QStyleOptionSlider option;
    initStyleOption(&option);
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

void VideoSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    if (m_marks.isEmpty() || maximum() <= minimum())
        return;
    // Placed as a click there would land, so a tick and its time agree.
    QPainter painter(this);
    const int span = maximum() - minimum();
    const int top = height() / 2 - 6;
    for (int value : qAsConst(m_marks)) {
        const int x = int(double(value - minimum()) * width() / span);
        painter.fillRect(x - 1, top, 2, 12, QColor(0x00, 0xe5, 0xff));
    }
}
