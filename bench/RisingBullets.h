#pragma once
// The virus benches' bullets: `count` harmless small bullets (trigger boxes on their own layer, which
// ignores itself) strewn over the 10.8 x 19.2 field from a fixed seed; Rise moves them up half a unit
// and wraps them at the top, so contacts begin and end every frame.
#include <cstdint>
#include <vector>

#include "battle/common/Bullet.h"
#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace bench {

class HarmlessBullet : public Bullet {
 public:
  HarmlessBullet() { type = BulletType::SmallBullet; }
};

class RisingBullets {
 public:
  static constexpr int kLayer = 9;

  RisingBullets(engine::Runtime& rt, engine::Object& parent, int count) {
    rt.Get<engine::Physics2D>().IgnoreLayerCollision(kLayer, kLayer);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
      engine::Object& b = engine::Object::Create("bullet", &parent);
      b.layer = kLayer;
      b.transform().localPosition = {-5.4f + 10.8f * next(), -9.6f + 19.2f * next(), 0};
      auto& c = b.AddComponent<engine::Collider2D>();
      c.SetBox({0.2f, 0.5f});
      c.SetTrigger(true);
      b.AddComponent<HarmlessBullet>();
      _moving.push_back(&b.transform());
    }
  }
  void Rise() {
    for (auto* t : _moving) {
      t->localPosition.y += 0.5f;
      if (t->localPosition.y > 9.6f) t->localPosition.y -= 19.2f;
    }
  }

 private:
  std::vector<engine::Transform*> _moving;
};

}  // namespace bench
