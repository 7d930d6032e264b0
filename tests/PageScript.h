#pragma once

#include <QVariant>

class QWebEngineView;

// Runs a script in the view's page and waits (at most 10 s) for its result.
QVariant runPageScript(QWebEngineView &view, const QString &script);
