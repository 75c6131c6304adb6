// The collision layer: shapes under scale and rotation, enter/stay/exit in creation order, what
// callbacks may change, solid contacts, queries and bodies.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "ContactProbe.h"
#include "engine/EngineTest.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Shapes2D.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

class Physics : public EngineTest {
 protected:
  // An object at `at` with a collider shaped by `shape` and a probe writing into the journal.
  Object& Shaped(const std::string& name, glm::vec2 at, bool trigger,
                 const std::function<void(Collider2D&)>& shape) {
    Object& o = Object::Create(name);
    o.transform().localPosition = glm::vec3(at, 0);
    auto& c = o.AddComponent<Collider2D>();
    shape(c);
    c.SetTrigger(trigger);
    o.AddComponent<ContactProbe>(journal);
    return o;
  }
  Object& Circle(const std::string& name, glm::vec2 at, float r, bool trigger = true) {
    return Shaped(name, at, trigger, [&](Collider2D& c) { c.SetCircle(r); });
  }
  Object& Box(const std::string& name, glm::vec2 at, glm::vec2 size, bool trigger = true) {
    return Shaped(name, at, trigger, [&](Collider2D& c) { c.SetBox(size); });
  }
  void Frame() {
    journal.clear();
    rt.Step(1.0f / 60);
  }
  Physics2D& world() { return rt.Get<Physics2D>(); }
  ContactJournal journal;
};

