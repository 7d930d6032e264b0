#include "OpenGLOff.h"

#include <QCoreApplication>
#include <QOpenGLContext>

namespace {

bool off = false;
const char *const kIntegrationVariable = "QT_XCB_GL_INTEGRATION";

} // namespace

void OpenGLOff::apply()
{
    off = true;
    // The web engine's library asks for the shared context when it loads.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
#ifdef Q_OS_LINUX
    // The X11 plugin loads the driver when it sets up GLX, context or not.
    qputenv(kIntegrationVariable, "none");
#endif
}

void OpenGLOff::settle()
{
    if (!off)
        return;
    // The X11 plugin reads the variable the first time it is asked about
    // OpenGL.
    QOpenGLContext::supportsThreadedOpenGL();
#ifdef Q_OS_LINUX
    qunsetenv(kIntegrationVariable);
#endif
}

bool OpenGLOff::applied()
{
    return off;
}
