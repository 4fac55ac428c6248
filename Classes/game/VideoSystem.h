// Video playback, left wholly to the host.
#pragma once

#include <string>

class VideoSystem {
public:
    // Asks the host to play the video file; playback is not tracked.
    static void playVedio(const std::string& name);
};
