#pragma once
// The side walls of the battle field, shared by both battles: two solid boxes just outside the
// screen's left and right edges, under sprite layer 75. Each wall object is tagged "WallLeft" or
// "WallRight" (what the viruses read of the object they touch) and its collider "Wall" (what the
// cube battle's pickups read of the collider they touch and bounce off). The walls do not meet the
// bullets.
namespace engine {
class Object;
class Transform;
}  // namespace engine

class BattleWalls {
 public:
  static constexpr int kWallLayer = 21;
  static constexpr float kThickness = 1.0f;
  static constexpr const char* kName = "BattleWalls";

  // Builds the walls under `layer` for a field of that half width and half height (once: a second
  // call finds them and only fits them again).
  static engine::Object& Spawn(engine::Transform& layer, float wideHalf, float heightHalf);
};
