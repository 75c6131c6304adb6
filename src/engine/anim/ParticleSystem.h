#pragma once
// Stand-in for a particle effect: it plays for its duration (or on, when looping), starts when its
// object is enabled if `playOnAwake`, and keeps its colours and sorting order for the front end to
// draw a placeholder and for tests to read. No particles are simulated.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ParticleSystem : public Behaviour {
 public:
  static constexpr const char* kTypeName = "ParticleSystem";
  std::string TypeName() const override { return kTypeName; }

  void Play();
  // Stops emitting; `time` keeps where it was.
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_; }
  float time() const { return time_; }

  float duration() const { return duration_; }
  void SetDuration(float d) { duration_ = d > 0 ? d : 0; }
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  bool unscaledTime() const { return unscaled_; }
  void SetUnscaledTime(bool on) { unscaled_ = on; }

  glm::vec4 startColor() const { return startColor_; }
  void SetStartColor(glm::vec4 c) { startColor_ = c; }
  glm::vec4 colorOverLifetime() const { return colorOverLifetime_; }
  void SetColorOverLifetime(glm::vec4 c) { colorOverLifetime_ = c; }
  // The colour the particles alive now were given (by the start colour, or by a recolouring).
  glm::vec4 liveParticleColor() const { return liveColor_; }
  void SetLiveParticleColor(glm::vec4 c) { liveColor_ = c; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0;
  float duration_ = 5.0f;
  bool loop_ = true;
  bool playOnAwake_ = true;
  bool unscaled_ = false;
  glm::vec4 startColor_{1.0f};
  glm::vec4 colorOverLifetime_{1.0f};
  glm::vec4 liveColor_{1.0f};
  int sortingOrder_ = 0;
};

}  // namespace engine
