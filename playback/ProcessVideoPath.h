#pragma once

#include "VideoPath.h"

#include <QString>
#include <QStringList>

// The video path of this process: chosen once, at start, and logged.
class ProcessVideoPath
{
public:
    // Before the application object: asks for the renderer out of process
    // and answers whether this process will draw without OpenGL (the raster
    // path where OpenGL runs only in software), so it can keep OpenGL out.
    static bool prepare(const QStringList &arguments);
    // Chooses from "--video-path=" among the arguments, ZEMKO_VIDEO_PATH and
    // the renderer (the one prepare() found, else that of an OpenGL context
    // made for the purpose, which needs the GUI application object). Only
    // the first call chooses and logs; later ones answer that choice.
    static VideoPath choose(const QStringList &arguments);
    // The choice; made from the environment on first use when choose() was
    // not called (tests make views without the application's start).
    static VideoPath current();
    // Whether OpenGL was found only in software (or not at all), whichever
    // path was chosen.
    static bool openGLInSoftware();
};
