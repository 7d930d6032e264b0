#pragma once

// How the web views (the map) draw. Called before the application object.
class WebViewRendering
{
public:
    // Where OpenGL runs in software, the web views draw in software too:
    // Chromium's GPU thread and Qt Quick's OpenGL scene graph on llvmpipe
    // cost the process about 40 MB more and buy nothing there.
    static void useSoftware();
};
