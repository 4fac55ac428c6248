// Video playback through the host's "playVideo".
#include "VideoSystem.h"

#include "main.h"

void VideoSystem::playVedio(const std::string& name) { playVideo(name); }
