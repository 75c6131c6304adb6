// The collision layer as the battles use it, in-process: the runtime stepped at 1/60 s, objects made
// from templates written here, stand-ins for bullets, targets, pickups and viruses that follow the
// contracts the battle code will (a target ignores a spent bullet; a pickup is caught by the magnet;
// a virus reflects its heading on the wall's normal).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/res/Templates.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "support/ScratchAssets.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

// A projectile that rises and, once it has hit, is spent: parked far away and marked free.
class StandInBullet : public Behaviour {
 public:
  bool isDirty = false;
  float speed = 30;
  void Update() override {
    if (!isDirty) transform().localPosition.y += speed * Time();
  }
  void Clean() {
    transform().localPosition = {5000, 5000, 0};
    isDirty = true;
  }

 private:
  static float Time() { return Runtime::Current().time().deltaTime(); }
};

// A target that takes a hit from every bullet it touches that is still in play.
class StandInTarget : public Behaviour, public ContactListener2D {
 public:
  std::vector<std::string> hits;
  int ignored = 0;
  void OnTriggerEnter2D(Collider2D& other) override {
    auto* b = other.object().GetComponent<StandInBullet>();
    if (!b) return;
    if (b->isDirty) {
      ++ignored;
      return;
    }
    hits.push_back(other.object().name());
    b->Clean();
  }
};

// A pickup that the magnet zone catches: kinematic, velocity zero.
class StandInPickup : public Behaviour, public ContactListener2D {
 public:
  int caught = 0;
  float caughtAt = -1;
  void OnTriggerEnter2D(Collider2D& other) override {
    if (!other.CompareTag("Magnet")) return;
    ++caught;
    caughtAt = static_cast<float>(Runtime::Current().time().time());
    object().GetComponent<Body2D>()->SetKinematicWithVelocityZero(true);
  }
};

// A virus that moves itself and reflects its heading on a wall's normal.
class StandInVirus : public Behaviour, public ContactListener2D {
 public:
  glm::vec2 velocity{0};
  std::vector<glm::vec2> normals;
  void Update() override {
    transform().localPosition += glm::vec3(velocity * Runtime::Current().time().deltaTime(), 0);
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (!c.other->CompareTag("WallLeft")) return;
    normals.push_back(c.normal);
    velocity -= 2 * glm::dot(velocity, c.normal) * c.normal;
  }
};

// Something entered by the growing shock wave.
class EnterClock : public Behaviour, public ContactListener2D {
 public:
  std::vector<float> enters;
  void OnTriggerEnter2D(Collider2D& other) override {
    if (other.CompareTag("ImpactWave"))
      enters.push_back(static_cast<float>(Runtime::Current().time().time()));
  }
};

class Contacts : public EngineTest {
 protected:
  void SetUp() override { RegisterPhysicsTypes(); }
  void Write(const std::string& path, const std::string& text) { assets.WriteJson(path, text); }
  Object& Make(const std::string& path) {
    auto r = rt.Get<res::Templates>().TryInstantiate(path);
    if (!r.object) throw std::runtime_error(r.error);
    return *r.object;
  }
  Physics2D& world() { return rt.Get<Physics2D>(); }

  ScratchAssets assets;
};

