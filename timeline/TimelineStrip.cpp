/*
 * Paints a recording's TimelineSeries as a strip: hatching over seconds without speed, a filled
 * speed area, a G-force line with a dotted threshold, and event ticks. All of these are drawn once
 * into a pixmap cached at device resolution. paintEvent copies the damaged part of that cache and
 * draws the playback line over it, so setPosition only invalidates three-pixel columns. setSeries
 * and resizes drop the cache, and the next paint rebuilds it. Mouse press, drag and release are
 * mapped to times with the same proportional mapping and emitted as signals.
 */
#include "TimelineStrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor speedLine(0xf9, 0x37, 0x37);
const QColor gLine(0xff, 0xc1, 0x07);
const QColor eventTick(0x00, 0xe5, 0xff);

// Calls draw(left, right, peak) once per pixel column that the run's seconds
// cover, with the largest value among them: an hour in a few hundred pixels
// costs a few hundred path elements, not thousands, and no peak is lost.
template<typename X, typename Draw>
void forEachColumn(const QPair<int, int> &run, const QVector<double> &values, const X &x,
                   const Draw &draw)
{
    // Example: at 0.25 px per second, seconds 0 to 3 fall at x 0, 0.25, 0.5 and 0.75, all in
    // column 0. They become one segment from 0 to x(4) = 1.0 at their largest value.
    int s = run.first;
    while (s < run.second) {
        const double left = x(s);
        const int column = int(left);
        double peak = values.at(s);
        int next = s + 1;
        // Only seconds inside the run are merged, so a segment never reaches across a gap.
        while (next < run.second && int(x(next)) == column)
            peak = std::max(peak, values.at(next++));
        draw(left, x(next), peak);
        s = next;
    }
}

} // namespace

TimelineStrip::TimelineStrip(QWidget *parent)
    : QWidget(parent)
{
    // Each paint covers its whole rectangle with the opaque cached pixmap, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumHeight(28);
    setCursor(Qt::PointingHandCursor);
    // Sets the accessible name and tooltip at construction; changeEvent sets them again when the
    // language changes.
    retranslate();
}

void TimelineStrip::retranslate()
{
    setAccessibleName(tr("Speed and G-force over the recording"));
    setToolTip(accessibleName());
}

void TimelineStrip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TimelineStrip::setSeries(const TimelineSeries &series)
{
    m_series = series;
    // An empty pixmap makes the next paintEvent redraw the curves for the new series.
    m_curves = QPixmap();
    update();
}

void TimelineStrip::setPosition(qint64 ms)
{
    // When the old and new positions map to the same pixel, nothing visible changes and no repaint
    // is requested.
    const int before = xForTime(m_position);
    m_position = ms;
    const int after = xForTime(m_position);
    if (before == after)
        return;
    // Repaints x-1 to x+1 around each 1 px line, restoring the curves under the old line and
    // exposing the new one.
    update(before - 1, 0, 3, height());
    update(after - 1, 0, 3, height());
}

int TimelineStrip::xForTime(qint64 ms) const
{
    if (m_series.durationMs <= 0 || width() <= 0)
        return 0;
    const qint64 clamped = std::clamp<qint64>(ms, 0, m_series.durationMs);
    // The result is kept at width()-1 at most, because the end time would otherwise map one pixel
    // past the right edge. Example: width 400 and 60000 ms map 30000 ms to 200.
    return std::min(width() - 1, int(double(clamped) * width() / double(m_series.durationMs)));
}

qint64 TimelineStrip::timeForX(int x) const
{
    if (m_series.durationMs <= 0 || width() <= 0)
        return 0;
    // A drag past the right edge gives the full duration, and a drag past the left edge gives 0.
    const int clamped = std::clamp(x, 0, width());
    return qint64(double(clamped) * double(m_series.durationMs) / double(width()));
}

void TimelineStrip::resizeEvent(QResizeEvent *event)
{
    // paintEvent also compares sizes, but dropping the cache here frees the old pixmap at once.
    m_curves = QPixmap();
    QWidget::resizeEvent(event);
}

