#pragma once
// A 2D collision shape on an object: a circle or a box around an offset, following the transform's
// world position, rotation and scale. A trigger only reports contacts; a solid one also gets a
// contact normal and, when it belongs to a dynamic body, is pushed out of what it touches. The
// contact pass runs once a frame (after tweens, before LateUpdate) and reports enter, stay and exit
// to the components of both objects that implement ContactListener2D, in collider creation order.
//
//   auto& c = obj.AddComponent<engine::Collider2D>();
//   c.SetCircle(0.25f);
//   c.SetTrigger(true);
//   c.SetTag("ImpactWave");   // else the object's tag
//   c.SetLayer(8);            // else the object's layer
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Physics2D;
class Body2D;
class ContactListener2D;

// The collider's world shape as the contact pass and the queries see it.
struct WorldShape2D {
  enum class Kind : std::uint8_t { Circle, Box };
  Kind kind = Kind::Circle;
  glm::vec2 center{0.0f};
  float radius = 0.0f;          // circle
  glm::vec2 axisX{1.0f, 0.0f};  // box: unit axes in the world
  glm::vec2 axisY{0.0f, 1.0f};
  glm::vec2 half{0.0f};            // box: half extents along the axes
  glm::vec2 min{0.0f}, max{0.0f};  // bounding box
};

class Collider2D : public Behaviour {
 public:
  static constexpr const char* kTypeName = "Collider2D";
  std::string TypeName() const override { return kTypeName; }

  enum class Shape : std::uint8_t { Circle, Box };

  Collider2D();
  ~Collider2D() override;

  Shape shape() const { return shape_; }
  void SetCircle(float radius);
  void SetBox(glm::vec2 size);
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 s) { size_ = s; }
  // In the object's local units (scaled and rotated with it).
  glm::vec2 offset() const { return offset_; }
  void SetOffset(glm::vec2 o) { offset_ = o; }

  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool t) { trigger_ = t; }

  // The collider's own tag, else its object's.
  const std::string& tag() const;
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag() == t; }
  // 0..31: the collider's own layer, else its object's (an object layer outside the range counts as 0).
  int layer() const;
  // Throws std::out_of_range outside 0..31.
  void SetLayer(int layer);

  // The world shape now (from the current transforms).
  WorldShape2D ComputeWorldShape() const;
  // The point of the collider nearest to `point` (the point itself when it lies inside).
  glm::vec2 ClosestPoint(glm::vec2 point) const;
  bool OverlapPoint(glm::vec2 point) const;

  // The body this collider moves with: the nearest Body2D on its object or above, or null.
  Body2D* attachedBody() const;
  std::uint32_t creationIndex() const { return serial_; }
  // Moves the collider to the end of the creation order, as if it were made now: a pooled object
  // used again meets others, and is found by the queries, in the order of its new life.
  void Renew();

  void OnComponentDestroyed() override;

 private:
  friend class Physics2D;
  Physics2D* world_ = nullptr;
  std::uint32_t serial_ = 0;
  Shape shape_ = Shape::Box;
  float radius_ = 0.5f;
  glm::vec2 size_{1.0f};
  glm::vec2 offset_{0.0f};
  bool trigger_ = false;
  std::optional<std::string> tag_;
  int layer_ = -1;  // -1: the object's
  // The contact listeners among the object's components, as of `listenersVersion_`.
  struct Listener {
    Component* component;
    ContactListener2D* listener;
    Behaviour* behaviour;  // null for a plain component
  };
  static constexpr std::size_t kListenersReserved = 4;
  std::vector<Listener> listeners_;
  std::uint32_t listenersVersion_ = 0;
  bool listenersKnown_ = false;
};

// What a solid contact tells each side. `normal` points from `other` towards `self` (for a virus
// against a wall: the wall's outward normal); `point` is where the two touch, in the world.
struct Collision2D {
  Collider2D* self = nullptr;
  Collider2D* other = nullptr;
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};
  float depth = 0.0f;  // how far they overlapped before separation (0 on exit)
};

// Implemented by components that want their object's contacts. A pair is a trigger pair when either
// collider is a trigger, else a solid pair.
class ContactListener2D {
 public:
  virtual ~ContactListener2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerStay2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
  virtual void OnCollisionEnter2D(const Collision2D& c) {}
  virtual void OnCollisionStay2D(const Collision2D& c) {}
  virtual void OnCollisionExit2D(const Collision2D& c) {}
};

}  // namespace engine