TEST(Shapes2D, OverlapFollowsScaleRotationAndOffset) {
  using shapes2d::Make;
  using S = Collider2D::Shape;
  auto at = [](glm::vec2 p, float deg, glm::vec2 scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(p, 0));
    m = glm::rotate(m, glm::radians(deg), glm::vec3(0, 0, 1));
    return glm::scale(m, glm::vec3(scale, 1));
  };
  struct Case {
    const char* what;
    WorldShape2D a, b;
    bool overlap;
  };
  const Case cases[] = {
      {"circles apart", Make(at({0, 0}, 0, {1, 1}), S::Circle, 1, {}, {}),
       Make(at({2.1f, 0}, 0, {1, 1}), S::Circle, 1, {}, {}), false},
      {"circles touching", Make(at({0, 0}, 0, {1, 1}), S::Circle, 1, {}, {}),
       Make(at({2, 0}, 0, {1, 1}), S::Circle, 1, {}, {}), true},
      {"radius follows the larger scale", Make(at({0, 0}, 0, {0.5f, 2}), S::Circle, 1, {}, {}),
       Make(at({2.9f, 0}, 0, {1, 1}), S::Circle, 1, {}, {}), true},
      {"offset in local units is scaled", Make(at({0, 0}, 0, {2, 2}), S::Circle, 0.1f, {}, {1, 0}),
       Make(at({2, 0}, 0, {1, 1}), S::Circle, 0.1f, {}, {}), true},
      {"offset turns with the object", Make(at({0, 0}, 90, {1, 1}), S::Circle, 0.1f, {}, {1, 0}),
       Make(at({0, 1}, 0, {1, 1}), S::Circle, 0.1f, {}, {}), true},
      {"long box turned 90 reaches up", Make(at({0, 0}, 90, {1, 1}), S::Box, 0, {4, 0.2f}, {}),
       Make(at({0, 1.9f}, 0, {1, 1}), S::Circle, 0.1f, {}, {}), true},
      {"long box turned 90 no longer reaches sideways",
       Make(at({0, 0}, 90, {1, 1}), S::Box, 0, {4, 0.2f}, {}),
       Make(at({1.5f, 0}, 0, {1, 1}), S::Circle, 0.1f, {}, {}), false},
      {"box scaled to zero height", Make(at({0, 0}, 0, {1, 0}), S::Box, 0, {1, 6}, {}),
       Make(at({0, 0.5f}, 0, {1, 1}), S::Box, 0, {0.2f, 0.2f}, {}), false},
      {"box scaled to half height", Make(at({0, 0}, 0, {1, 0.5f}), S::Box, 0, {1, 6}, {}),
       Make(at({0, 1.6f}, 0, {1, 1}), S::Box, 0, {0.2f, 0.2f}, {}), true},
      {"box corner misses a circle on the diagonal", Make(at({0, 0}, 0, {1, 1}), S::Box, 0, {2, 2}, {}),
       Make(at({1.5f, 1.5f}, 0, {1, 1}), S::Circle, 0.6f, {}, {}), false},
      {"turned boxes, separated along a turned axis", Make(at({0, 0}, 45, {1, 1}), S::Box, 0, {2, 2}, {}),
       Make(at({1.5f, 1.5f}, 45, {1, 1}), S::Box, 0, {2, 0.2f}, {}), false},
      {"turned boxes overlapping", Make(at({0, 0}, 45, {1, 1}), S::Box, 0, {2, 2}, {}),
       Make(at({1.1f, 0}, 0, {1, 1}), S::Box, 0, {0.5f, 0.5f}, {}), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shapes2d::Overlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(shapes2d::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
  }
}

TEST(Shapes2D, NormalPointsFromFirstToSecond) {
  struct Case {
    const char* what;
    WorldShape2D a, b;
    glm::vec2 normal;
    float depth;
  };
  const Case cases[] = {
      {"circle right of circle", shapes2d::Circle({0, 0}, 1), shapes2d::Circle({1.5f, 0}, 1), {1, 0}, 0.5f},
      {"circle above a box",
       shapes2d::Box({0, 0}, {4, 2}, 0),
       shapes2d::Circle({0, 1.25f}, 0.5f),
       {0, 1},
       0.25f},
      {"box left of a circle",
       shapes2d::Circle({0, 0}, 0.5f),
       shapes2d::Box({-0.9f, 0}, {1, 4}, 0),
       {-1, 0},
       0.1f},
      {"circle centre inside a box",
       shapes2d::Box({0, 0}, {4, 2}, 0),
       shapes2d::Circle({1.8f, 0}, 0.5f),
       {1, 0},
       0.7f},
      {"boxes side by side",
       shapes2d::Box({0, 0}, {2, 2}, 0),
       shapes2d::Box({1.8f, 0.5f}, {2, 2}, 0),
       {1, 0},
       0.2f},
  };
  for (const Case& c : cases) {
    shapes2d::Manifold m;
    ASSERT_TRUE(shapes2d::Overlap(c.a, c.b, &m)) << c.what;
    EXPECT_NEAR(m.normal.x, c.normal.x, 1e-5f) << c.what;
    EXPECT_NEAR(m.normal.y, c.normal.y, 1e-5f) << c.what;
    EXPECT_NEAR(m.depth, c.depth, 1e-5f) << c.what;
  }
}

TEST_F(Physics, EnterStayExitReachBothObjectsInCreationOrder) {
  Object& a = Circle("a", {0, 0}, 0.5f);
  Object& b = Circle("b", {5, 0}, 0.5f);
  Object& c = Circle("c", {0.5f, 0}, 0.5f);  // touches a from the start
  Frame();
  EXPECT_EQ(journal, (ContactJournal{"a enter c", "c enter a"}));
  b.transform().localPosition = {0.2f, 0, 0};  // now touches a and c
  Frame();
  EXPECT_EQ(journal,
            (ContactJournal{"a enter b", "b enter a", "a stay c", "c stay a", "b enter c", "c enter b"}));
  a.transform().localPosition = {-5, 0, 0};
  Frame();
  EXPECT_EQ(journal,
            (ContactJournal{"a exit b", "b exit a", "a exit c", "c exit a", "b stay c", "c stay b"}));
  Frame();
  EXPECT_EQ(journal, (ContactJournal{"b stay c", "c stay b"}));
  (void)c;
}

TEST_F(Physics, AnyStartOfOverlapRaisesEnterOnce) {
  Object& zone = Circle("zone", {0, 0}, 1);
  Object& item = Circle("item", {2, 0}, 0.25f);
  auto* zc = zone.GetComponent<Collider2D>();
  Frame();
  EXPECT_TRUE(journal.empty());

  struct Step {
    const char* what;
    std::function<void()> change;
    ContactJournal expect;
  };
  const Step steps[] = {
      {"radius grows over the item", [&] { zc->SetRadius(4); }, {"zone enter item", "item enter zone"}},
      {"grows further: still inside", [&] { zc->SetRadius(10); }, {"zone stay item", "item stay zone"}},
      {"disabled", [&] { zc->SetEnabled(false); }, {"zone exit item", "item exit zone"}},
      {"enabled again", [&] { zc->SetEnabled(true); }, {"zone enter item", "item enter zone"}},
      {"item deactivated", [&] { item.SetActive(false); }, {"zone exit item"}},
      {"item back", [&] { item.SetActive(true); }, {"zone enter item", "item enter zone"}},
      {"zone scaled down",
       [&] { zone.transform().localScale = glm::vec3(0.1f); },
       {"zone exit item", "item exit zone"}},
      {"scaled up",
       [&] { zone.transform().localScale = glm::vec3(1); },
       {"zone enter item", "item enter zone"}},
      {"layers told to ignore each other",
       [&] {
         item.GetComponent<Collider2D>()->SetLayer(9);
         world().IgnoreLayerCollision(0, 9);
       },
       {"zone exit item", "item exit zone"}},
      {"and to meet again",
       [&] { world().IgnoreLayerCollision(0, 9, false); },
       {"zone enter item", "item enter zone"}},
  };
  for (const Step& s : steps) {
    s.change();
    Frame();
    EXPECT_EQ(journal, s.expect) << s.what;
  }
}

TEST_F(Physics, WhatACallbackChangesCountsFromTheNextPass) {
  Object& bullet = Circle("bullet", {0, 0}, 0.1f);
  Object& t1 = Box("t1", {0, 0}, {1, 1});
  Box("t2", {0, 0.2f}, {1, 1});
  auto* probe = t1.GetComponent<ContactProbe>();
  Object* made = nullptr;
  probe->onEnter = [&](Collider2D& other) {
    if (other.object().name() != "bullet") return;
    other.SetEnabled(false);  // the bullet is spent
    made = &Circle("late", {0, 0}, 1);
  };
  Frame();
  // t2 still hears of the bullet in this pass; the collider made in the callback is not in it.
  EXPECT_EQ(journal, (ContactJournal{"bullet enter t1", "t1 enter bullet", "bullet enter t2",
                                     "t2 enter bullet", "t1 enter t2", "t2 enter t1"}));
  probe->onEnter = nullptr;
  Frame();
  EXPECT_EQ(journal, (ContactJournal{"bullet exit t1", "t1 exit bullet", "bullet exit t2", "t2 exit bullet",
                                     "t1 stay t2", "t2 stay t1", "t1 enter late", "late enter t1",
                                     "t2 enter late", "late enter t2"}));
  ASSERT_NE(made, nullptr);
  (void)bullet;
}

TEST_F(Physics, ADestroyedObjectGetsNoCallback) {
  Object& a = Circle("a", {0, 0}, 1);
  Object& b = Circle("b", {0.5f, 0}, 1);
  Object& c = Circle("c", {-0.5f, 0}, 1);
  a.GetComponent<ContactProbe>()->onEnter = [&](Collider2D& other) {
    if (other.object().name() == "b") rt.scene().DestroyImmediate(c);
  };
  Frame();
  // a meets b first and destroys c at once: nothing more goes to or about c.
  EXPECT_EQ(journal, (ContactJournal{"a enter b", "b enter a"}));
  Frame();
  EXPECT_EQ(journal, (ContactJournal{"a stay b", "b stay a"}));
  // Destroyed at the end of a frame: its pairs end without an exit.
  rt.scene().Destroy(b);
  Frame();
  EXPECT_EQ(journal, (ContactJournal{"a stay b", "b stay a"}));  // b is still there during the pass
  Frame();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(world().contactCount(), 0u);
}

TEST_F(Physics, SolidContactGetsTheWallsNormalAndIsSeparated) {
  Object& wall = Box("wall", {-1, 0}, {1, 10}, false);  // right face at x = -0.5
  Object& virus = Circle("virus", {0, 0}, 0.5f, false);
  virus.AddComponent<Body2D>().SetGravityScale(0);
  virus.GetComponent<Body2D>()->SetVelocity({-3, 1});
  Frame();  // moves 0.05 into the wall, then is pushed out
  ASSERT_EQ(journal, (ContactJournal{"wall hit virus", "virus hit wall"}));
  const Collision2D& seen = virus.GetComponent<ContactProbe>()->lastCollision;
  EXPECT_NEAR(seen.normal.x, 1, 1e-5f);
  EXPECT_NEAR(seen.normal.y, 0, 1e-5f);
  EXPECT_NEAR(seen.point.x, -0.5f, 1e-4f);
  EXPECT_NEAR(seen.depth, 0.05f, 1e-4f);
  const Collision2D& wallSaw = wall.GetComponent<ContactProbe>()->lastCollision;
  EXPECT_NEAR(wallSaw.normal.x, -1, 1e-5f);
  EXPECT_NEAR(virus.transform().position().x, 0, 1e-4f);                 // back to touching
  EXPECT_EQ(virus.GetComponent<Body2D>()->velocity(), glm::vec2(0, 1));  // no more motion into the wall
  EXPECT_NEAR(wall.transform().position().x, -1, 1e-6f);  // a collider without a body never moves
  Frame();
  EXPECT_EQ(journal, (ContactJournal{"wall touch virus", "virus touch wall"}));
}

TEST_F(Physics, TriggerPairsAreNeitherSeparatedNorSolid) {
  Box("wall", {-1, 0}, {1, 10}, false);
  Object& item = Circle("item", {-0.6f, 0}, 0.5f, true);
  item.AddComponent<Body2D>().SetGravityScale(0);
  Frame();
  EXPECT_EQ(journal, (ContactJournal{"wall enter item", "item enter wall"}));
  EXPECT_NEAR(item.transform().position().x, -0.6f, 1e-6f);
}

TEST_F(Physics, OverlapQueriesAreMaskedCappedAndInCreationOrder) {
  for (int i = 0; i < 40; ++i) {
    Object& o = Box("cube" + std::to_string(i),
                    {static_cast<float>(i % 8) * 0.5f - 2, static_cast<float>(i / 8) * 0.5f}, {0.4f, 0.4f});
    if (i % 2) o.GetComponent<Collider2D>()->SetLayer(8);
  }
  Object& off = Box("off", {0, 0}, {0.4f, 0.4f});
  off.GetComponent<Collider2D>()->SetEnabled(false);
  OverlapResults buf{};
  struct Case {
    const char* what;
    glm::vec2 center, size;
    std::uint32_t mask;
    int count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"all 40 in reach, 25 kept", {0, 1}, {10, 10}, kAllLayers, 25, "cube0", "cube24"},
      {"layer 8 only: the odd ones", {0, 1}, {10, 10}, 1u << 8, 20, "cube1", "cube39"},
      {"layer 0 only, one row", {0, 0}, {10, 0.1f}, 1u << 0, 4, "cube0", "cube6"},
      {"nothing on layer 3", {0, 1}, {10, 10}, 1u << 3, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    int n = world().OverlapBox(c.center, c.size, 0, buf, c.mask);
    EXPECT_EQ(n, c.count) << c.what;
    if (n > 0) {
      EXPECT_EQ(buf[0]->object().name(), c.first) << c.what;
      EXPECT_EQ(buf[n - 1]->object().name(), c.last) << c.what;
    }
  }
  std::array<Collider2D*, 3> small{};
  EXPECT_EQ(world().OverlapCircle({-2, 0}, 0.25f, small), 1);
  EXPECT_EQ(small[0]->object().name(), "cube0");
  EXPECT_EQ(world().OverlapCircle({-2, 0}, 5, small), 3);  // the caller's buffer is the cap
}

TEST_F(Physics, ClosestPointOnTheCollider) {
  Object& box = Box("box", {1, 1}, {2, 2});
  box.transform().SetLocalEulerAngles({0, 0, 90});
  box.transform().localScale = {2, 1, 1};  // 4 high, 2 wide once turned
  auto* c = box.GetComponent<Collider2D>();
  struct Case {
    glm::vec2 from, expect;
  };
  const Case cases[] = {
      {{1, 10}, {1, 3}}, {{5, 1}, {2, 1}}, {{1.2f, 1.5f}, {1.2f, 1.5f}}, {{-3, -5}, {0, -1}}};
  for (const Case& k : cases) {
    glm::vec2 p = Physics2D::ClosestPoint(k.from, *c);
    EXPECT_NEAR(p.x, k.expect.x, 1e-4f);
    EXPECT_NEAR(p.y, k.expect.y, 1e-4f);
  }
}

TEST_F(Physics, FallingBodyFollowsTheParabolaUntilKinematic) {
  Object& o = Object::Create("pickup");
  o.transform().localPosition = {0, 2, 0};
  auto& body = o.AddComponent<Body2D>();
  body.SetGravityScale(0.5f);
  body.AddForce({0, 4}, ForceMode2D::Impulse);  // v0 = 4 up (mass 1)
  const float g = 9.81f * 0.5f;
  for (int frame = 1; frame <= 60; ++frame) {
    rt.Step(1.0f / 60);
    float t = frame / 60.0f;
    ASSERT_NEAR(o.transform().position().y, 2 + 4 * t - g * t * t / 2, 1e-4f) << "frame " << frame;
  }
  body.SetKinematicWithVelocityZero(true);
  float held = o.transform().position().y;
  body.AddForce({0, 100});  // ignored while kinematic
  rt.StepFrames(30);
  EXPECT_EQ(o.transform().position().y, held);
  body.SetKinematicWithVelocityZero(false);
  rt.StepFrames(1);
  EXPECT_LT(o.transform().position().y, held);
}

TEST_F(Physics, ForceSpreadsOverOneStepImpulseActsAtOnce) {
  Object& o = Object::Create("pickup");
  auto& body = o.AddComponent<Body2D>();
  body.SetGravityScale(0);
  body.SetMass(2);
  body.AddForce({120, 0});  // the ordinary mode: 120 / 2 * (1/60) = 1 unit/s
  EXPECT_EQ(body.velocity(), glm::vec2(0));
  rt.Step(1.0f / 60);
  EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
  rt.Step(1.0f / 60);
  EXPECT_NEAR(body.velocity().x, 1, 1e-5f);  // once only
  body.AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(body.velocity().x, 3, 1e-5f);
  EXPECT_THROW(body.SetMass(0), std::invalid_argument);
}

TEST_F(Physics, TagAndLayerDefaultToTheObjects) {
  Object& o = Object::Create("plane");
  o.tag = "Plane";
  o.layer = 7;
  auto& c = o.AddComponent<Collider2D>();
  EXPECT_TRUE(c.CompareTag("Plane"));
  EXPECT_EQ(c.layer(), 7);
  c.SetTag("Magnet");
  c.SetLayer(9);
  EXPECT_EQ(c.tag(), "Magnet");
  EXPECT_EQ(c.layer(), 9);
  EXPECT_THROW(c.SetLayer(32), std::out_of_range);
  o.layer = 75;  // a sorting layer number, not a collision layer
  auto& d = Object::Create("other").AddComponent<Collider2D>();
  d.object().layer = 75;
  EXPECT_EQ(d.layer(), 0);
}

TEST_F(Physics, CollidersOnOneBodyOrObjectNeverMeet) {
  Object& plane = Circle("plane", {0, 0}, 0.5f);
  plane.AddComponent<Body2D>().SetKinematic(true);
  Object& magnet = Object::Create("magnet", &plane);
  magnet.AddComponent<Collider2D>().SetCircle(2);
  magnet.AddComponent<ContactProbe>(journal);
  plane.AddComponent<Collider2D>().SetCircle(0.2f);
  Circle("item", {1, 0}, 0.2f);
  Frame();
  EXPECT_EQ(journal, (ContactJournal{"magnet enter item", "item enter magnet"}));
}

}  // namespace

