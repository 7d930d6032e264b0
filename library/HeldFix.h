#pragma once

class GPSModel;
class VideoMessage;

// The fix the speed gauge and the compass show at a second of playback: the
// usable fix of that second, or through a gap the last usable one at most
// kHoldSeconds earlier, so a second without a fix does not read as a stop
// and a turn to north. Null after a longer gap. Stateless, so it gives the
// same answer after a seek as in continuous play.
constexpr int kHoldSeconds = 10;
const GPSModel *heldFix(const VideoMessage &record, int second);
