/*
 * Blocks every request whose scheme is neither file nor qrc.
 */
#include "OfflineInterceptor.h"

void OfflineInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QString scheme = info.requestUrl().scheme();
    if (scheme != QLatin1String("file") && scheme != QLatin1String("qrc"))
        info.block(true);
}
