/*
 * Shows the full-screen transport bar when the mouse moves near the bottom of the area. A
 * single-shot timer, restarted on every movement, hides it again. Mouse moves reach it through the
 * event filters that watch() installs.
 */
#include "FullScreenBar.h"

#include <QMouseEvent>
#include <QWidget>

FullScreenBar::FullScreenBar(QWidget *bar, QWidget *area, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_area(area)
{
    m_hide.setSingleShot(true);
    m_hide.setInterval(kHideAfterMs);
    // A timeout while the mouse is on the bar restarts the timer, and the bar is hidden only while
    // the controller is active.
    connect(&m_hide, &QTimer::timeout, this, [this] {
        // Its buttons do not report movements; a mouse resting on the bar keeps it.
        if (m_bar->underMouse())
            m_hide.start();
        else if (m_active)
            m_bar->hide();
    });
}

void FullScreenBar::setActive(bool active)
{
    m_active = active;
    if (!active)
        m_hide.stop();
}

void FullScreenBar::watch(QWidget *widget)
{
    // Mouse tracking makes the widget report moves with no button held, which the filter relies
    // on.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool FullScreenBar::nearBottom(int y, int height, int barHeight)
{
    // With an area 600 high and a bar 50 high, y from 550 to 600 counts, and y 549 does not.
    return y >= height - barHeight && y <= height;
}

void FullScreenBar::mouseMovedTo(const QPoint &globalPosition)
{
    const QPoint inArea = m_area->mapFromGlobal(globalPosition);
    if (!m_bar->isVisible() && nearBottom(inArea.y(), m_area->height(), m_bar->height())) {
        m_bar->show();
        m_bar->raise();
    }
    // Every movement keeps a shown bar up for another three seconds.
    if (m_bar->isVisible())
        m_hide.start();
}

bool FullScreenBar::eventFilter(QObject *watched, QEvent *event)
{
    if (m_active && event->type() == QEvent::MouseMove)
        mouseMovedTo(static_cast<QMouseEvent *>(event)->globalPos());
    return QObject::eventFilter(watched, event);
}
