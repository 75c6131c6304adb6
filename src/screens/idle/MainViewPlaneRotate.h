#pragma once
// Turns a model object about its flagged axes: every frame its local rotation is the game time since
// the start times m_speed, as an angle in radians, on each flagged axis, and 0 on the others. It
// turns from its first frame on. Object templates may carry it; no code adds it.
#include <string>

#include "engine/scene/Component.h"

class MainViewPlaneRotate : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "MainViewPlaneRotate"; }

  float m_speed = 1.1f;
  bool m_x = false;
  bool m_y = false;
  bool m_z = true;

  bool isTurning() const { return _IsTurn; }

  void Start() override { _IsTurn = true; }
  void Update() override;

 private:
  bool _IsTurn = false;
};
