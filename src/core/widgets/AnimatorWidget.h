#pragma once
// Plays named states of its animator and reports once when the state played last reaches its end,
// destroying its object then if asked.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"

class AnimatorWidget : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "AnimatorWidget"; }

  VELMORA_BINDABLE(AnimatorWidget)
  VELMORA_BIND(engine::Animator*, Animer);
  bool IsDestory = false;
  std::function<void()> finishCallback;

  void Play(const std::string& name);
  void Play(const std::string& name, std::function<void()> callback);
  void SetCallback(std::function<void()> callback) { finishCallback = std::move(callback); }
  void Pause();
  void Recover();
  // A layer the animator does not have falls back to layer 0 (logged).
  void AddStateInfo(int layerIndex);
  int layerIndex() const { return _LayerIndex; }

  void Awake() override;
  void Update() override;

 private:
  int _LayerIndex = 0;
  bool _IsPause = false;  // the end has been reported
};