namespace {

// Pairs found out of creation order - a collider's partners lie right to left - are still delivered
// in it: with few and with many partners per collider, in a dense field and in a sparse one (a far
// parked collider spreads the occupied cells thin).
TEST_F(Physics, ManyPartnersArriveInCreationOrder) {
  struct Case {
    int partners;
    bool sparse;
  };
  // The hub stays within the grid's cells per proxy (30 partners: 31 by 2 cells), so its pairs come
  // from the grid, in the grid's order; the partners lie a unit apart and never touch each other.
  for (const Case& c : {Case{5, false}, Case{30, false}, Case{5, true}, Case{30, true}}) {
    const std::string what = std::to_string(c.partners) + (c.sparse ? " sparse" : " dense");
    std::vector<Object*> made;
    made.push_back(&Box("hub", {0, 0}, {static_cast<float>(c.partners), 1}));
    for (int i = 0; i < c.partners; ++i)
      made.push_back(&Circle("s" + std::to_string(i), {c.partners / 2.0f - 0.5f - i, 0.3f}, 0.3f));
    if (c.sparse) {
      made.push_back(&Object::Create("parked"));
      made.back()->transform().localPosition = {5000, 5000, 0};
      made.back()->AddComponent<Collider2D>().SetCircle(0.5f);
    }
    Frame();
    ContactJournal expected;
    for (int i = 0; i < c.partners; ++i) {
      const std::string s = "s" + std::to_string(i);
      expected.push_back("hub enter " + s);
      expected.push_back(s + " enter hub");
    }
    EXPECT_EQ(journal, expected) << what;
    for (Object* o : made) rt.scene().DestroyImmediate(*o);
    Frame();
  }
}

// The broad phase must find every pair the shapes themselves say overlap: random circles and turned
// boxes, boxes touching exactly on cell boundaries, and ones too big for the grid, checked against
// every pair tested directly.
TEST_F(Physics, BroadPhaseMissesNoPair) {
  std::uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  std::vector<Collider2D*> all;
  for (int i = 0; i < 150; ++i) {
    Object& o = Object::Create("r" + std::to_string(i));
    o.transform().localPosition = {next() * 12 - 6, next() * 12 - 6, 0};
    o.transform().SetLocalEulerAngles({0, 0, next() * 360});
    auto& c = o.AddComponent<Collider2D>();
    if (i % 2)
      c.SetCircle(0.05f + next());
    else
      c.SetBox({0.1f + next() * 2, 0.1f + next() * 2});
    all.push_back(&c);
  }
  for (int i = 0; i < 16; ++i) {  // unit boxes edge to edge on the cell lines
    Object& o = Object::Create("g" + std::to_string(i));
    o.transform().localPosition = {static_cast<float>(i % 4) + 0.5f, static_cast<float>(i / 4) + 0.5f, 0};
    all.push_back(&o.AddComponent<Collider2D>());
  }
  for (int i = 0; i < 3; ++i) {
    Object& o = Object::Create("big" + std::to_string(i));
    o.transform().localPosition = {static_cast<float>(i) * 3 - 3, 0, 0};
    auto& c = o.AddComponent<Collider2D>();
    c.SetBox({1, 20});
    all.push_back(&c);
  }
  for (float cell : {1.0f, 0.3f, 4.0f}) {
    world().SetCellSize(cell);
    rt.Step(1.0f / 60);
    std::size_t expected = 0;
    for (std::size_t a = 0; a < all.size(); ++a)
      for (std::size_t b = a + 1; b < all.size(); ++b)
        if (shapes2d::Overlap(all[a]->ComputeWorldShape(), all[b]->ComputeWorldShape())) ++expected;
    EXPECT_EQ(world().contactCount(), expected) << "cell " << cell;
    EXPECT_GT(expected, 100u);
  }
}

}  // namespace

