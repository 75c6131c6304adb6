#pragma once
// The base of the battle's scene objects (cubes, pickups, blasts, the plane's shield): it keeps its
// transform and hands the engine's Awake and Start to the kind as OnAwake and OnStart.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class GameBaseObject : public engine::Behaviour {
 public:
  engine::Transform* tran = nullptr;

  void Awake() override {
    tran = &transform();
    OnAwake();
  }
  void Start() override { OnStart(); }

 protected:
  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;
};
