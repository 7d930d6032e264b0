#pragma once

#include "FileCopier.h"

// Copies files behind an application-modal progress dialog with a Cancel
// button, on the GUI thread (events are processed after every block), then
// lists the files that could not be copied in a warning.
class CopyProgress
{
public:
    static FileCopier::Result run(const QStringList &sources, const QString &targetFolder);
    // The warning's text for the failed file names.
    static QString failureText(const QStringList &failed);
};