// A collider whose object has no listener is passed over without a visit: one that gains a
// listener from a callback still hears the rest of that pass, as a visited one would.
TEST_F(Physics, ListenerAttachedInACallbackHearsTheRestOfThePass) {
  Object& a = Circle("a", {0, 0}, 1);
  auto quiet = [](const std::string& name, glm::vec2 at) -> Object& {
    Object& o = Object::Create(name);
    o.transform().localPosition = glm::vec3(at, 0);
    auto& c = o.AddComponent<Collider2D>();
    c.SetCircle(1);
    c.SetTrigger(true);
    return o;
  };
  Object& q = quiet("q", {0.5f, 0});
  Object& z = quiet("z", {-0.5f, 0});
  a.GetComponent<ContactProbe>()->onEnter = [&](Collider2D& other) {
    for (Object* o : {&q, &z})
      if (!o->GetComponent<ContactProbe>()) o->AddComponent<ContactProbe>(journal);
    (void)other;
  };
  Frame();
  EXPECT_EQ(journal,
            (ContactJournal{"a enter q", "q enter a", "a enter z", "z enter a", "q enter z", "z enter q"}));
  Frame();
  EXPECT_EQ(journal,
            (ContactJournal{"a stay q", "q stay a", "a stay z", "z stay a", "q stay z", "z stay q"}));
}

