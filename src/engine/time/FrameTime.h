#pragma once
// Scaled (game) and unscaled (real) frame time. The time scale slows or freezes game time only.

namespace engine {

class FrameTime {
 public:
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  unsigned long long frameCount() const { return frameCount_; }

  void Advance(float realDt) {
    unscaledDeltaTime_ = realDt;
    deltaTime_ = realDt * timeScale_;
    unscaledTime_ += realDt;
    time_ += deltaTime_;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  float timeScale_ = 1;
  unsigned long long frameCount_ = 0;
};

}  // namespace engine
