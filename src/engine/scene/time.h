#pragma once

/// The one clock. Every frame is one fixed step of real time; game time is real time times the scale.
namespace nursery::gameTime {

inline constexpr float step = 1.0f / 60;

/// The game time that this frame lasts.
float delta();

/// Seconds of game time since the run began.
double now();

/// Seconds of real time since the run began.
double realNow();

/// Frames since the run began.
long frame();

/// 1 is normal and 0 stands still.
float scale();
void setScale(float scale);

/// Begins the next frame.
void advance();

} // namespace nursery::gameTime
