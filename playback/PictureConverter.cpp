/*
 * Converts YUV 4:2:0 pictures on a producer thread into RGB images scaled to the part of the view
 * they show. Two images are used, so the GUI thread paints the front one while the producer fills
 * the other. stage scales into the back image and records its viewport, area and aspect; publish
 * makes it the front; paintFront paints the front image, moved and scaled if the view changed
 * since. m_mutex guards the indices and geometry, and m_producerMutex keeps publish from taking an
 * image that is still being scaled.
 */
#include "PictureConverter.h"

#include "VideoViewport.h"

#include <QMutexLocker>

#include <cmath>

namespace {

int evenDown(int value)
{
    // Clears the low bit: 7 gives 6 and 6 stays 6.
    return value & ~1;
}

// The part of a picture that shows in visible, a part of viewport: whole
// chroma samples only (even origin and size), so the scaler never reads
// past the packed chroma rows, whose length is the truncated half width.
QRect sourceCrop(const QRect &viewport, const QRect &visible, const QSize &picture)
{
    // Scales from viewport pixels to picture pixels. For example, a 1920-wide picture in a
    // 960-wide viewport, visible from 100 to 499, gives left 200, right 1000 and width 800.
    const double sx = double(picture.width()) / viewport.width();
    const double sy = double(picture.height()) / viewport.height();
    const int left = evenDown(int(std::floor((visible.left() - viewport.left()) * sx)));
    const int top = evenDown(int(std::floor((visible.top() - viewport.top()) * sy)));
    const int right
        = qMin(picture.width(), int(std::ceil((visible.right() + 1 - viewport.left()) * sx)));
    const int bottom
        = qMin(picture.height(), int(std::ceil((visible.bottom() + 1 - viewport.top()) * sy)));
    // At least 2 pixels each way, so the crop always holds one whole chroma sample.
    return QRect(left, top, qMax(2, evenDown(right - left)), qMax(2, evenDown(bottom - top)));
}

// Where area, a part of oldViewport, lies in newViewport.
QRect mapArea(const QRect &area, const QRect &oldViewport, const QRect &newViewport)
{
    // An unchanged or empty old viewport keeps the area as it is, which also avoids dividing by
    // zero.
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
    {
        QMutexLocker locker(&m_mutex);
        // While a published image has not been painted yet, new pictures are dropped rather than
        // converted, so conversion never runs ahead of painting.
        if (m_front >= 0 && m_frontFresh)
            return false;
    }
    return stage(picture) && publish();
}

bool PictureConverter::stage(const Picture &picture)
{
    // All three planes and at least 2x2 pixels are needed for one chroma sample.
    if (!picture.planes[0] || !picture.planes[1] || !picture.planes[2] || picture.width < 2
        || picture.height < 2)
        return false;
    QMutexLocker producer(&m_producerMutex);
    // The aspect is stored with the image, so paintFront can recompute the viewport at the view's
    // size at paint time.
    const float aspect = float(picture.width) / float(picture.height);
    QRect viewport;
    QRect visible;
    int back = 0;
    {
        QMutexLocker locker(&m_mutex);
        viewport = viewportLocked(aspect);
        const QSize deviceSize(int(std::lround(m_viewSize.width() * m_devicePixelRatio)),
                               int(std::lround(m_viewSize.height() * m_devicePixelRatio)));
        // Only the part of the viewport inside the view, in device pixels, is scaled.
        visible = viewport & QRect(QPoint(0, 0), deviceSize);
        // The back image is whichever one is not the front; with no front yet (-1), it is image 0.
        back = m_front == 0 ? 1 : 0;
    }
    if (visible.isEmpty())
        return false;

    const QRect crop = sourceCrop(viewport, visible, QSize(picture.width, picture.height));
    // Only the producer touches the back image; the GUI thread paints the
    // front one.
    QImage &image = m_images[back];
    // Chroma rows are packed at width / 2, truncated for odd widths.
    const int chromaStride = picture.width / 2;
    PictureScaler::Source source;
    // Plane pointers move to the crop's top-left corner. The chroma offsets halve both
    // coordinates, which is exact because the crop origin is even.
    source.planes[0] = picture.planes[0] + crop.top() * picture.width + crop.left();
    source.planes[1] = picture.planes[1] + (crop.top() / 2) * chromaStride + crop.left() / 2;
    source.planes[2] = picture.planes[2] + (crop.top() / 2) * chromaStride + crop.left() / 2;
    source.strides[0] = picture.width;
    source.strides[1] = source.strides[2] = chromaStride;
    source.size = crop.size();
    source.fullRange = picture.fullRange;
    source.matrix = picture.matrix;
    if (!m_scaler.scale(source, visible.size(), image))
        return false;

    QMutexLocker locker(&m_mutex);
    // Geometry is recorded only after a successful scale; a failed scale leaves m_staged as it
    // was.
    m_imageViewports[back] = viewport;
    m_imageAreas[back] = visible;
    m_imageAspects[back] = aspect;
    m_staged = back;
    return true;
}

bool PictureConverter::publish()
{
    // Not while another producer scales into the image it would publish.
    QMutexLocker producer(&m_producerMutex);
    QMutexLocker locker(&m_mutex);
    if (m_staged < 0)
        return false;
    // Clearing m_staged makes a second publish without a new stage return false.
    m_front = m_staged;
    m_staged = -1;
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
    // Recomputed at the current view size with the image's own aspect, so mapArea can follow a
    // resize or zoom made since staging.
    const QRect viewport = viewportLocked(m_imageAspects[m_front]);
    if (viewport.isEmpty())
        return false;
    const QRect target = mapArea(m_imageAreas[m_front], m_imageViewports[m_front], viewport);
    const QImage &image = m_images[m_front];
    const QSize covered = m_imageAreas[m_front].size();
    // When the image is larger than the area it covers, only its top-left covered part is painted.
    if (covered == image.size()) {
        paint(image, target);
    } else {
        // The covered part, without a copy: the image stays locked while
        // it is painted.
        paint(QImage(image.constBits(), covered.width(), covered.height(), image.bytesPerLine(),
                     image.format()),
              target);
    }
    // Tells the caller whether this paint is the first of a newly published image. Clearing the
    // flag lets convert accept the next picture.
    if (fresh)
        *fresh = m_frontFresh;
    m_frontFresh = false;
    return true;
}

void PictureConverter::clear()
{
    QMutexLocker locker(&m_mutex);
    // Leaves nothing to paint or publish; the images themselves are kept.
    m_front = -1;
    m_staged = -1;
    m_frontFresh = false;
}
