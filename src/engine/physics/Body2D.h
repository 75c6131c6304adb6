#pragma once
// A simple 2D body for falling pickups and for what solid contacts push: gravity (scaled), one-off
// forces and impulses, a velocity, and a kinematic switch. The physics pass moves it (in game time)
// before it looks for contacts. A dynamic body falls along y = y0 + v0 t + g t^2 / 2 exactly (its
// step is exact for constant acceleration). A kinematic body keeps its velocity and feels neither
// gravity nor forces nor contact pushes.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Physics2D;

enum class ForceMode2D {
  Force,    // spread over the next physics step: velocity += force / mass * dt
  Impulse,  // at once: velocity += force / mass
};

class Body2D : public Behaviour {
 public:
  static constexpr const char* kTypeName = "Body2D";
  std::string TypeName() const override { return kTypeName; }

  Body2D();
  ~Body2D() override;

  glm::vec2 velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 v) { velocity_ = v; }
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float g) { gravityScale_ = g; }
  // Throws std::invalid_argument unless above 0.
  float mass() const { return mass_; }
  void SetMass(float m);
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool k);
  // The kinematic flag as given, and the velocity zero (a caught or released pickup).
  void SetKinematicWithVelocityZero(bool k) {
    SetKinematic(k);
    velocity_ = glm::vec2(0.0f);
  }

  // Ignored while kinematic.
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);

  void OnComponentDestroyed() override;

 private:
  friend class Physics2D;
  Physics2D* world_ = nullptr;
  glm::vec2 velocity_{0.0f};
  glm::vec2 force_{0.0f};  // waiting for the next step
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  bool kinematic_ = false;
};

}  // namespace engine
