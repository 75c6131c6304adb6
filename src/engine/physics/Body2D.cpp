/*
 * Ties a body to the physics world for its lifetime and gathers the forces its next step will use.
 */
#include "engine/physics/Body2D.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Body2D::Body2D() : world_(&Runtime::Current().Get<Physics2D>()) {
  world_->Register(*this);
}

Body2D::~Body2D() {
  if (world_) world_->Unregister(*this);
}

void Body2D::OnComponentDestroyed() {
  if (world_) world_->Unregister(*this);
  // Null keeps the destructor from unregistering again.
  world_ = nullptr;
}

void Body2D::SetMass(float m) {
  // Written negated so that NaN is refused too.
  if (!(m > 0)) throw std::invalid_argument("a body's mass must be above 0");
  mass_ = m;
}

void Body2D::SetKinematic(bool k) {
  kinematic_ = k;
  if (k) force_ = glm::vec2(0.0f);
}

void Body2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (kinematic_) return;
  if (mode == ForceMode2D::Impulse)
    velocity_ += force / mass_;
  else
    force_ += force;
}

}  // namespace engine
