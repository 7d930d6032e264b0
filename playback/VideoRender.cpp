/*
 * Shows the pictures of the PlayObject channels attached to it, by one of two paths fixed at
 * construction. On the GL path a GLVideoSurface child takes frames from updateTexture2D, and
 * onPictureDrawn reopens a one-picture gate. On the raster path a PictureConverter is shared with
 * the channels, which convert on libvlc's video thread; paintEvent draws its front image and fills
 * the rest black. initTexture() prepares a media's size and closeTexture2D() ends it. Between the
 * two, incoming pictures are counted offered, taken and shown, and every repaint goes through the
 * RepaintPacer singleton.
 */
#include "VideoRender.h"

#include "GLVideoSurface.h"
#include "PictureConverter.h"
#include "PlayObject.h"
#include "ProcessVideoPath.h"
#include "RepaintPacer.h"
#include "VideoViewport.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

VideoRender::VideoRender(QWidget *parent)
    : VideoRender(parent, ProcessVideoPath::current())
{
}

VideoRender::VideoRender(QWidget *parent, VideoPath path)
    : QWidget(parent)
    , m_path(path)
{
    // Queued signals carrying VideoDataPSL across threads need the type registered.
    qRegisterMetaType<VideoDataPSL>("VideoDataPSL");
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        m_devicePixelRatio = screen->devicePixelRatio();
    // The view watches its own mouse releases in eventFilter.
    installEventFilter(this);
    setAttribute(Qt::WA_MouseTracking);
    if (m_path == VideoPath::Gl) {
        m_surface = new GLVideoSurface(this);
        connect(m_surface, &GLVideoSurface::pictureDrawn, this, &VideoRender::onPictureDrawn);
    } else {
        // Every pixel is painted, bars included.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Shared because the channels keep the converter and call it from libvlc's video thread.
        m_converter = std::make_shared<PictureConverter>();
    }
}

VideoRender::~VideoRender()
{
    // Releases the textures and clears the converter before the children go.
    closeTexture2D();
    removeEventFilter(this);
    qDebug().noquote() << "VideoRender close";
}

void VideoRender::attach(PlayObject *channel)
{
    connect(channel, &PlayObject::initTexture, this, &VideoRender::initTexture);
    connect(channel, &PlayObject::cleanLayer, this, &VideoRender::closeTexture2D);
    if (m_converter) {
        // The converter is handed over before pictureConverted is connected. On this path
        // updateTexture2D is not connected.
        channel->setPictureConverter(m_converter);
        connect(channel, &PlayObject::pictureConverted, this, &VideoRender::pictureConverted);
    } else {
        connect(channel, &PlayObject::updateTexture2D, this, &VideoRender::updateTexture2D);
    }
    // Both paths count skipped pictures.
    connect(channel, &PlayObject::pictureSkipped, this, &VideoRender::pictureSkipped);
}

QImage VideoRender::grabPicture()
{
    // The GL picture lives in the surface's framebuffer; the raster view renders itself.
    if (m_surface)
        return m_surface->grabFramebuffer();
    return grab().toImage();
}

void VideoRender::initTexture(int width, int height, float rate)
{
    Q_UNUSED(rate)
    qDebug().noquote() << "initTexture";
    // Resets the old media first; closeTexture2D clears m_prepared, set again below. Negative
    // sizes become 0, and height 0 gives aspect 0. Example: 1920x1080 expects 2073600 Y bytes at
    // aspect about 1.778.
    closeTexture2D();
    m_defaultWidth = qMax(0, width);
    m_defaultHeight = qMax(0, height);
    m_expectedFrameSize = m_defaultWidth * m_defaultHeight;
    m_aspect = m_defaultHeight > 0 ? float(m_defaultWidth) / float(m_defaultHeight) : 0.0f;
    m_prepared = true;
    initSmpTex();
    // Opens the gate so the first picture is taken.
    m_frameConsumed = true;
    updateTarget();
}

void VideoRender::initSmpTex()
{
    if (m_surface) {
        m_surface->setPlacement(m_aspect, m_zoom, m_devicePixelRatio);
        m_surface->prepareTextures(m_defaultWidth, m_defaultHeight);
    }
}

bool VideoRender::frameFits(const VideoDataPSL &frame) const
{
    // 1920x1080 gives 960 * 540 = 518400 chroma bytes; an odd 1921 still gives 960. The Y plane
    // must match exactly, the chroma planes at least.
    const int chromaSize = (m_defaultWidth / 2) * (m_defaultHeight / 2);
    return !frame.planes[0].isEmpty() && frame.planes[0].size() == m_expectedFrameSize
        && frame.planes[1].size() >= chromaSize && frame.planes[2].size() >= chromaSize;
}

// The size libvlc negotiated wins over the one the view was prepared with
// (a probe that found none, a record of another size).
void VideoRender::followPictureSize(int width, int height)
{
    // Before initTexture, on invalid sizes or when nothing changed, the view stays as it is.
    if (!m_prepared || width <= 0 || height <= 0
        || (width == m_defaultWidth && height == m_defaultHeight))
        return;
    qDebug().noquote() << "VideoRender: picture size changed to" << width << "x" << height;
    m_defaultWidth = width;
    m_defaultHeight = height;
    m_expectedFrameSize = width * height;
    m_aspect = float(width) / float(height);
    initSmpTex();
}

