#include "PictureConverter.h"

#include "VideoViewport.h"

#include <QMutexLocker>

extern "C" {
#include <libswscale/swscale.h>
}

#include <cmath>

namespace {

int evenDown(int value)
{
    return value & ~1;
}

// The part of a picture that shows in visible, a part of viewport: whole
// chroma samples only (even origin and size), so the scaler never reads
// past the packed chroma rows, whose length is the truncated half width.
QRect sourceCrop(const QRect &viewport, const QRect &visible, const QSize &picture)
{
    const double sx = double(picture.width()) / viewport.width();
    const double sy = double(picture.height()) / viewport.height();
    const int left = evenDown(int(std::floor((visible.left() - viewport.left()) * sx)));
    const int top = evenDown(int(std::floor((visible.top() - viewport.top()) * sy)));
    const int right
        = qMin(picture.width(), int(std::ceil((visible.right() + 1 - viewport.left()) * sx)));
    const int bottom
        = qMin(picture.height(), int(std::ceil((visible.bottom() + 1 - viewport.top()) * sy)));
    return QRect(left, top, qMax(2, evenDown(right - left)), qMax(2, evenDown(bottom - top)));
}

// Where area, a part of oldViewport, lies in newViewport.
QRect mapArea(const QRect &area, const QRect &oldViewport, const QRect &newViewport)
{
    if (oldViewport == newViewport || oldViewport.isEmpty())
        return area;
    const double sx = double(newViewport.width()) / oldViewport.width();
    const double sy = double(newViewport.height()) / oldViewport.height();
    const double left = newViewport.left() + (area.left() - oldViewport.left()) * sx;
    const double top = newViewport.top() + (area.top() - oldViewport.top()) * sy;
    return QRect(int(std::lround(left)), int(std::lround(top)), int(std::lround(area.width() * sx)),
                 int(std::lround(area.height() * sy)));
}

} // namespace

void PictureConverter::SwsDeleter::operator()(SwsContext *context) const
{
    sws_freeContext(context);
}

PictureConverter::PictureConverter() = default;
PictureConverter::~PictureConverter() = default;

void PictureConverter::setTarget(const QSize &viewSize, double devicePixelRatio, double zoom)
{
    QMutexLocker locker(&m_mutex);
    m_viewSize = viewSize;
    m_devicePixelRatio = devicePixelRatio;
    m_zoom = zoom;
}

QRect PictureConverter::viewportLocked(float aspect) const
{
    return videoViewport(m_viewSize.width(), m_viewSize.height(), m_devicePixelRatio, aspect,
                         m_zoom);
}

bool PictureConverter::convert(const Picture &picture)
{
    if (!picture.planes[0] || !picture.planes[1] || !picture.planes[2] || picture.width < 2
        || picture.height < 2)
        return false;
    QMutexLocker producer(&m_producerMutex);
    const float aspect = float(picture.width) / float(picture.height);
    QRect viewport;
    QRect visible;
    int back = 0;
    {
        QMutexLocker locker(&m_mutex);
        if (m_front >= 0 && m_frontFresh)
            return false;
        viewport = viewportLocked(aspect);
        const QSize deviceSize(int(std::lround(m_viewSize.width() * m_devicePixelRatio)),
                               int(std::lround(m_viewSize.height() * m_devicePixelRatio)));
        visible = viewport & QRect(QPoint(0, 0), deviceSize);
        back = m_front == 0 ? 1 : 0;
    }
    if (visible.isEmpty())
        return false;

    const QRect crop = sourceCrop(viewport, visible, QSize(picture.width, picture.height));
    const Key key {crop.size(), visible.size(), picture.fullRange, picture.matrix};
    if (!m_scaler || !(key == m_scalerKey)) {
        m_scaler.reset(sws_getContext(crop.width(), crop.height(), AV_PIX_FMT_YUV420P,
                                      visible.width(), visible.height(), AV_PIX_FMT_BGRA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!m_scaler)
            return false;
        const int *coefficients
            = sws_getCoefficients(ColourMatrix::swscaleColourSpace(picture.matrix));
        sws_setColorspaceDetails(m_scaler.get(), coefficients, picture.fullRange ? 1 : 0,
                                 coefficients, 1, 0, 1 << 16, 1 << 16);
        m_scalerKey = key;
    }

    // Only the producer touches the back image; the GUI thread paints the
    // front one.
    QImage &image = m_images[back];
    if (image.size() != visible.size())
        image = QImage(visible.size(), QImage::Format_RGB32);
    const int chromaStride = picture.width / 2;
    const uint8_t *source[3]
        = {picture.planes[0] + crop.top() * picture.width + crop.left(),
           picture.planes[1] + (crop.top() / 2) * chromaStride + crop.left() / 2,
           picture.planes[2] + (crop.top() / 2) * chromaStride + crop.left() / 2};
    const int sourceStrides[3] = {picture.width, chromaStride, chromaStride};
    uint8_t *destination[1] = {image.bits()};
    const int destinationStrides[1] = {int(image.bytesPerLine())};
    sws_scale(m_scaler.get(), source, sourceStrides, 0, crop.height(), destination,
              destinationStrides);

    QMutexLocker locker(&m_mutex);
    m_imageViewports[back] = viewport;
    m_imageAreas[back] = visible;
    m_imageAspects[back] = aspect;
    m_front = back;
    m_frontFresh = true;
    return true;
}

bool PictureConverter::paintFront(
    const std::function<void(const QImage &image, const QRect &target)> &paint, bool *fresh)
{
    QMutexLocker locker(&m_mutex);
    if (fresh)
        *fresh = false;
    if (m_front < 0)
        return false;
    const QRect viewport = viewportLocked(m_imageAspects[m_front]);
    if (viewport.isEmpty())
        return false;
    const QRect target = mapArea(m_imageAreas[m_front], m_imageViewports[m_front], viewport);
    paint(m_images[m_front], target);
    if (fresh)
        *fresh = m_frontFresh;
    m_frontFresh = false;
    return true;
}

void PictureConverter::clear()
{
    QMutexLocker locker(&m_mutex);
    m_front = -1;
    m_frontFresh = false;
}
