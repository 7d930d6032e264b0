#pragma once

#include "ColourMatrix.h"

#include <QImage>
#include <QSize>

#include <array>
#include <memory>

struct SwsContext;

// Scales planar YUV 4:2:0 pictures into RGB32 images of another size with
// libswscale, in two steps: the planes to the image's size, then the
// unscaled conversion to RGB. One scaled conversion straight to RGB costs
// more: libswscale has SIMD code for scaling planes and for the unscaled
// conversion of an even number of rows, but writes scaled RGB with plain C
// (1080p to 1200x676 measured 2.5 ms in one step, 1.5 ms in two). The SIMD
// code works on whole groups of eight pixels and on pairs of rows, writing
// past the end of a row: images get the room it needs. Not thread-safe: one
// caller at a time.
class PictureScaler
{
public:
    // Planes as a channel hands them, readable up to 64 bytes past the end
    // of the last row: libswscale reads a little past a crop's last row.
    struct Source
    {
        const uchar *planes[3] = {nullptr, nullptr, nullptr};
        int strides[3] = {0, 0, 0};
        QSize size; // even width and height
        bool fullRange = false;
        ColourMatrix::Standard matrix = ColourMatrix::Bt601;
    };

    PictureScaler();
    ~PictureScaler();
    PictureScaler(const PictureScaler &) = delete;
    PictureScaler &operator=(const PictureScaler &) = delete;

    // Fills the top left size of image with source scaled to that size. The
    // image is made anew, as an RGB32 image a little larger than size, when
    // it is not the one this size needs. False when libswscale refuses the
    // sizes.
    bool scale(const Source &source, const QSize &size, QImage &image);

private:
    struct SwsDeleter
    {
        void operator()(SwsContext *context) const;
    };
    struct BufferDeleter
    {
        void operator()(uchar *buffer) const;
    };
    using Context = std::unique_ptr<SwsContext, SwsDeleter>;
    struct Key
    {
        QSize source;
        QSize destination;
        bool fullRange = false;
        ColourMatrix::Standard matrix = ColourMatrix::Bt601;
        bool operator==(const Key &other) const
        {
            return source == other.source && destination == other.destination
                && fullRange == other.fullRange && matrix == other.matrix;
        }
    };

    bool prepare(const Key &key);

    Key m_key;
    Context m_resize; // planes to the image's size; none where not needed
    Context m_toRgb;
    // The resized planes, rows aligned for the SIMD code.
    std::unique_ptr<uchar, BufferDeleter> m_resized;
    std::array<uchar *, 3> m_resizedPlanes {};
    std::array<int, 3> m_resizedStrides {};
};
