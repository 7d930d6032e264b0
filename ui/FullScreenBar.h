#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// The transport bar in full screen: shown when the mouse moves near the
// bottom of the video area, hidden again after three seconds without a
// mouse movement. Watches the widgets the mouse moves over (the video area,
// its views and the bar); does nothing while inactive.
class FullScreenBar : public QObject
{
    Q_OBJECT
public:
    static constexpr int kHideAfterMs = 3000;

    FullScreenBar(QWidget *bar, QWidget *area, QObject *parent = nullptr);
    // Switched on when the window enters full screen, off when it leaves.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    void watch(QWidget *widget);

    // Whether a mouse at y (from the area's top) is near enough the bottom
    // of an area height high to bring up a bar barHeight high.
    static bool nearBottom(int y, int height, int barHeight);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mouseMovedTo(const QPoint &globalPosition);

    QWidget *m_bar;
    QWidget *m_area;
    QTimer m_hide;
    bool m_active = false;
};
