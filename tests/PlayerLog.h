#pragma once

#include <QString>
#include <QStringList>

// The messages of a player's log file, without their time stamps; empty
// while the file does not exist.
QStringList playerLogMessages(const QString &path);
