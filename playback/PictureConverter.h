#pragma once

#include "ColourMatrix.h"
#include "PictureScaler.h"

#include <QImage>
#include <QMutex>
#include <QRect>
#include <QSize>

#include <functional>

// Converts planar YUV 4:2:0 pictures to RGB images of the size, in device
// pixels, at which a view shows them (PictureScaler), into a double buffer.
//
// Threads: one producer at a time (a channel's libvlc video thread, or the
// GUI thread) converts into the back image and swaps; the GUI thread sets
// the target and paints the front image. The mutex is held only to swap,
// to paint and to change the target, never while scaling.
class PictureConverter
{
public:
    // Rows packed without padding, as the channel hands them: Y is width x
    // height bytes, U and V (width / 2) x (height / 2), each readable up to
    // 64 bytes further (see PictureScaler::Source).
    struct Picture
    {
        const uchar *planes[3] = {nullptr, nullptr, nullptr};
        int width = 0;
        int height = 0;
        bool fullRange = false;
        ColourMatrix::Standard matrix = ColourMatrix::Bt601;
    };

    PictureConverter();
    ~PictureConverter();
    PictureConverter(const PictureConverter &) = delete;
    PictureConverter &operator=(const PictureConverter &) = delete;

    // Where pictures go: a view of viewSize (logical pixels) at a device
    // pixel ratio, showing the picture letterboxed and zoomed as
    // videoViewport() places it. Only the part inside the view is
    // converted; an empty size (a hidden view) converts nothing.
    void setTarget(const QSize &viewSize, double devicePixelRatio, double zoom);
    // Converts a picture unless there is no target or the last converted one
    // has not been painted yet (then it is dropped, as the GL view drops
    // frames). Returns whether it was converted.
    bool convert(const Picture &picture);
    // convert() in two steps, for a producer that converts a picture ahead
    // of the moment it is due: stage() converts it into the back image,
    // publish() makes that the front image. Between the two the front image
    // stays the one painted; a later stage() replaces a staged image. Here
    // the newer picture wins: publish() replaces a front image not painted
    // yet, since the one due now is the one to show.
    bool stage(const Picture &picture);
    bool publish();
    // Calls paint with the front image and the rectangle, in device pixels
    // of the current target, that it covers: the rectangle it was made for
    // if the target did not change since, else where its part of the
    // picture lies now (a paused picture keeps its place on a resize or a
    // zoom until the next one comes). Returns false, without calling paint,
    // when there is no image. fresh tells whether the image is painted for
    // the first time.
    bool paintFront(const std::function<void(const QImage &image, const QRect &target)> &paint,
                    bool *fresh = nullptr);
    // Forgets the front image: the view shows black until the next picture.
    void clear();

private:
    QMutex m_producerMutex; // one conversion at a time; guards the scaler
    PictureScaler m_scaler;

    QMutex m_mutex; // guards everything below
    // The picture's rectangle in the view, in device pixels, for the
    // current target and a picture of the given aspect.
    QRect viewportLocked(float aspect) const;

    QSize m_viewSize;
    double m_devicePixelRatio = 1.0;
    double m_zoom = 0.0;
    // A little larger than the area they cover: see PictureScaler.
    QImage m_images[2];
    QRect m_imageViewports[2]; // the viewport each image was made for
    QRect m_imageAreas[2]; // the part of it the image covers
    float m_imageAspects[2] = {0.0f, 0.0f};
    int m_front = -1;
    int m_staged = -1; // converted, not yet published
    bool m_frontFresh = false;
};
