// Colliders and bodies read from object templates, and bad properties named in the load error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/res/Templates.h"
#include "support/ScratchAssets.h"

using namespace engine;

namespace {

class PhysicsTypes : public EngineTest {
 protected:
  void SetUp() override { RegisterPhysicsTypes(); }
  res::Templates::Result Load(const std::string& name, const std::string& components) {
    assets.WriteJson("T/" + name,
                     R"({"name": "o", "tag": "Cube", "layer": 8, "components": [)" + components + "]}");
    return rt.Get<res::Templates>().TryInstantiate("T/" + name);
  }
  ScratchAssets assets;
};

TEST_F(PhysicsTypes, ReadsEveryField) {
  auto r = Load("full", R"({"type": "Collider2D", "shape": "circle", "radius": 0.3, "offset": [0, 0.1],
      "isTrigger": true, "tag": "Magnet", "layer": 9},
    {"type": "Collider2D", "shape": "box", "size": [1.08, 2], "enabled": false},
    {"type": "Collider2D"},
    {"type": "Body2D", "gravityScale": 0.5, "mass": 2, "isKinematic": true})");
  ASSERT_NE(r.object, nullptr) << r.error;
  auto cs = r.object->GetComponents<Collider2D>();
  ASSERT_EQ(cs.size(), 3u);
  EXPECT_EQ(cs[0]->shape(), Collider2D::Shape::Circle);
  EXPECT_FLOAT_EQ(cs[0]->radius(), 0.3f);
  EXPECT_EQ(cs[0]->offset(), glm::vec2(0, 0.1f));
  EXPECT_TRUE(cs[0]->isTrigger());
  EXPECT_EQ(cs[0]->tag(), "Magnet");
  EXPECT_EQ(cs[0]->layer(), 9);
  EXPECT_EQ(cs[1]->shape(), Collider2D::Shape::Box);
  EXPECT_EQ(cs[1]->size(), glm::vec2(1.08f, 2));
  EXPECT_FALSE(cs[1]->enabled());
  EXPECT_FALSE(cs[1]->isTrigger());
  EXPECT_EQ(cs[1]->tag(), "Cube");  // the object's
  EXPECT_EQ(cs[1]->layer(), 8);
  EXPECT_EQ(cs[2]->shape(), Collider2D::Shape::Box);  // a unit box by default
  EXPECT_EQ(cs[2]->size(), glm::vec2(1));
  auto* b = r.object->GetComponent<Body2D>();
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->gravityScale(), 0.5f);
  EXPECT_FLOAT_EQ(b->mass(), 2);
  EXPECT_TRUE(b->isKinematic());
}

TEST_F(PhysicsTypes, BadPropertiesFailTheLoadNamingThem) {
  struct Case {
    const char* name;
    const char* components;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"shape", R"({"type": "Collider2D", "shape": "triangle"})", {"T/shape", "triangle"}},
      {"typo", R"({"type": "Collider2D", "radius": 1, "isTriger": true})", {"T/typo", "isTriger"}},
      {"circle_size",
       R"({"type": "Collider2D", "shape": "circle", "size": [1, 1]})",
       {"T/circle_size", "radius"}},
      {"box_radius", R"({"type": "Collider2D", "shape": "box", "radius": 1})", {"T/box_radius", "size"}},
      {"layer", R"({"type": "Collider2D", "layer": 40})", {"T/layer", "0 to 31", "40"}},
      {"mass", R"({"type": "Body2D", "mass": 0})", {"T/mass", "mass"}},
  };
  for (const Case& c : cases) {
    auto r = Load(c.name, c.components);
    EXPECT_EQ(r.object, nullptr) << c.name;
    for (const auto& m : c.mentions)
      EXPECT_NE(r.error.find(m), std::string::npos) << c.name << ": " << r.error;
  }
}

}  // namespace
