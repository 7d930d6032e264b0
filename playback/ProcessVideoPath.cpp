/*
 * Keeps the video path for the whole process in one function-local State that every call shares.
 * prepare() runs before the application object and caches the renderer found out of process.
 * choose() probes in process only when that left nothing cached, decides through VideoPathChooser
 * once and caches the result. current() and openGLInSoftware() read that cache.
 */
#include "ProcessVideoPath.h"

#include "OpenGLRendererProbe.h"
#include "VideoPathChooser.h"

#include <QDebug>

namespace {

struct State
{
    std::optional<QString> renderer;
    std::optional<VideoPath> chosen;
};

State &state()
{
    static State process;
    return process;
}

VideoPathChooser::Choice choiceFor(const QStringList &arguments, const QString &renderer)
{
    return VideoPathChooser::choose(
        VideoPathChooser::optionValue(arguments),
        QString::fromLocal8Bit(qgetenv(VideoPathChooser::environmentVariable)), renderer);
}

bool isSoftware(const QString &renderer)
{
    return renderer.isEmpty() || VideoPathChooser::isSoftwareRenderer(renderer);
}

} // namespace

bool ProcessVideoPath::prepare(const QStringList &arguments)
{
    state().renderer = OpenGLRendererProbe::rendererOutOfProcess();
    // No answer leaves the renderer unset, so choose() probes in process later.
    if (!state().renderer)
        return false;
    // True only when the renderer is software and the option or environment does not force gl.
    return isSoftware(*state().renderer)
        && choiceFor(arguments, *state().renderer).path == VideoPath::Raster;
}

VideoPath ProcessVideoPath::choose(const QStringList &arguments)
{
    State &process = state();
    if (process.chosen)
        return *process.chosen;
    if (!process.renderer)
        process.renderer = OpenGLRendererProbe::rendererInProcess();
    const VideoPathChooser::Choice choice = choiceFor(arguments, *process.renderer);
    qDebug().noquote() << "video path:" << VideoPathChooser::name(choice.path) << "-"
                       << choice.reason;
    process.chosen = choice.path;
    return choice.path;
}

VideoPath ProcessVideoPath::current()
{
    // Empty arguments: only the environment and the renderer decide.
    return state().chosen ? *state().chosen : choose(QStringList());
}

bool ProcessVideoPath::openGLInSoftware()
{
    // An unset renderer answers false, while an empty renderer string counts as software.
    return state().renderer && isSoftware(*state().renderer);
}
