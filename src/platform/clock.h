#pragma once

namespace velmora {

inline constexpr float kFixedStep = 0.02f;

/// The game time of this frame (0 while paused), or kFixedStep inside a fixed step.
float deltaTime();
/// The real time of this frame.
float unscaledDeltaTime();
/// Seconds of game time, and of real time, since the run began.
double gameTime();
double realTime();

/// Survives a change of scene.
float timeScale();
void setTimeScale(float scale);

}  // namespace velmora
