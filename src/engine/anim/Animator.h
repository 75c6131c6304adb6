#pragma once
// Stand-in for the animation player of object templates: named states with a length, one playing
// at a time on a single layer, advanced by the frame time while enabled. It draws nothing; it keeps
// the state so that the front end and tests can read it. The first state added is the entry state.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Animator : public Behaviour {
 public:
  static constexpr const char* kTypeName = "Animator";
  std::string TypeName() const override { return kTypeName; }

  struct State {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
  };

  void AddState(State s);
  bool HasState(std::string_view name) const;
  int layerCount() const { return 1; }

  // Starts the named state at a normalised time; an unknown name is logged and changes nothing.
  void Play(std::string_view name, float normalizedTime = 0.0f);
  const std::string& currentState() const { return current_; }
  // The length in seconds of the current state; 0 when none plays.
  float currentLength() const;
  // Time in the state over its length: 1 at the end of a single run, and counting on in a loop.
  float normalizedTime() const;

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  bool unscaledTime() const { return unscaled_; }
  void SetUnscaledTime(bool on) { unscaled_ = on; }

  void Update() override;

 private:
  const State* Find(std::string_view name) const;
  std::vector<State> states_;
  std::string current_;
  float time_ = 0;
  float speed_ = 1;
  bool unscaled_ = false;
};

}  // namespace engine
