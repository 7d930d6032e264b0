/*
 * Passes the process arguments, without the program name, to the renderer probe and applies what
 * it decides; settle only logs what prepare set, so prepare must run first.
 */
#include "RenderingSetup.h"

#include "OpenGLOff.h"
#include "ProcessVideoPath.h"
#include "WebViewRendering.h"

#include <QDebug>
#include <QStringList>

void RenderingSetup::prepare(int argc, char **argv)
{
    QStringList commandLine;
    // Starts at 1 because argv[0] is the program path, not an option.
    for (int i = 1; i < argc; ++i)
        commandLine << QString::fromLocal8Bit(argv[i]);
    if (ProcessVideoPath::prepare(commandLine))
        OpenGLOff::apply();
    if (ProcessVideoPath::openGLInSoftware())
        WebViewRendering::useSoftware();
}

void RenderingSetup::settle()
{
    OpenGLOff::settle();
    if (OpenGLOff::applied())
        qDebug().noquote() << "OpenGL kept out of the process";
    if (ProcessVideoPath::openGLInSoftware())
        qDebug().noquote() << "web views draw in software";
}
