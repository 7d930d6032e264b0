#include "OpenGLOff.h"

#include <QCoreApplication>

namespace {

bool off = false;

} // namespace

void OpenGLOff::apply()
{
    off = true;
    // The web engine's library asks for the shared context when it loads.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
#ifdef Q_OS_LINUX
    // The X11 plugin loads the driver when it sets up GLX, context or not.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
#endif
}

bool OpenGLOff::applied()
{
    return off;
}
