#pragma once

// Keeps OpenGL out of this process, for one that draws without it: no
// OpenGL integration in the window system plugin and no context shared by
// the whole application, which would otherwise load the OpenGL driver at
// start (on Mesa's llvmpipe about 50 MB with LLVM).
class OpenGLOff
{
public:
    // Before the application object exists.
    static void apply();
    // Once it exists: the plugin's choice is settled, and programs started
    // from here (a restart, a file manager) no longer inherit it.
    static void settle();
    static bool applied();
};
