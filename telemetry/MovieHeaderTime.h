#pragma once

#include <QString>

class QIODevice;

// The "creation_time" that libavformat's MP4/MOV reader gives a file,
// read straight from its movie header instead of opening the whole
// container (which parses every sample table). Layout read:
//   top level: "ftyp" first, then "free"/"skip"/"wide"/"mdat"/"uuid"/
//     "junk"/"pdin" boxes up to the first "moov"
//   moov: its "mvhd" children; every other child is skipped by its size
//   mvhd payload: version (1 byte), flags (3), then the creation time in
//     seconds since 1904 as uint32 (version 0) or int64 (version 1)
// libavformat's rules follow (as of FFmpeg 5.1, which the tests compare
// with): a zero time means none, a time below the 1904-1970 offset
// (negative ones included) is taken as seconds since 1970, the last movie
// header with a time wins; the text is "YYYY-MM-DDTHH:MM:SS.000000Z".
class MovieHeaderTime
{
public:
    enum class Result {
        Found,
        // A plain movie header without a time.
        None,
        // Not a file this reader vouches for (another container, a JPEG
        // 2000 brand, broken sizes, no movie header, metadata boxes that
        // could carry their own "creation_time"): ask libavformat.
        Unsure,
    };

    static Result read(QIODevice &device, QString *tag);
};
