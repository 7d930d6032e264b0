#pragma once

#include "VideoDataPSL.h"
#include "VideoPath.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <memory>

class GLVideoSurface;
class PictureConverter;
class PlayObject;

// Shows one playback channel, keeping the picture's aspect inside the view
// and growing it for zoom, and turns a click into a swap request or, in full
// screen, a toggle of the control bar. Two paths draw the picture (chosen
// once per process, see ProcessVideoPath):
// - GL: a GLVideoSurface child uploads the planes and draws them through the
//   YUV shader; for GPUs.
// - Raster: the channel converts each picture on its own video thread to the
//   size it is shown at (PictureConverter) and the view paints it 1:1. On
//   software OpenGL this costs a fraction of composing GL widgets.
//
// GUI thread only. The view keeps the latest accepted picture only and drops
// pictures that arrive before the previous one was painted.
class VideoRender : public QWidget
{
    Q_OBJECT
public:
    struct Statistics
    {
        quint64 offered = 0; // pictures handed to the view
        quint64 taken = 0; // pictures accepted for painting
        quint64 shown = 0; // accepted pictures that were painted
    };

    explicit VideoRender(QWidget *parent = nullptr);
    VideoRender(QWidget *parent, VideoPath path);
    ~VideoRender() override;

    // Connects a channel's pictures, size and release to this view, the way
    // this view's path takes them.
    void attach(PlayObject *channel);

    VideoPath path() const { return m_path; }
    void setControlView(QWidget *controlView) { m_controlView = controlView; }
    QWidget *controlView() const { return m_controlView; }
    double zoom() const { return m_zoom; }
    QSize pictureSize() const { return QSize(m_defaultWidth, m_defaultHeight); }
    Statistics statistics() const { return m_statistics; }
    // What the view shows, in device pixels.
    QImage grabPicture();

public slots:
    void initTexture(int width, int height, float rate);
    void updateTexture2D(VideoDataPSL frame);
    // A picture the attached channel converted for this view.
    void pictureConverted(int width, int height);
    void pictureSkipped();
    void closeTexture2D();
    void closeSmpTex();
    void closeZoomAction();
    void setScaleFactorZero();
    void initSmpTex();
    void zoomOut(int level);
    void zoomIn(int level);

signals:
    void playViewShowChange(QWidget *view, int stor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setZoom(double zoom);
    bool frameFits(const VideoDataPSL &frame) const;
    void followPictureSize(int width, int height);
    void requestRepaint();
    void onPictureDrawn();
    // Tells the converter where pictures go now (raster path).
    void updateTarget();

    const VideoPath m_path;
    GLVideoSurface *m_surface = nullptr; // GL path; a child
    std::shared_ptr<PictureConverter> m_converter; // raster path; shared with the channel
    QWidget *m_controlView = nullptr; // not owned

    int m_defaultWidth = 0;
    int m_defaultHeight = 0;
    int m_expectedFrameSize = 0;
    float m_aspect = 0.0f;
    double m_devicePixelRatio = 1.0;
    // Set by initTexture, cleared by closeTexture2D: pictures are taken only
    // while the view is prepared for a picture size.
    bool m_prepared = false;
    bool m_frameConsumed = false;
    bool m_frameFresh = false;
    double m_zoom = 0.0;
    Statistics m_statistics;
};
