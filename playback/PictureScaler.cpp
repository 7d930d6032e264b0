#include "PictureScaler.h"

extern "C" {
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace {

int alignedStride(int width)
{
    return (width + 63) & ~63;
}

// Whole groups of eight pixels, an even number of rows.
QSize paddedSize(const QSize &size)
{
    return QSize((size.width() + 7) & ~7, (size.height() + 1) & ~1);
}

// The SIMD conversion's stores reach up to this far past the last pixel.
constexpr int kStoreSlack = 64;

// An RGB32 image in a buffer with that slack, aligned for the SIMD code.
QImage paddedImage(const QSize &size)
{
    const int bytesPerLine = size.width() * 4;
    auto *buffer
        = static_cast<uchar *>(av_malloc(size_t(bytesPerLine) * size.height() + kStoreSlack));
    if (!buffer)
        return QImage();
    return QImage(
        buffer, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
        [](void *data) { av_free(data); }, buffer);
}

} // namespace

void PictureScaler::SwsDeleter::operator()(SwsContext *context) const
{
    sws_freeContext(context);
}

void PictureScaler::BufferDeleter::operator()(uchar *buffer) const
{
    av_free(buffer);
}

PictureScaler::PictureScaler() = default;
PictureScaler::~PictureScaler() = default;

bool PictureScaler::prepare(const Key &key)
{
    if (m_toRgb && key == m_key)
        return true;
    m_toRgb.reset();
    m_resize.reset();
    m_resized.reset();
    const QSize &to = key.destination;
    const QSize padded = paddedSize(to);
    // The source's own rows serve when nothing is to be scaled and the SIMD
    // code would not read past them.
    if (key.source != to || padded != to) {
        // Area averaging when shrinking (bilinear when enlarging): sharper
        // than bilinear and cheaper for the large ratios of corner views.
        // Scaling within one range leaves the samples' meaning alone.
        m_resize.reset(sws_getContext(key.source.width(), key.source.height(), AV_PIX_FMT_YUV420P,
                                      to.width(), to.height(), AV_PIX_FMT_YUV420P, SWS_AREA,
                                      nullptr, nullptr, nullptr));
        if (!m_resize)
            return false;
        const int lumaStride = alignedStride(to.width());
        const int chromaStride = alignedStride((to.width() + 1) / 2);
        const size_t lumaBytes = size_t(lumaStride) * size_t(padded.height());
        const size_t chromaBytes = size_t(chromaStride) * size_t(padded.height() / 2);
        m_resized.reset(static_cast<uchar *>(av_mallocz(lumaBytes + 2 * chromaBytes)));
        if (!m_resized)
            return false;
        m_resizedPlanes = {m_resized.get(), m_resized.get() + lumaBytes,
                           m_resized.get() + lumaBytes + chromaBytes};
        m_resizedStrides = {lumaStride, chromaStride, chromaStride};
    }
    // An odd last row is converted from the padding row and never shown.
    m_toRgb.reset(sws_getContext(to.width(), padded.height(), AV_PIX_FMT_YUV420P, to.width(),
                                 padded.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr,
                                 nullptr));
    if (!m_toRgb)
        return false;
    const int *coefficients = sws_getCoefficients(ColourMatrix::swscaleColourSpace(key.matrix));
    sws_setColorspaceDetails(m_toRgb.get(), coefficients, key.fullRange ? 1 : 0, coefficients, 1, 0,
                             1 << 16, 1 << 16);
    m_key = key;
    return true;
}

bool PictureScaler::scale(const Source &source, const QSize &size, QImage &image)
{
    if (source.size.isEmpty() || size.isEmpty())
        return false;
    const QSize padded = paddedSize(size);
    // A shared image would be copied on write into a buffer without the
    // room past its end.
    if (image.size() != padded || image.format() != QImage::Format_RGB32 || !image.isDetached())
        image = paddedImage(padded);
    if (image.isNull() || !prepare({source.size, size, source.fullRange, source.matrix}))
        return false;
    const uint8_t *const *planes = source.planes;
    const int *strides = source.strides;
    if (m_resize) {
        sws_scale(m_resize.get(), source.planes, source.strides, 0, source.size.height(),
                  m_resizedPlanes.data(), m_resizedStrides.data());
        planes = m_resizedPlanes.data();
        strides = m_resizedStrides.data();
    }
    uint8_t *destination[1] = {image.bits()};
    const int destinationStrides[1] = {int(image.bytesPerLine())};
    sws_scale(m_toRgb.get(), planes, strides, 0, padded.height(), destination, destinationStrides);
    return true;
}