void VideoRender::updateTexture2D(VideoDataPSL frame)
{
    ++m_statistics.offered;
    // A frame's size is trusted only when its Y plane holds exactly width * height bytes.
    if (frame.planes[0].size() == frame.width * frame.height)
        followPictureSize(frame.width, frame.height);
    // A picture that does not fit still requests a repaint, so the pacing keeps the channel's
    // cadence.
    if (!m_prepared || !frameFits(frame)) {
        requestRepaint();
        return;
    }
    if (m_converter) {
        PictureConverter::Picture picture;
        // The pointers point into frame's buffers and stay valid while frame lives in this call.
        for (int plane = 0; plane < 3; ++plane)
            picture.planes[plane]
                = reinterpret_cast<const uchar *>(frame.planes[plane].constData());
        picture.width = m_defaultWidth;
        picture.height = m_defaultHeight;
        picture.fullRange = frame.fullRange;
        picture.matrix = frame.matrix;
        if (m_converter->convert(picture))
            ++m_statistics.taken;
    } else if (m_frameConsumed) {
        m_frameConsumed = false;
        m_frameFresh = true;
        frame.width = m_defaultWidth;
        frame.height = m_defaultHeight;
        m_surface->setPicture(frame);
        ++m_statistics.taken;
    }
    requestRepaint();
}

void VideoRender::pictureConverted(int width, int height)
{
    ++m_statistics.offered;
    // Before initTexture the picture is dropped with no repaint.
    if (!m_prepared)
        return;
    followPictureSize(width, height);
    ++m_statistics.taken;
    requestRepaint();
}

void VideoRender::pictureSkipped()
{
    ++m_statistics.offered;
    // The picture still waiting is repainted on the channel's cadence: the
    // pacing measures frame intervals from these requests, and skipped
    // pictures left out would stretch them and the waits with them.
    if (m_prepared)
        requestRepaint();
}

void VideoRender::requestRepaint()
{
    // The pacer is given the widget that paints: the surface on the GL path, this view on the
    // raster path.
    RepaintPacer::instance()->request(m_surface ? static_cast<QWidget *>(m_surface) : this);
}

void VideoRender::onPictureDrawn()
{
    m_frameConsumed = true;
    // Only a new picture counts as shown, not a redraw of the same one after a resize.
    if (m_frameFresh) {
        m_frameFresh = false;
        ++m_statistics.shown;
    }
}

void VideoRender::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (!m_converter)
        return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    QRect drawn;
    bool fresh = false;
    if (m_prepared) {
        // The converter's target is in device pixels and is divided by the ratio: at ratio 2,
        // 1920x1080 becomes 960x540 logical. fresh is set when the front image is new.
        m_converter->paintFront(
            [&](const QImage &image, const QRect &target) {
                const QRectF logical(target.x() / ratio, target.y() / ratio, target.width() / ratio,
                                     target.height() / ratio);
                painter.drawImage(logical, image, QRectF(image.rect()));
                drawn = logical.toAlignedRect();
            },
            &fresh);
    }
    if (fresh)
        ++m_statistics.shown;
    // When not prepared, drawn stays empty and the whole view is filled black.
    const QRegion bars = QRegion(rect()).subtracted(QRegion(drawn));
    for (const QRect &bar : bars)
        painter.fillRect(bar, Qt::black);
}

void VideoRender::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The surface covers the whole view.
    if (m_surface)
        m_surface->setGeometry(rect());
    updateTarget();
}

void VideoRender::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTarget();
}

void VideoRender::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A view nobody sees converts nothing.
    if (m_converter)
        m_converter->setTarget(QSize(), devicePixelRatioF(), m_zoom);
}

void VideoRender::updateTarget()
{
    if (m_surface) {
        m_surface->setPlacement(m_aspect, m_zoom, m_devicePixelRatio);
        return;
    }
    // A hidden or unprepared view gets an empty target.
    const bool shown = m_prepared && isVisible();
    m_converter->setTarget(shown ? size() : QSize(), devicePixelRatioF(), m_zoom);
}

void VideoRender::closeTexture2D()
{
    // Until the next initTexture, updateTexture2D and pictureConverted drop what comes.
    m_prepared = false;
    if (m_surface)
        m_surface->releaseTextures();
    if (m_converter) {
        m_converter->setTarget(QSize(), devicePixelRatioF(), m_zoom);
        m_converter->clear();
    }
}

void VideoRender::closeSmpTex()
{
    closeTexture2D();
    // Repaints so the cleared view shows at once.
    update();
    if (m_surface)
        m_surface->update();
}

void VideoRender::setZoom(double zoom)
{
    // Zoom 0.0 is what closeZoomAction and setScaleFactorZero set.
    m_zoom = zoom;
    updateTarget();
    // Repaint now so a paused picture shows the new zoom too.
    update();
    if (m_surface)
        m_surface->update();
}

void VideoRender::closeZoomAction()
{
    setZoom(0.0);
}

void VideoRender::setScaleFactorZero()
{
    setZoom(0.0);
}

void VideoRender::zoomOut(int level)
{
    setZoom(zoomForLevel(level));
    qDebug().noquote() << "缩小级别::" << m_zoom;
}

void VideoRender::zoomIn(int level)
{
    setZoom(zoomForLevel(level));
    qDebug().noquote() << "放大级别::" << m_zoom;
}

bool VideoRender::eventFilter(QObject *watched, QEvent *event)
{
    // Only this view's mouse releases are handled; all other events go on.
    if (watched != this || event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    if (m_controlView) {
        qDebug().noquote() << "点击了鼠标主窗口";
        QWidget *window = QApplication::activeWindow();
        // The control view is toggled only while the active window is full screen.
        if (window && window->isFullScreen())
            m_controlView->setVisible(m_controlView->isHidden());
    } else {
        qDebug().noquote() << "点击了鼠标相应前后路切换";
        // "widget2" gives 2; a name without a number gives 0, since toInt answers 0 on failure.
        emit playViewShowChange(this, objectName().remove(QStringLiteral("widget")).toInt());
    }
    // The release is consumed and goes no further.
    return true;
}
