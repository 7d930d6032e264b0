/*
 * Chooses the video path by plain string work. choose() tries the option, then the environment;
 * the first value that parses wins, and values that do not parse are noted in the reason. Without
 * a forced value the renderer string decides: empty or software gives raster, any other gives gl.
 * optionValue() and withoutOption() read and strip the "--video-path=" arguments, and name() gives
 * the text the log uses.
 */
#include "VideoPathChooser.h"

namespace {

bool parsePath(const QString &text, VideoPath *path)
{
    // Trimmed and lower-cased: " GL " parses as gl, "opengl" does not.
    const QString value = text.trimmed().toLower();
    // *path is written only when the text parses.
    if (value == QLatin1String("gl"))
        *path = VideoPath::Gl;
    else if (value == QLatin1String("raster"))
        *path = VideoPath::Raster;
    else
        return false;
    return true;
}

} // namespace

VideoPathChooser::Choice VideoPathChooser::choose(const QString &forcedByOption,
                                                  const QString &forcedByEnvironment,
                                                  const QString &renderer)
{
    Choice choice;
    QString ignored;
    // The option is listed first, so it wins over the environment. chopped(1) drops the '=' from
    // the prefix, giving "--video-path" as the source label.
    const struct
    {
        const QString &value;
        QString source;
    } forced[] = {{forcedByOption, QString::fromLatin1(optionPrefix).chopped(1)},
                  {forcedByEnvironment, QString::fromLatin1(environmentVariable)}};
    for (const auto &candidate : forced) {
        // Empty means not given and adds no note.
        if (candidate.value.isEmpty())
            continue;
        if (parsePath(candidate.value, &choice.path)) {
            choice.reason = QStringLiteral("forced by %1").arg(candidate.source);
            if (!ignored.isEmpty())
                choice.reason += QStringLiteral("; ") + ignored;
            return choice;
        }
        // Option "opengl" with environment "gl" gives the reason "forced by ZEMKO_VIDEO_PATH;
        // --video-path="opengl" is neither gl nor raster; ".
        ignored += QStringLiteral("%1=\"%2\" is neither gl nor raster; ")
                       .arg(candidate.source, candidate.value);
    }
    if (renderer.isEmpty()) {
        choice.path = VideoPath::Raster;
        choice.reason = QStringLiteral("no OpenGL context");
    } else if (isSoftwareRenderer(renderer)) {
        choice.path = VideoPath::Raster;
        choice.reason = QStringLiteral("software OpenGL renderer \"%1\"").arg(renderer);
    } else {
        choice.path = VideoPath::Gl;
        choice.reason = QStringLiteral("OpenGL renderer \"%1\"").arg(renderer);
    }
    // Notes about ignored values come before the renderer reason.
    if (!ignored.isEmpty())
        choice.reason = ignored + choice.reason;
    return choice;
}

bool VideoPathChooser::isSoftwareRenderer(const QString &renderer)
{
    // Matches a substring in any case, so any renderer string that contains "LLVMpipe" counts.
    static const char *const software[]
        = {"llvmpipe",    "softpipe",           "swrast", "software rasterizer",
           "gdi generic", "basic render driver"};
    for (const char *name : software) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString VideoPathChooser::optionValue(const QStringList &arguments)
{
    QString value;
    for (const QString &argument : arguments) {
        // A later match overwrites an earlier one, so the last argument wins.
        if (argument.startsWith(QLatin1String(optionPrefix)))
            value = argument.mid(int(qstrlen(optionPrefix)));
    }
    return value;
}

QStringList VideoPathChooser::withoutOption(const QStringList &arguments)
{
    QStringList rest;
    for (const QString &argument : arguments) {
        // Drops every argument with the prefix and keeps the others in order.
        if (!argument.startsWith(QLatin1String(optionPrefix)))
            rest << argument;
    }
    return rest;
}

QString VideoPathChooser::name(VideoPath path)
{
    // Any path other than Gl is named raster.
    return path == VideoPath::Gl ? QStringLiteral("gl") : QStringLiteral("raster");
}
