#pragma once
// The base of the battle objects that live on the battle layer (cubes, pickups, blasts, the plane's
// shield): it keeps its own transform and hands its creation and its start to the kind.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class GameBaseObject : public engine::Behaviour {
 public:
  engine::Transform* tran = nullptr;

  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;

  void Awake() override {
    tran = &transform();
    OnAwake();
  }
  void Start() override { OnStart(); }
};
