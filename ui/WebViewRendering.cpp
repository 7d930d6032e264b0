#include "WebViewRendering.h"

#include <QQuickWindow>

void WebViewRendering::useSoftware()
{
    // The web engine then composes in software as well.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}
