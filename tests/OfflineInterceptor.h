#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Keeps a page test off the network: only the page's own files and Qt's
// resources (the web channel script) load; every tile request fails at once,
// as on a machine without a connection.
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
