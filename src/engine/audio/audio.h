#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The mixer and the sound device.
namespace nursery::audio {

inline constexpr std::string_view soundGroup = "Sound";
/// Its clips are streamed, one at a time.
inline constexpr std::string_view musicGroup = "Music";

/// In decibels: 0 and above is full, -80 and below is silent. A group starts at 0.
void setGroupVolume(std::string_view group, float decibels);
float groupVolume(std::string_view group);

/// Opens the sound device. Until then, and when this gives false, the game plays silently and decodes nothing.
bool openDevice();
void closeDevice();

/// Holds all sound where it is, as while the window is minimised.
void setPaused(bool paused);

/// The paths of the clips started since the last call, oldest first; at most the last few thousand.
std::vector<std::string> takeStartedClips();

/// The frame's phase.
void advance();

} // namespace nursery::audio
