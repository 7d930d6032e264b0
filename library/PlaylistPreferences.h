#pragma once

#include "RecordingTime.h"

#include <functional>

// The user's choices the playlist model reads when it needs them. Settings
// live in the application layer above this library, so its owner supplies
// them; an empty provider reads as 0.
struct PlaylistPreferences
{
    // The "userselectListSort" setting (0 to 4).
    std::function<int()> sortOrder;
    // The application manager's play mode: how many sibling channel files
    // play beside the clicked one (0 to 3).
    std::function<int()> playMode;
    // When the recording of a stored row without one started (rows of
    // earlier versions); empty: its name, else the file's modification time.
    std::function<RecordingTime(const QString &path)> recordingTime;
    // The largest G-sensor magnitude in the stored record of path, negative
    // when there is none; and the force above which a sample is an event.
    // Either empty: no row carries an event mark.
    std::function<double(const QString &path)> eventPeak;
    std::function<double()> eventThreshold;
};
