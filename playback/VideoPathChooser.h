#pragma once

#include "VideoPath.h"

#include <QString>
#include <QStringList>

// Chooses the video path from the OpenGL renderer string and what the user
// forced. Pure: no OpenGL, no environment, no Qt application.
class VideoPathChooser
{
public:
    struct Choice
    {
        VideoPath path = VideoPath::Raster;
        QString reason; // for the log
    };

    // forcedByOption is the value of "--video-path=", forcedByEnvironment
    // that of ZEMKO_VIDEO_PATH ("gl" or "raster"; empty when not given; the
    // option wins). renderer is GL_RENDERER, empty when no OpenGL context
    // could be made.
    static Choice choose(const QString &forcedByOption, const QString &forcedByEnvironment,
                         const QString &renderer);
    // Renderers that rasterise on the CPU: Mesa's llvmpipe, softpipe and
    // swrast, and Windows' own software OpenGL and WARP.
    static bool isSoftwareRenderer(const QString &renderer);
    // The value of the last "--video-path=" among the arguments, or empty.
    static QString optionValue(const QStringList &arguments);
    // Arguments without the "--video-path=" ones.
    static QStringList withoutOption(const QStringList &arguments);
    static QString name(VideoPath path);

    static constexpr const char *optionPrefix = "--video-path=";
    static constexpr const char *environmentVariable = "ZEMKO_VIDEO_PATH";
};