TEST_F(Contacts, BulletsHitEachTargetOnceInCreationOrderAndASpentOneIsIgnored) {
  // Bullets on a layer that ignores itself, so that the parked ones do not meet each other.
  world().IgnoreLayerCollision(10, 10);
  Write("Test/bullet", R"({"name": "bullet", "layer": 10, "components": [
      {"type": "Collider2D", "shape": "box", "size": [0.2, 0.4], "isTrigger": true}]})");
  Write("Test/cube", R"({"name": "cube", "components": [
      {"type": "Collider2D", "shape": "box", "size": [1.08, 1.08], "isTrigger": true}]})");
  // Two cubes one above the other, overlapping by 0.2; three lanes of bullets below.
  std::vector<StandInTarget*> cubes;
  for (int row = 0; row < 2; ++row) {
    Object& c = Make("Test/cube");
    c.SetName("cube" + std::to_string(row));
    c.transform().localPosition = {0, 3 + 0.88f * static_cast<float>(row), 0};
    cubes.push_back(&c.AddComponent<StandInTarget>());
  }
  Object& wide = Make("Test/cube");  // one more, off to the side, that nothing reaches
  wide.transform().localPosition = {4, 3, 0};
  auto& untouched = wide.AddComponent<StandInTarget>();
  std::vector<StandInBullet*> bullets;
  for (int i = 0; i < 3; ++i) {
    Object& b = Make("Test/bullet");
    b.SetName("bullet" + std::to_string(i));
    b.transform().localPosition = {-0.3f + 0.3f * static_cast<float>(i), -1.0f - 0.5f * static_cast<float>(i),
                                   0};
    bullets.push_back(&b.AddComponent<StandInBullet>());
  }
  rt.StepSeconds(1);
  // Each bullet reaches the lower cube first and is spent there: the upper cube gets none.
  EXPECT_EQ(cubes[0]->hits, (std::vector<std::string>{"bullet0", "bullet1", "bullet2"}));
  EXPECT_TRUE(cubes[1]->hits.empty());
  EXPECT_TRUE(untouched.hits.empty());
  for (auto* b : bullets) EXPECT_TRUE(b->isDirty);

  // Now a bullet that reaches both cubes in one frame, in their overlap: the older cube hits and
  // spends it; the younger one still hears of it in the same pass and ignores the spent bullet.
  bullets[0]->isDirty = false;
  bullets[0]->speed = 0;
  bullets[0]->transform().localPosition = {0, 3.44f, 0};
  rt.Step(kDt);
  EXPECT_EQ(cubes[0]->hits.size(), 4u);
  EXPECT_TRUE(cubes[1]->hits.empty());
  EXPECT_EQ(cubes[1]->ignored, 1);
  // Parked: no pair is left but the cubes' own overlap.
  rt.Step(kDt);
  EXPECT_EQ(world().contactCount(), 1u);
}

TEST_F(Contacts, GrowingMagnetCatchesAPickupAlreadyInsideTheNewRadius) {
  Write("Test/plane", R"({"name": "plane", "tag": "Plane", "components": [
      {"type": "Collider2D", "shape": "circle", "radius": 0.4, "isTrigger": true}],
    "children": [{"name": "magnet", "components": [
      {"type": "Collider2D", "shape": "circle", "radius": 1, "isTrigger": true, "tag": "Magnet"}]}]})");
  Write("Test/pickup", R"({"name": "pickup", "components": [
      {"type": "Collider2D", "shape": "circle", "radius": 0.2, "isTrigger": true},
      {"type": "Body2D", "gravityScale": 0, "isKinematic": false}]})");
  Object& plane = Make("Test/plane");
  Object& pickup = Make("Test/pickup");
  pickup.transform().localPosition = {0, 2, 0};
  auto& p = pickup.AddComponent<StandInPickup>();
  rt.StepFrames(10);
  EXPECT_EQ(p.caught, 0);
  auto* magnet = plane.Find("magnet")->GetComponent<Collider2D>();
  for (float r : {4.0f, 10.0f}) {
    magnet->SetRadius(r);
    rt.StepFrames(10);
  }
  EXPECT_EQ(p.caught, 1);  // entered at 4, stayed at 10
  EXPECT_TRUE(pickup.GetComponent<Body2D>()->isKinematic());
}

TEST_F(Contacts, ShockWaveScaledFromNothingEntersABoxHalfWayUpAtHalfTime) {
  // The wave's collider child is a box of half height 3 centred on its parent; its y scale grows
  // linearly from 0 to 1 over 3 s, so its top passes 1.5 at 1.5 s.
  Write("Test/wave",
        R"({"name": "wave", "children": [{"name": "ColliderImpactWave", "transform": {"scale": [1, 0, 1]},
      "components": [{"type": "Collider2D", "shape": "box", "size": [10.8, 6], "isTrigger": true,
                      "tag": "ImpactWave"}]}]})");
  Object& wave = Make("Test/wave");
  Object& box = Object::Create("box");
  box.transform().localPosition = {0, 1.6f, 0};  // bottom edge 1.5 above the wave's centre
  box.AddComponent<Collider2D>().SetBox({0.2f, 0.2f});
  auto& clock = box.AddComponent<EnterClock>();
  Tween::ScaleY(*wave.Find("ColliderImpactWave"), 1, 3).SetEase(Ease::Linear);
  rt.StepSeconds(3.5);
  ASSERT_EQ(clock.enters.size(), 1u);
  EXPECT_NEAR(clock.enters[0], 1.5f, kDt + 1e-4f);
}

