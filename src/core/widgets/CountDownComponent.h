#pragma once
// Counts a time down and tells one listener the time left: stepped (every `duration` seconds, the
// time lowered by `duration`) or smooth (every frame), in game time unless isScale is off. Stepped
// counting reports the step that takes it below zero (3 gives 2, 1, 0, -1) and then stays silent
// without pausing; smooth counting pauses after its first report below zero.
#include <functional>

#include "engine/scene/Component.h"

class CountDownComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "CountDownComponent"; }

  float duration = 1;
  bool isPause = true;
  bool isScale = true;
  bool isDuration = true;
  double durationTime = 0;  // the time given to the last Play

  // The one listener; replaces an earlier one.
  void AddListener(std::function<void(double)> onUpdate) { _onUpdate = std::move(onUpdate); }
  // Starts counting from `time`; a partial step left from before is kept.
  void Play(double time);
  void Stop();
  void Pause() { isPause = true; }
  void Resume() { isPause = false; }
  double curTime() const { return _curTime; }

  void Update() override;

 private:
  float _time = 0;
  double _curTime = 0;
  std::function<void(double)> _onUpdate;
};
