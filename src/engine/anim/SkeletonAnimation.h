#pragma once
// Stand-in for the skeletal animation runtime: an armature's named animations with their durations;
// one plays a given number of times (0: for ever), advanced by game time while enabled, and then the
// listeners hear "complete" once with the animation's name. It draws nothing; the state is there to
// read.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Listeners.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
 public:
  static constexpr const char* kTypeName = "SkeletonAnimation";
  std::string TypeName() const override { return kTypeName; }

  Listeners<const std::string&> onComplete;

  void AddAnimation(std::string name, float duration);
  bool HasAnimation(std::string_view name) const;
  // False, with a log line, for an animation the armature does not have.
  bool Play(std::string_view name, int times = 1);
  void Stop() { playing_ = false; }

  bool isPlaying() const { return playing_; }
  const std::string& currentAnimation() const { return current_; }
  int timesPlayed() const { return played_; }
  // Seconds into the current run.
  float trackTime() const { return time_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s; }

  void Update() override;

 private:
  struct Anim {
    std::string name;
    float duration;
  };
  const Anim* Find(std::string_view name) const;
  std::vector<Anim> anims_;
  std::string current_;
  float duration_ = 0;
  int times_ = 1;
  int played_ = 0;
  float time_ = 0;
  float timeScale_ = 1;
  bool playing_ = false;
};

}  // namespace engine