TEST_F(Contacts, SolidVirusAgainstTheWallGetsTheWallsNormal) {
  Write("Test/wall", R"({"name": "wall", "tag": "WallLeft", "components": [
      {"type": "Collider2D", "shape": "box", "size": [1, 30]}]})");
  Write("Test/virus", R"({"name": "virus", "components": [
      {"type": "Collider2D", "shape": "circle", "radius": 0.5},
      {"type": "Body2D", "gravityScale": 0}]})");
  Object& wall = Make("Test/wall");
  wall.transform().localPosition = {-5.9f, 0, 0};  // inner face at x = -5.4
  Object& virus = Make("Test/virus");
  auto& v = virus.AddComponent<StandInVirus>();
  v.velocity = {-6, 6};  // 45 degrees towards the wall
  float leftmost = 0;
  for (int f = 0; f < 120; ++f) {
    rt.Step(kDt);
    leftmost = std::min(leftmost, virus.transform().position().x);
  }
  ASSERT_EQ(v.normals.size(), 1u);
  EXPECT_NEAR(v.normals[0].x, 1, 1e-5f);
  EXPECT_NEAR(v.normals[0].y, 0, 1e-5f);
  EXPECT_NEAR(v.velocity.x, 6, 1e-4f);  // reflected
  EXPECT_NEAR(v.velocity.y, 6, 1e-4f);
  EXPECT_GE(leftmost, -4.9f - 1e-3f);  // separated: the circle never sits inside the wall
}

TEST_F(Contacts, BombQueryFindsAtMost25CubesOfItsLayer) {
  Write("Test/cube", R"({"name": "cube", "layer": 8, "components": [
      {"type": "Collider2D", "shape": "box", "size": [1.08, 1.08]}]})");
  Write("Test/coin", R"({"name": "coin", "components": [
      {"type": "Collider2D", "shape": "circle", "radius": 0.2, "isTrigger": true}]})");
  // A wall of 5 x 8 cubes with a coin in front of each.
  for (int i = 0; i < 40; ++i) {
    glm::vec3 at{-2.16f + 1.08f * static_cast<float>(i % 5), 1.08f * static_cast<float>(i / 5), 0};
    Object& c = Make("Test/cube");
    c.SetName("cube" + std::to_string(i));
    c.transform().localPosition = at;
    Make("Test/coin").transform().localPosition = at;
  }
  OverlapResults found{};
  struct Case {
    const char* what;
    glm::vec2 center, size;
    int count;
  };
  const Case cases[] = {
      {"the whole wall: capped", {0, 4}, {20, 20}, 25},
      {"a 3 x 3 ring", {0, 2.16f}, {2.16f, 2.16f}, 9},
      {"a column (touching its neighbours would count)", {1.08f, 4}, {0.5f, 13 * 1.08f}, 8},
  };
  for (const Case& c : cases) {
    int n = world().OverlapBox(c.center, c.size, 0, found, 1u << 8);
    EXPECT_EQ(n, c.count) << c.what;
    for (int k = 0; k < n; ++k) EXPECT_EQ(found[k]->object().name().rfind("cube", 0), 0u) << c.what;
    for (int k = 1; k < n; ++k) EXPECT_LT(found[k - 1]->creationIndex(), found[k]->creationIndex()) << c.what;
  }
  EXPECT_EQ(world().OverlapBox({0, 4}, {20, 20}, 0, found, 1u << 8), 25);
  EXPECT_EQ(found[0]->object().name(), "cube0");
  EXPECT_EQ(found[24]->object().name(), "cube24");
}

TEST_F(Contacts, FallingPickupFollowsTheParabolaUntilCaught) {
  Write("Test/pickup", R"({"name": "pickup", "components": [
      {"type": "Collider2D", "shape": "circle", "radius": 0.2, "isTrigger": true},
      {"type": "Body2D", "gravityScale": 1, "mass": 1}]})");
  Object& pickup = Make("Test/pickup");
  pickup.transform().localPosition = {0, 5, 0};
  auto* body = pickup.GetComponent<Body2D>();
  body->AddForce({0, 3}, ForceMode2D::Impulse);
  const float y0 = 5, v0 = 3, g = 9.81f;
  for (int f = 1; f <= 90; ++f) {
    rt.Step(kDt);
    float t = static_cast<float>(f) * kDt;
    ASSERT_NEAR(pickup.transform().position().y, y0 + v0 * t - g * t * t / 2, 1e-3f) << "frame " << f;
  }
  body->SetKinematicWithVelocityZero(true);
  float held = pickup.transform().position().y;
  rt.StepFrames(60);
  EXPECT_EQ(pickup.transform().position().y, held);
}

}  // namespace