void TimelineStrip::drawCurves()
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels, with its ratio set so that drawing uses widget
    // coordinates and stays sharp on high-DPI screens.
    m_curves = QPixmap(size() * ratio);
    m_curves.setDevicePixelRatio(ratio);
    m_curves.fill(QColor(0x1b, 0x1c, 0x1f));
    // An empty series leaves only the background colour.
    if (m_series.isEmpty())
        return;
    QPainter p(&m_curves);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    // Two pixels are reserved for the stroke margin: a zero value sits at y = h+1 and a full-scale
    // value at y = 1.
    const double h = height() - 2;
    // The slider's own mapping (a click at x is x / width of the duration),
    // so the strip and the slider above it agree to the pixel.
    const double perSecond = w * 1000.0 / double(m_series.durationMs);
    const auto x = [&](double second) {
        return second * perSecond;
    };

    // Seconds without a fix: hatched, so a gap never reads as standing still.
    int last = 0;
    const auto speedRuns = TimelineSeries::runs(m_series.speed);
    QBrush hatch(QColor(255, 255, 255, 40), Qt::BDiagPattern);
    // The pass at i == size hatches the tail after the last run. Example: runs [2,5) and [8,10)
    // over 12 seconds hatch 0–2, 5–8 and 10–12.
    for (int i = 0; i <= speedRuns.size(); ++i) {
        const int begin = i < speedRuns.size() ? speedRuns.at(i).first : m_series.speed.size();
        if (begin > last)
            p.fillRect(QRectF(x(last), 0, x(begin) - x(last), height()), hatch);
        if (i < speedRuns.size())
            last = speedRuns.at(i).second;
    }

    const double speedTop = m_series.speedTop();
    QColor fill = speedLine;
    fill.setAlpha(90);
    for (const auto &run : speedRuns) {
        // The path starts and ends on the baseline so that the fill closes under the steps. Each
        // column adds a flat step at its peak.
        QPainterPath path(QPointF(x(run.first), h + 1));
        forEachColumn(run, m_series.speed, x, [&](double left, double right, double value) {
            const double y = 1 + h - h * std::min(1.0, value / speedTop);
            path.lineTo(left, y);
            path.lineTo(right, y);
        });
        path.lineTo(x(run.second), h + 1);
        p.fillPath(path, fill);
        p.strokePath(path, QPen(speedLine, 1.2));
    }

    const double gTop = m_series.gTop();
    // gTop already includes the threshold, so this line never rises above the top of the strip.
    const double thresholdY = 1 + h - h * m_series.thresholdG / gTop;
    p.setPen(QPen(QColor(255, 193, 7, 90), 1, Qt::DotLine));
    p.drawLine(QPointF(0, thresholdY), QPointF(w, thresholdY));
    p.setPen(QPen(gLine, 1.2));
    for (const auto &run : TimelineSeries::runs(m_series.gforce)) {
        QPainterPath path;
        forEachColumn(run, m_series.gforce, x, [&](double left, double right, double value) {
            // G-force is drawn as a polyline through the column midpoints rather than as steps;
            // the first column moves the path to its starting point.
            const QPointF point((left + right) / 2, 1 + h - h * std::min(1.0, value / gTop));
            if (path.elementCount() == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        });
        p.drawPath(path);
    }

    // Antialiasing is turned off so each tick covers three whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const TrackEvent &event : m_series.events) {
        // Adding 0.5 puts the tick in the middle of its second.
        const int ex = int(std::lround(x(event.second + 0.5)));
        p.fillRect(QRect(ex - 1, 0, 3, height()), eventTick);
    }
}

void TimelineStrip::paintEvent(QPaintEvent *event)
{
    // The cache is rebuilt when it was dropped or when its device size no longer matches, such as
    // after a change of device pixel ratio.
    if (m_curves.isNull() || m_curves.size() != size() * devicePixelRatioF())
        drawCurves();
    QPainter p(this);
    const QRect r = event->rect();
    // The source rectangle is scaled into device pixels so that only the damaged area is copied.
    p.drawPixmap(
        r, m_curves,
        QRectF(r.topLeft() * m_curves.devicePixelRatio(), r.size() * m_curves.devicePixelRatio()));
    if (!m_series.isEmpty())
        p.fillRect(QRect(xForTime(m_position), 0, 1, height()), Qt::white);
}

void TimelineStrip::mousePressEvent(QMouseEvent *event)
{
    // Other buttons and empty series go to QWidget. m_dragging stays false, so later moves are
    // ignored.
    if (event->button() != Qt::LeftButton || m_series.isEmpty())
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    emit pressed(timeForX(event->pos().x()));
}

void TimelineStrip::mouseMoveEvent(QMouseEvent *event)
{
    // moved is emitted only between a handled press and its release.
    if (m_dragging)
        emit moved(timeForX(event->pos().x()));
}

void TimelineStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    emit released(timeForX(event->pos().x()));
}
