#pragma once

#include <QString>

#include <optional>

// Which OpenGL renderer this machine offers. Asked in a child process (this
// executable started again with option), a process that finds OpenGL only
// in software can keep OpenGL out of itself altogether (OpenGLOff).
class OpenGLRendererProbe
{
public:
    static constexpr const char *option = "--print-opengl-renderer";

    // First thing in main(): when this process was started as the probe,
    // prints the renderer and answers the exit status.
    static std::optional<int> runIfAsked(int argc, char **argv);
    // The renderer the probe printed; empty when no context could be made or
    // the probe crashed or hung (as OpenGL would in this process); nullopt
    // when the probe could not be started. No application object needed.
    static std::optional<QString> rendererOutOfProcess();
    // GL_RENDERER of a context made in this process, empty when none can be
    // made. Needs the GUI application object.
    static QString rendererInProcess();
};
