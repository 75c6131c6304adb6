#pragma once
// A battle pickup: a small falling body a broken cube throws into the field. It is kicked sideways
// when shown, falls under the collision layer's gravity, bounces off the side walls (colliders
// tagged "Wall"), is caught by the plane's magnet zone ("Magnet") and pulled in, and is collected
// when it touches the plane ("Plane"); one that falls below its loss line is lost. Every kind shares
// this body behaviour; a kind adds its payload, its per-update work and its collection. Pickups are
// pooled per kind for the app's lifetime and never destroyed.
#include <glm/glm.hpp>

#include "battle/cubes/GameBaseObject.h"
#include "battle/cubes/GameItemArg.h"
#include "core/pool/IPoolBehaviour.h"
#include "engine/physics/Collider2D.h"

namespace engine {
class Body2D;
class SpriteRenderer;
}  // namespace engine

class GameItem : public GameBaseObject, public IPoolBehaviour, public engine::ContactListener2D {
 public:
  // Where a resting pickup waits, out of sight.
  static constexpr glm::vec3 kParkedPos{3000.0f, 3000.0f, 0.0f};
  static constexpr float kDefaultAngle = 60.0f;

  // The sprite's bounds in world units, taken on creation; `height` sets the loss line.
  float wide = 0;
  float height = 0;
  // The Item record id (1 to 10), set by whoever spawns the pickup.
  int id = 0;

  // Set in the template.
  engine::SpriteRenderer* sprRenderer = nullptr;
  engine::Body2D* rigidbodyItem = nullptr;
  // The smaller kick angle in degrees; a kick leaves between `angle` and `angle` + 40.
  float angle = kDefaultAngle;
  // The kick's force.
  float velocity = 350;

  void OnAwake() override;
  void OnStart() override;

  // Shows the pickup at arg.pos (world, z 0), reads the payload and kicks it to a random side.
  virtual void OnShow(const GameItemArg& arg);
  // One update of the manager's pass: the kind's own work, the magnet pull, then the loss line.
  virtual void OnUpdate(float time);
  // Freezes the body (remembering whether it was caught) and thaws it again.
  virtual void OnPause();
  virtual void OnResume();
  // Ends a running effect; nothing for the kinds without one.
  virtual void OnClear() {}
  // Parks and hides the pickup and hands it back to its pool (once: the pool refuses a second time).
  void OnRecycle() override;

  // A random side: at a draw of 50..99 of 0..99 to the left (min, max), else mirrored to the right.
  void AddForceRandom(float minAngle, float maxAngle);
  // One kick: straight up turned counter-clockwise by a random angle between min and max (positive
  // angles kick to the left), applied once as a force.
  void AddForce(float minAngle, float maxAngle);
  // The pull while caught: released when the plane is dead, else towards the plane's position.
  void UpdateMagnet(float time);

  // Catch, collection and wall bounce.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  bool isCaught() const;
  float border() const { return _border; }

 protected:
  // The kind's work of an update, before the magnet pull.
  virtual void UpdateOwn(float time) {}
  // Reads the payload of a show; a payload of the wrong type throws std::bad_any_cast.
  virtual void ReadPayload(const GameItemArg& arg) {}
  // The collection by touch.
  virtual void TriggerPlane(engine::Collider2D& plane) = 0;
  virtual float KickForce() const { return velocity; }
  // One update's pull of a caught pickup: 800 units a second towards the plane.
  virtual void Pull(float time);
  // What the kind puts back when it rests (the angle a boss gave it).
  virtual void ResetOnRecycle() {}
  virtual void ReturnToPool() = 0;
  // Moves towards the plane's local position by at most `step`: the pull never carries a pickup
  // past the plane, so the contact pass finds it on the plane.
  void MoveTowardsPlane(float step);

  float _border = -1e30f;
  bool _isKinematic = false;
  glm::vec2 _pausedVelocity{0.0f};
};
