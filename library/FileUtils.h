#pragma once

#include <QString>

// Shared file and path helpers. None of them keeps state.

// Writable generic data location + "/" + application name without spaces,
// created when missing. When it cannot be made, the same name under the
// temporary location (an absolute path, never one relative to the folder the
// player was started from).
QString dataDirectory();
// dataDirectory() + "/Thumbnail", created when missing; when it cannot be
// made, "Thumbnail" in the fallback folder under the temporary location.
QString thumbnailDirectory();
// unit 0: bytes, 1: KiB (6 significant digits), 2: MiB (1 decimal).
QString fileSizeText(const QString &path, int unit);
bool pathExists(const QString &path);
QString reformatDateTime(const QString &text, const QString &inputFormat,
                         const QString &outputFormat);
// True when the last path components are equal ignoring case.
bool namesMatch(const QString &a, const QString &b);
// Collapses the channel markers PR, PI, PF onto R, I, F and drops "_", so the
// files of one recording share one pairing name.
QString normalizeChannelName(const QString &name);
// The camera a channel file comes from, by the letter that ends its base
// name once normalized: 0 front (F), 1 rear (R), 2 interior (I), 3 unknown.
int channelRole(const QString &name);
