/*
 * Derives world position, rotation and scale by recursing up the parents, and moves objects about
 * the tree. Only the local values are stored and nothing is cached, so they can be written
 * directly, and each world read walks to the root. The world setters undo the parent's part to
 * find the local value. Reparenting combines both: it reads the world values, relinks the object
 * through the scene, writes them back under the new parent and finally reports any change of
 * activation.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Wraps into 0 up to, but not including, 360: -90 becomes 270. A tiny negative angle plus 360 can
// round to 360 itself, which the last test turns into 0.
float Normalise360(float deg) {
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 359.9999f) d = 0;
  return d;
}
}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& deg) {
  glm::vec3 r = glm::radians(deg);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first. ToEuler reads its angles from the matrix of exactly this
  // product, so the two must change together.
  return qy * qx * qz;
}

// Element (1, 2) of the matrix is -sin x, so -0.5 there gives x = 30. As asin stays within 90
// degrees either way, other angles for the same rotation can come back: (100, 0, 0) returns about
// (80, 180, 180).
glm::vec3 Transform::ToEuler(const glm::quat& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm indexes by column first; this lets the formulas below use row, column.
  auto R = [&](int r, int c) { return m[c][r]; };
  // Rounding can push the value slightly past 1, where asin gives NaN.
  float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {
    // With x at 90 degrees up or down, y and z turn about the same axis, so z is fixed at 0 and y
    // takes the whole turn.
    z = 0;
    y = std::atan2(-R(2, 0), R(0, 0));
  }
  glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
  return {Normalise360(d.x), Normalise360(d.y), Normalise360(d.z)};
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  // A point is scaled first, then rotated, then moved.
  return glm::scale(m, localScale);
}

glm::mat4 Transform::localToWorldMatrix() const {
  Object* p = owner_.parent();
  return p ? p->transform().localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
  // Uses the rotation alone, so scale and position do not affect a direction.
  return rotation() * d;
}

glm::vec3 Transform::position() const {
  Object* p = owner_.parent();
  return p ? p->transform().TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& w) {
  Object* p = owner_.parent();
  localPosition = p ? p->transform().InverseTransformPoint(w) : w;
}

glm::quat Transform::rotation() const {
  Object* p = owner_.parent();
  return p ? p->transform().rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& w) {
  Object* p = owner_.parent();
  // World is parent times local, so local is the parent's inverse times world, in that order.
  // Normalising keeps rounding from building up.
  localRotation = p ? glm::normalize(glm::inverse(p->transform().rotation()) * w) : w;
}

glm::vec3 Transform::lossyScale() const {
  Object* p = owner_.parent();
  return p ? p->transform().lossyScale() * localScale : localScale;
}

glm::vec3 Transform::localEulerAngles() const {
  return ToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  localRotation = FromEuler(d);
}
glm::vec3 Transform::eulerAngles() const {
  return ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
  SetRotation(FromEuler(d));
}

Object* Transform::parent() const {
  return owner_.parent();
}
std::size_t Transform::childCount() const {
  return owner_.children().size();
}
Object* Transform::GetChild(std::size_t i) const {
  return i < owner_.children().size() ? owner_.children()[i].get() : nullptr;
}

void Transform::SetParent(Object* newParent, bool worldPositionStays) {
  if (newParent == owner_.parent()) return;
  // A destroyed object has left the tree, and a destroyed parent would hide a live child from it.
  if (owner_.IsDestroyed() || (newParent && newParent->IsDestroyed())) return;
  for (Object* a = newParent; a; a = a->parent())
    if (a == &owner_) return;  // would make a cycle
  // Read before relinking, since these depend on the old parent.
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  Scene& scene = owner_.scene();
  // Holds the object alive between the two lists. Detach also clears parent_, so the new parent is
  // set after it.
  Object::Ptr self = scene.Detach(owner_);
  owner_.parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(std::move(self));
  else
    scene.AddRoot(std::move(self));
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    glm::vec3 ps = newParent ? newParent->transform().lossyScale() : glm::vec3(1.0f);
    // A world scale of 2 under a parent scale of 4 gives 0.5 here; a zero parent axis takes the
    // world value, avoiding a division by zero.
    for (int i = 0; i < 3; ++i) localScale[i] = ps[i] != 0 ? ws[i] / ps[i] : ws[i];
  }
  bool nowActive = owner_.activeInHierarchy();
  // Comes last, so the callbacks see the final place and transform.
  if (wasActive != nowActive) owner_.NotifyActivation(nowActive);
}

int Transform::GetSiblingIndex() const {
  const auto& list = owner_.parent() ? owner_.parent()->children() : owner_.scene().roots();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &owner_) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = owner_.parent() ? owner_.parent()->children_ : owner_.scene().roots_;
  int cur = GetSiblingIndex();
  if (cur < 0) return;
  auto self = list[cur];
  list.erase(list.begin() + cur);
  // The index counts with the object already removed: moving A to 1 in A, B, C leaves B, C and
  // then gives B, A, C.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, self);
}

void Transform::SetAsLastSibling() {
  // Larger than a real list, so the clamp turns it into the end.
  SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

}  // namespace engine
