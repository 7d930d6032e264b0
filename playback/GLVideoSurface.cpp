/*
 * Draws a YUV 4:2:0 picture in a Qt OpenGL widget. Each paint uploads the three planes into
 * single-channel textures, which the shader turns into RGB with the matrix from ColourMatrix. The
 * program, model and textures live in the widget's context: they are made in initializeGL and
 * prepareTextures, and freed when that context is about to go or the widget is destroyed.
 * CurrentContext makes the context current for that work outside paintGL. setPicture and
 * setPlacement only store values, which paintGL reads at the next paint.
 */
#include "GLVideoSurface.h"

#include "ColourMatrix.h"
#include "GLSupport.h"
#include "GPUProgram.h"
#include "Model.h"
#include "Texture2D.h"
#include "VideoViewport.h"

#include <QDebug>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLShader>

namespace {

// Makes the surface's context current for GL work outside paintGL, and
// undoes that afterwards; a no-op inside paintGL or before there is a
// context.
class CurrentContext
{
public:
    // Makes the context current only when it exists and is not already current, and remembers
    // doing so, so the destructor undoes only its own makeCurrent.
    explicit CurrentContext(QOpenGLWidget *view)
        : m_view(view)
    {
        if (view->context() && QOpenGLContext::currentContext() != view->context()) {
            view->makeCurrent();
            m_made = true;
        }
    }
    ~CurrentContext()
    {
        if (m_made)
            m_view->doneCurrent();
    }
    CurrentContext(const CurrentContext &) = delete;
    CurrentContext &operator=(const CurrentContext &) = delete;
    // False before initializeGL has run; callers then skip GL work.
    bool available() const { return m_view->context() != nullptr; }

private:
    QOpenGLWidget *m_view;
    bool m_made = false;
};

} // namespace

GLVideoSurface::GLVideoSurface(QWidget *parent)
    : QOpenGLWidget(parent)
{
    // Mouse events pass through to the owning view beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

GLVideoSurface::~GLVideoSurface()
{
    {
        // Scoped, so the context is released before the connection is cut below.
        CurrentContext current(this);
        releaseGLResources();
    }
    // ~QOpenGLWidget destroys the context after this destructor has ended:
    // the handler must not run on what is left of this object then.
    disconnect(m_contextGone);
}

void GLVideoSurface::setPicture(const VideoDataPSL &picture)
{
    m_picture = picture;
}

void GLVideoSurface::setPlacement(float aspect, double zoom, double devicePixelRatio)
{
    m_aspect = aspect;
    m_zoom = zoom;
    m_devicePixelRatio = devicePixelRatio;
}

void GLVideoSurface::initializeGL()
{
    initializeOpenGLFunctions();
    // A widget moved to another window gets a new context: everything made
    // in the old one goes with it and is made again lazily.
    disconnect(m_contextGone);
    // Frees the GL objects while the dying context can still be made current. The connection made
    // for an earlier context is cut just above, so only the current context's handler stays
    // connected.
    m_contextGone = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        CurrentContext current(this);
        releaseGLResources();
    });
    m_program = std::make_unique<GPUProgram>(
        this, QOpenGLShader::Vertex, QStringLiteral(":/Resources/Video_vertex.glsl"),
        QOpenGLShader::Fragment, QStringLiteral(":/Resources/Video_fragment_YUV.glsl"));
    m_model = std::make_unique<Model>(QStringLiteral(":/Resources/quad.obj"));
    // The depth buffer is cleared together with the colour buffer in every paint.
    glEnable(GL_DEPTH_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // Failure is only logged. paintGL then finds an invalid program or model, clears to black and
    // draws nothing.
    if (!checkGLError() || !m_program->isValid() || !m_model->isValid())
        qDebug().noquote() << "VideoRender: OpenGL initialisation failed, the view stays black";
}

void GLVideoSurface::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
}

void GLVideoSurface::releaseGLResources()
{
    m_textureY.reset();
    m_textureU.reset();
    m_textureV.reset();
    if (m_program)
        m_program->release();
    m_program.reset();
    m_model.reset();
}

void GLVideoSurface::prepareTextures(int width, int height)
{
    // Textures are remade only when the picture size changes.
    if (m_textureY && m_textureWidth == width && m_textureHeight == height)
        return;
    if (width <= 0 || height <= 0)
        return;
    // Before the surface is first shown it has no context; paintGL makes
    // the textures then.
    CurrentContext current(this);
    if (!current.available())
        return;
    m_textureWidth = width;
    m_textureHeight = height;
    // The chroma planes are half size, rounded down for odd sizes.
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    m_textureY = std::make_unique<Texture2D>(width, height, GL_LUMINANCE, GL_LUMINANCE, nullptr,
                                             QStringLiteral("smpTex4"));
    m_textureV = std::make_unique<Texture2D>(halfWidth, halfHeight, GL_LUMINANCE, GL_LUMINANCE,
                                             nullptr, QStringLiteral("smpTex4V"));
    m_textureU = std::make_unique<Texture2D>(halfWidth, halfHeight, GL_LUMINANCE, GL_LUMINANCE,
                                             nullptr, QStringLiteral("smpTex4U"));
    qDebug().noquote() << "VideoRender VideoFiles resolution :::::" << width << "   " << height;
}

void GLVideoSurface::releaseTextures()
{
    // Dropping the picture first makes paintGL draw black even when there were no textures to
    // free.
    m_picture = VideoDataPSL();
    if (!m_textureY)
        return;
    CurrentContext current(this);
    m_textureY.reset();
    m_textureU.reset();
    m_textureV.reset();
}

void GLVideoSurface::paintGL()
{
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With no picture, the frame stays black and the textures are left alone.
    if (m_picture.planes[0].isEmpty())
        return;
    // This makes the textures on the first paint when setPicture came before the widget had a
    // context.
    prepareTextures(m_picture.width, m_picture.height);
    GPUProgram *program = m_program.get();
    if (!m_textureY || !m_textureU || !m_textureV || !program || !program->isValid() || !m_model)
        return;

    // The viewport that resizeGL set is replaced here by the placed and zoomed picture area.
    const QRect viewport = videoViewport(width(), height(), m_devicePixelRatio, m_aspect, m_zoom);
    glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());

    const int halfWidth = m_textureWidth / 2;
    const int halfHeight = m_textureHeight / 2;
    // Each plane is uploaded whole every paint, with its width as the row length: Y at full size,
    // U and V at half size.
    m_textureY->update(m_textureWidth, m_textureHeight, m_textureWidth,
                       m_picture.planes[0].constData());
    m_textureU->update(halfWidth, halfHeight, halfWidth, m_picture.planes[1].constData());
    m_textureV->update(halfWidth, halfHeight, halfWidth, m_picture.planes[2].constData());

    m_model->bind(program);
    program->program()->setUniformValue(
        "rgbFromYuv", ColourMatrix::rgbFromYuv(m_picture.matrix, m_picture.fullRange));
    m_model->setTexture("smp1", m_textureY.get());
    m_model->setTexture("smp2", m_textureU.get());
    m_model->setTexture("smp3", m_textureV.get());
    m_model->draw(QMatrix4x4(), QMatrix4x4());
    // Emitted only after a real draw; the early returns above leave black without it.
    emit pictureDrawn();
}
