#include "engine/physics/Collider2D.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Shapes2D.h"
#include "engine/scene/Object.h"

namespace engine {

Collider2D::Collider2D() : world_(&Runtime::Current().Get<Physics2D>()) {
  serial_ = world_->Register(*this);
  // Room for the listeners an object usually has, so that the first contact of an object made
  // before the frame (a cube of a new wall) allocates nothing in the frame.
  listeners_.reserve(kListenersReserved);
}

Collider2D::~Collider2D() {
  if (world_) world_->Unregister(*this);
}

void Collider2D::Renew() {
  if (!world_) return;
  world_->Unregister(*this);
  serial_ = world_->Register(*this);
}

void Collider2D::OnComponentDestroyed() {
  if (world_) world_->Unregister(*this);
  world_ = nullptr;
}

void Collider2D::SetCircle(float radius) {
  shape_ = Shape::Circle;
  radius_ = radius;
}

void Collider2D::SetBox(glm::vec2 size) {
  shape_ = Shape::Box;
  size_ = size;
}

const std::string& Collider2D::tag() const {
  return tag_ ? *tag_ : object().tag;
}

int Collider2D::layer() const {
  if (layer_ >= 0) return layer_;
  int l = object().layer;
  return l >= 0 && l < 32 ? l : 0;
}

void Collider2D::SetLayer(int layer) {
  if (layer < 0 || layer > 31)
    throw std::out_of_range("a collider layer is 0 to 31, not " + std::to_string(layer));
  layer_ = layer;
}

WorldShape2D Collider2D::ComputeWorldShape() const {
  // The world affine map up the parent chain in 3 x 3 pieces: the pass does this for every collider.
  auto local = [](const Transform& tr) {
    glm::mat3 m = glm::mat3_cast(tr.localRotation);
    m[0] *= tr.localScale.x;
    m[1] *= tr.localScale.y;
    m[2] *= tr.localScale.z;
    return m;
  };
  glm::mat3 linear = local(transform());
  glm::vec3 t = transform().localPosition;
  for (const Object* p = object().parent(); p; p = p->parent()) {
    glm::mat3 pl = local(p->transform());
    t = pl * t + p->transform().localPosition;
    linear = pl * linear;
  }
  return shapes2d::Make(linear, t, shape_, radius_, size_, offset_);
}

glm::vec2 Collider2D::ClosestPoint(glm::vec2 point) const {
  return shapes2d::ClosestPoint(ComputeWorldShape(), point);
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
  return shapes2d::Overlap(ComputeWorldShape(), shapes2d::Circle(point, 0.0f));
}

Body2D* Collider2D::attachedBody() const {
  for (const Object* o = &object(); o; o = o->parent())
    if (auto* b = o->GetComponent<Body2D>()) return b;
  return nullptr;
}

}  // namespace engine
