#pragma once

#include <QByteArray>
#include <QStringList>

// What a second start of the player sends to the running one: the files of
// its command line. One message per connection:
//   bytes 0..3  "ZPO1"
//   bytes 4..7  payload length N, unsigned 32-bit big-endian, at most kMaxPayload
//   N bytes     each path in UTF-8 followed by one NUL byte (no paths: N = 0)
// Every path is absolute. The receiver answers acknowledgement() once the
// whole message was read and accepted, and closes the connection either way.
class HandOverMessage
{
public:
    enum class State { Incomplete, Complete, Invalid };

    static constexpr int kHeaderSize = 8;
    static constexpr int kMaxPayload = 4 * 1024 * 1024;

    // Empty when the paths do not fit kMaxPayload or one is not absolute.
    static QByteArray encode(const QStringList &paths);
    // received: everything read so far. paths is filled only for Complete.
    // Bytes beyond the one message, a wrong prefix, an oversized length,
    // bad UTF-8, an empty or relative path all make it Invalid.
    static State decode(const QByteArray &received, QStringList *paths);
    static QByteArray acknowledgement();
};
