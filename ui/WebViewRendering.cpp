#include "WebViewRendering.h"

#include <QQuickWindow>

void WebViewRendering::useSoftware()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // Read when the web engine starts, with the first web view.
    const QByteArray name("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray flags = qgetenv(name.constData());
    if (!flags.split(' ').contains("--disable-gpu"))
        qputenv(name.constData(), (flags + " --disable-gpu").trimmed());
}
