#pragma once
// What the row of active pickups shows of one working pickup: its icon picture, the colour of its
// count-down line, its kind (which names it) and the two events of its effect time. The pickups
// themselves live in the virus battle, above this layer; they implement this to be shown.
#include <glm/glm.hpp>
#include <string>

#include "core/base/GameEvent.h"
#include "engine/scene/Handle.h"

namespace engine {
class Object;
}

class ItemIconSource {
 public:
  // The kinds the row has a name for; any other kind keeps the template's text.
  enum class IconKind {
    Other = 0,
    WeakenVenom = 1,
    FastFireRate = 2,
    EnhanceBulletDamage = 3,
    CoinBullet = 4,
    SlowPlayer = 5,
    EnhanceVenom = 6,
    ExpandVenom = 7,
    Shield = 8
  };

  virtual ~ItemIconSource() = default;

  // (seconds elapsed, effect duration), raised while the effect runs.
  GameEvent<float, float> EventItemCountDownUpdate;
  // Raised once when the effect ends.
  GameEvent<> EventItemTimeOut;

  virtual const std::string& IconSprite() const = 0;
  virtual glm::vec4 IconLineColor() const = 0;
  virtual IconKind IconKindOf() const = 0;
  // The scene object the pickup lives on: once it is gone, so are its events.
  virtual engine::Handle<engine::Object> IconOwner() = 0;
};
