/*
 * Owns a row widget that holds the TimelineStrip, inserted into the player's layout under the
 * slider, and feeds both the strip and the slider from one recording. setRecord, setSpeedUnit and
 * a change of the event threshold all go through rebuild. rebuild derives the series once and
 * hands its events to the slider as tick marks. eventFilter on the slider and on the row keeps the
 * strip's side margins matched to the slider's span. The strip's press, move and release are
 * forwarded unchanged as this object's signals.
 */
#include "TimelineController.h"

#include "AppManager.h"
#include "GSensorEvents.h"
#include "TimelineStrip.h"
#include "VideoSlider.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

TimelineController::TimelineController(QBoxLayout *layout, int index, VideoSlider *slider,
                                       QObject *parent)
    : QObject(parent)
    , m_slider(slider)
    , m_row(new QWidget)
    , m_strip(new TimelineStrip(m_row))
    , m_speedUnit(AppManager::instance()->speedUnitType())
{
    m_strip->setObjectName(QStringLiteral("timelineStrip"));
    m_strip->setFixedHeight(stripHeight);
    // The strip lines up with the slider, whose row also holds the time
    // labels and buttons: its own row keeps margins that follow the slider.
    auto *rowLayout = new QHBoxLayout(m_row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(m_strip);
    layout->insertWidget(index, m_row);
    // The host grows by the strip's height, so that adding the row does not squeeze the widgets
    // already in the layout.
    if (QWidget *host = layout->parentWidget())
        host->setMinimumHeight(host->minimumHeight() + stripHeight);
    // Both widgets are watched: a move or resize of either one, or the row being shown, changes
    // the margins that align computes.
    slider->installEventFilter(this);
    m_row->installEventFilter(this);
    connect(m_strip, &TimelineStrip::pressed, this, &TimelineController::pressed);
    connect(m_strip, &TimelineStrip::moved, this, &TimelineController::moved);
    connect(m_strip, &TimelineStrip::released, this, &TimelineController::released);
    // A new threshold changes the events at once.
    connect(AppManager::instance(), &AppManager::eventThresholdChanged, this,
            &TimelineController::rebuild);
}

void TimelineController::setRecord(const VideoMessage *record, qint64 durationMs)
{
    // The record is copied, so it does not depend on the caller's object. A null record clears it
    // and zeroes the duration, so rebuild yields an empty series.
    m_record = record ? *record : VideoMessage();
    m_durationMs = record ? durationMs : 0;
    rebuild();
}

void TimelineController::clear()
{
    setRecord(nullptr, 0);
}

void TimelineController::setPosition(qint64 ms)
{
    m_strip->setPosition(ms);
}

void TimelineController::setSpeedUnit(int unit)
{
    m_speedUnit = unit;
    rebuild();
}

qint64 TimelineController::eventJumpTarget(qint64 positionMs, bool forward) const
{
    // nextEventSecond returns a negative second when there is no event in that direction.
    // Otherwise the jump lands 3 s before the event, floored at 0: an event at second 10 gives
    // 7000 ms, and one at second 2 gives 0.
    const int second
        = GSensorEvents::nextEventSecond(m_strip->series().events, positionMs / 1000.0, forward);
    return second < 0 ? -1 : std::max(0, second - 3) * 1000LL;
}

void TimelineController::rebuild()
{
    const double threshold = AppManager::instance()->eventThreshold();
    const TimelineSeries series
        = TimelineSeries::fromRecord(m_record, m_durationMs, m_speedUnit, threshold);
    m_strip->setSeries(series);
    QVector<int> marks;
    for (const TrackEvent &event : series.events)
        marks.append(event.second * 1000 + 500);
    m_slider->setMarks(marks);
}

bool TimelineController::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move
        || (object == m_row && event->type() == QEvent::Show))
        align();
    return QObject::eventFilter(object, event);
}

void TimelineController::align()
{
    QWidget *window = m_row->window();
    // Hidden widgets have no position worth using; the row's Show event calls align again once it
    // appears.
    if (!m_slider->isVisible() || !m_row->isVisible())
        return;
    // Both offsets are taken in window coordinates because the slider and the row have different
    // parents. With the slider at x=120, the row at x=20 and a 500 px slider in a 700 px row, left
    // is 100 and right is 100.
    const int left
        = m_slider->mapTo(window, QPoint(0, 0)).x() - m_row->mapTo(window, QPoint(0, 0)).x();
    const int right = m_row->width() - left - m_slider->width();
    // Negative offsets are clamped to 0, and the margins are set only when they differ, so
    // repeated events do not cause a relayout each time.
    const QMargins margins(std::max(0, left), 0, std::max(0, right), 0);
    if (m_row->layout()->contentsMargins() != margins)
        m_row->layout()->setContentsMargins(margins);
}
