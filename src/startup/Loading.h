#pragma once
// The loading scene's behaviour: the plane bobs while scene "Main" loads in the background, and a
// percentage counts up one per frame towards the load's progress; the scene is activated at 100.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {
class Label;
struct SceneLoad;
}  // namespace engine

class Loading : public engine::Behaviour {
 public:
  // Set before the object starts.
  engine::Handle<engine::Object> plane;
  engine::Handle<engine::Object> parTxt;
  std::string sceneName = "Main";

  void Start() override;
  void Update() override;

  // One step of the routine with the load's current state; public so the counting can be driven by
  // hand. Returns false once the routine has ended.
  bool Step(float dt);
  void SetLoad(std::shared_ptr<engine::SceneLoad> load) { _load = std::move(load); }
  int shown() const { return _shown; }

  static constexpr float kWaitSeconds = 1.0f;

 private:
  enum class Phase { Wait, Read, Count, Final, Done };
  void Show();

  Phase _phase = Phase::Wait;
  float _waited = 0;
  int _shown = 0;
  int _target = 0;
  std::shared_ptr<engine::SceneLoad> _load;
};
