#pragma once

#include "VideoDataPSL.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLWidget>

#include <memory>

class GPUProgram;
class Model;
class Texture2D;

// The GL path of a video view: uploads the Y, U and V planes of the picture
// it is given into three textures and draws them through the YUV shader,
// keeping the picture's aspect and growing it for zoom. The owning view
// decides which pictures it gets; it fills that view and lets the mouse
// through to it. GUI thread only.
class GLVideoSurface : public QOpenGLWidget, protected QOpenGLExtraFunctions
{
    Q_OBJECT
public:
    explicit GLVideoSurface(QWidget *parent);
    ~GLVideoSurface() override;

    // The picture to draw from now on (shared planes); one without planes
    // draws black.
    void setPicture(const VideoDataPSL &picture);
    void setPlacement(float aspect, double zoom, double devicePixelRatio);
    // Makes the textures for a picture size now rather than at the next paint.
    void prepareTextures(int width, int height);
    // Frees the textures and draws black until the next picture.
    void releaseTextures();

signals:
    // A picture, not black, was drawn.
    void pictureDrawn();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void releaseGLResources();

    // To the current context's aboutToBeDestroyed; cut in the destructor.
    QMetaObject::Connection m_contextGone;
    std::unique_ptr<Texture2D> m_textureY;
    std::unique_ptr<Texture2D> m_textureU;
    std::unique_ptr<Texture2D> m_textureV;
    std::unique_ptr<GPUProgram> m_program;
    std::unique_ptr<Model> m_model;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
    VideoDataPSL m_picture;
    float m_aspect = 0.0f;
    double m_zoom = 0.0;
    double m_devicePixelRatio = 1.0;
};
