/*
 * Finds the name of the OpenGL renderer, either by making an offscreen context in this process or,
 * on Linux, by starting this executable again with option and reading its output. runIfAsked is
 * the child side: called first in main, it prints one line and returns an exit status before the
 * rest of the program starts.
 */
#include "OpenGLRendererProbe.h"

#include "ProgramOutput.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstdio>
#include <cstring>

namespace {

// Loading Qt and the driver takes well under a second on a slow machine.
constexpr int kProbeTimeoutMs = 10000;

} // namespace

std::optional<int> OpenGLRendererProbe::runIfAsked(int argc, char **argv)
{
    // Only the single exact argument option makes this process the probe; anything else returns
    // nullopt so normal startup goes on.
    if (argc != 2 || std::strcmp(argv[1], option) != 0)
        return std::nullopt;
    // rendererInProcess needs the GUI application object for its offscreen surface and context.
    QGuiApplication app(argc, argv);
    std::printf("%s\n", rendererInProcess().toUtf8().constData());
    return 0;
}

std::optional<QString> OpenGLRendererProbe::rendererOutOfProcess()
{
#ifdef Q_OS_LINUX
    // On Linux, /proc/self/exe is this executable. The output read is capped at 4096 bytes and the
    // wait at kProbeTimeoutMs.
    const ProgramOutput::Result probe = ProgramOutput::read(
        QStringLiteral("/proc/self/exe"), {QString::fromLatin1(option)}, kProbeTimeoutMs, 4096);
    switch (probe.outcome) {
    case ProgramOutput::Outcome::NotStarted:
        return std::nullopt;
    case ProgramOutput::Outcome::Failed:
        // A driver that crashes or hangs the probe would do the same here.
        return QString();
    case ProgramOutput::Outcome::Finished:
        break;
    }
    // Only the last printed line is taken as the renderer, so lines printed before it are skipped.
    return QString::fromUtf8(probe.output.trimmed().split('\n').last().trimmed());
#else
    return std::nullopt;
#endif
}

QString OpenGLRendererProbe::rendererInProcess()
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
