#include "ProcessVideoPath.h"

#include "VideoPathChooser.h"

#include <QDebug>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <optional>

namespace {

std::optional<VideoPath> &chosen()
{
    static std::optional<VideoPath> path;
    return path;
}

bool &softwareOnly()
{
    static bool software = false;
    return software;
}

} // namespace

VideoPath ProcessVideoPath::choose(const QStringList &arguments)
{
    if (chosen())
        return *chosen();
    const QString renderer = openGLRenderer();
    softwareOnly() = renderer.isEmpty() || VideoPathChooser::isSoftwareRenderer(renderer);
    const VideoPathChooser::Choice choice = VideoPathChooser::choose(
        VideoPathChooser::optionValue(arguments),
        QString::fromLocal8Bit(qgetenv(VideoPathChooser::environmentVariable)), renderer);
    qDebug().noquote() << "video path:" << VideoPathChooser::name(choice.path) << "-"
                       << choice.reason;
    chosen() = choice.path;
    return choice.path;
}

VideoPath ProcessVideoPath::current()
{
    return chosen() ? *chosen() : choose(QStringList());
}

bool ProcessVideoPath::openGLInSoftware()
{
    return softwareOnly();
}

QString ProcessVideoPath::openGLRenderer()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return QString();
    const auto *renderer
        = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString name = renderer ? QString::fromLatin1(renderer) : QString();
    context.doneCurrent();
    return name;
}
