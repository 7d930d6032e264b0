#pragma once

#include "VideoPath.h"

#include <QString>
#include <QStringList>

// The video path of this process: chosen once, at start, and logged. Needs
// the GUI application object.
class ProcessVideoPath
{
public:
    // Chooses from "--video-path=" among the arguments, ZEMKO_VIDEO_PATH and
    // the renderer of an OpenGL context made for the purpose. Only the first
    // call chooses; later ones answer that choice.
    static VideoPath choose(const QStringList &arguments);
    // The choice; made from the environment on first use when choose() was
    // not called (tests make views without the application's start).
    static VideoPath current();
    // Whether choose() found OpenGL only in software (or not at all),
    // whichever path it chose.
    static bool openGLInSoftware();
    // GL_RENDERER of a new context, empty when none can be made.
    static QString openGLRenderer();
};
