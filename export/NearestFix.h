#pragma once

class VideoMessage;

// The fix that a click on the map's track means. The map pages get the
// track in their own datum (shifted inside China), so the click's position
// is compared with each fix converted the same way as the track was drawn.
class NearestFix
{
public:
    // The second (track key) of the drawn fix nearest to (lat, lng) in the
    // page's datum for mapType; -1 when the record draws none.
    static int second(const VideoMessage &record, int mapType, double lat, double lng);
};
