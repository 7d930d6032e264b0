#pragma once

// How this process draws, settled as it starts: the OpenGL renderer is
// probed out of process; where the video views draw without OpenGL the
// process keeps it out, and where OpenGL runs only in software the web
// views draw in software.
class RenderingSetup
{
public:
    // Before the application object exists.
    static void prepare(int argc, char **argv);
    // Once it exists and logs: logs what was settled.
    static void settle();
};
