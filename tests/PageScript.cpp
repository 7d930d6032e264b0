/*
 * Waits in a local event loop until the script's callback quits it or ten seconds pass; on a
 * timeout the result is an invalid QVariant.
 */
#include "PageScript.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

QVariant runPageScript(QWebEngineView &view, const QString &script)
{
    QVariant result;
    bool done = false;
    QEventLoop loop;
    view.page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
    return result;
}
