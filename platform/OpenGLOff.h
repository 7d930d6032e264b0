#pragma once

// Keeps OpenGL out of this process, for one that draws without it: no
// OpenGL integration in the window system plugin and no context shared by
// the whole application, which would otherwise load the OpenGL driver at
// start (on Mesa's llvmpipe about 50 MB with LLVM). Call before the
// application object exists.
class OpenGLOff
{
public:
    static void apply();
    static bool applied();
};