// A listener that destroys an object at once - its own, or the other one, listening or not - ends
// the event there: nothing more goes to either side, and the pair ends without an exit.
TEST_F(Physics, ListenerDestroyingAnObjectAtOnceEndsTheEvent) {
  struct Case {
    const char* what;
    bool otherListens;
    bool destroysItself;
  };
  for (const Case& c : {Case{"its own object", true, true}, Case{"the other, listening", true, false},
                        Case{"the other, not listening", false, false}}) {
    Object& a = Circle("a", {0, 0}, 1);
    Object& b = Object::Create("b");
    b.transform().localPosition = {0.5f, 0, 0};
    auto& bc = b.AddComponent<Collider2D>();
    bc.SetCircle(1);
    bc.SetTrigger(true);
    if (c.otherListens) b.AddComponent<ContactProbe>(journal);
    Handle<Object> survivor = (c.destroysItself ? b : a).handle();
    a.GetComponent<ContactProbe>()->onEnter = [&, victim = c.destroysItself ? &a : &b](Collider2D&) {
      rt.scene().DestroyImmediate(*victim);
    };
    Frame();
    EXPECT_EQ(journal, (ContactJournal{"a enter b"})) << c.what;
    Frame();
    EXPECT_TRUE(journal.empty()) << c.what;
    EXPECT_EQ(world().contactCount(), 0u) << c.what;
    ASSERT_NE(survivor.get(), nullptr) << c.what;
    rt.scene().DestroyImmediate(*survivor.get());
  }
}
