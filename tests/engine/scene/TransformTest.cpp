/*
 * Checks the transform hierarchy: local against world values, Euler angles against quaternions,
 * reparenting, sibling order and lookup by path. The Transforms fixture gives each test a child
 * under a parent that is moved, turned and scaled, so that applying those three steps in a wrong
 * order gives a wrong number. localPosition and localScale are written directly as fields, while
 * rotation and world values go through methods, and a later read of position() must reflect what
 * was written.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/EngineTest.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
// Same rotation (q and -q are one rotation).
void ExpectSameRotation(glm::quat a, glm::quat b) {
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
}
}  // namespace

class Transforms : public EngineTest {
 protected:
  // A parent at (10, 0, 0), turned 90 degrees about z, scaled by 2.
  Object& parent = Object::Create("parent");
  Object& child = Object::Create("child", &parent);
  void SetUp() override {
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().localScale = glm::vec3(2);
  }
};

TEST_F(Transforms, WorldPositionGoesThroughRotatedAndScaledParents) {
  child.transform().localPosition = {1, 0, 0};
  // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
  ExpectNear(child.transform().position(), {10, 2, 0});
  Object& grandchild = Object::Create("grandchild", &child);
  grandchild.transform().localPosition = {0, 1, 0};
  // In the parent's space the grandchild is at (1, 1, 0): scaled (2, 2, 0), turned (-2, 2, 0),
  // moved (8, 2, 0).
  ExpectNear(grandchild.transform().position(), {8, 2, 0});

  child.transform().SetPosition({4, 6, 1});
  // The same steps backwards: (4, 6, 1) less the parent's position is (-6, 6, 1), turned back (6,
  // 6, 1), halved (3, 3, 0.5).
  ExpectNear(child.transform().localPosition, {3, 3, 0.5f});
  ExpectNear(child.transform().position(), {4, 6, 1});
  ExpectNear(child.transform().lossyScale(), glm::vec3(2));
}

TEST_F(Transforms, WorldRotationComposesWithTheParents) {
  child.transform().SetLocalEulerAngles({0, 0, 30});
  ExpectNear(child.transform().eulerAngles(), {0, 0, 120});
  child.transform().SetEulerAngles({0, 0, 45});
  // 45 in the world less the parent's 90 is -45, given as 315.
  ExpectNear(child.transform().localEulerAngles(), {0, 0, 315});
  ExpectNear(child.transform().right(), {std::sqrt(0.5f), std::sqrt(0.5f), 0});
}

TEST(TransformEuler, DegreesApplyZThenXThenY) {
  const glm::vec3 d{30, 40, 50};
  auto axis = [](float deg, glm::vec3 a) { return glm::angleAxis(glm::radians(deg), a); };
  // Quaternion products apply the rightmost factor first, so z comes first and y last.
  ExpectSameRotation(Transform::FromEuler(d),
                     axis(40, {0, 1, 0}) * axis(30, {1, 0, 0}) * axis(50, {0, 0, 1}));
}

TEST(TransformEuler, RoundTripGivesAnglesIn0To360) {
  struct Case {
    glm::vec3 in, out;
  };
  // Angles come back within one turn: -30 as 330, -50 as 310, 720 as 0. The 89 stays just short of
  // x = 90, where y and z turn about the same axis and can't be told apart.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, 40, -50}, {330, 40, 310}},
      {{0, 270, 0}, {0, 270, 0}},
      {{0, 0, 720}, {0, 0, 0}},
      {{89, 10, 0}, {89, 10, 0}},
      {{0, 0, 359.99f}, {0, 0, 359.99f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectNear(Transform::ToEuler(Transform::FromEuler(c.in)), c.out, 2e-3f);
  }
}

TEST_F(Transforms, ReparentKeepingWorldValues) {
  Object& other = Object::Create("other");
  other.transform().localPosition = {0, 5, 0};
  other.transform().localScale = glm::vec3(0.5f);
  child.transform().localPosition = {1, 0, 0};
  child.transform().SetLocalEulerAngles({0, 0, 10});
  const glm::vec3 wp = child.transform().position();
  const glm::quat wr = child.transform().rotation();
  const glm::vec3 ws = child.transform().lossyScale();

  child.transform().SetParent(&other);
  EXPECT_EQ(child.parent(), &other);
  ExpectNear(child.transform().position(), wp);
  ExpectSameRotation(child.transform().rotation(), wr);
  ExpectNear(child.transform().lossyScale(), ws);
  // World scale 2 under a parent scaled by 0.5 needs a local scale of 4.
  ExpectNear(child.transform().localScale, glm::vec3(4));
}

TEST_F(Transforms, ReparentKeepingLocalValues) {
  child.transform().localPosition = {1, 0, 0};
  child.transform().SetParent(nullptr, false);
  EXPECT_EQ(child.parent(), nullptr);
  ExpectNear(child.transform().position(), {1, 0, 0});
  EXPECT_EQ(rt.scene().Find("child"), &child);
}

TEST_F(Transforms, ReparentUnderItsOwnDescendantIsRefused) {
  // This would close a loop in the tree; the call leaves both parent links as they were.
  parent.transform().SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
}

TEST_F(Transforms, ReparentOfDestroyedObjectsIsRefused) {
  Object& other = Object::Create("other");
  auto keep = child.shared_from_this();  // someone still holds the destroyed object
  rt.scene().DestroyImmediate(child);
  child.transform().SetParent(&other);
  EXPECT_EQ(other.transform().childCount(), 0u);

  Object& loose = Object::Create("loose");
  // Now the target is the destroyed one: loose must stay a root and not hang under a dead object.
  auto keepParent = other.shared_from_this();
  rt.scene().DestroyImmediate(other);
  loose.transform().SetParent(&other);
  EXPECT_EQ(loose.parent(), nullptr);
  EXPECT_EQ(rt.scene().Find("loose"), &loose);
}

TEST_F(Transforms, SiblingOrder) {
  Object& b = Object::Create("b", &parent);
  Object& c = Object::Create("c", &parent);
  EXPECT_EQ(c.transform().GetSiblingIndex(), 2);
  c.transform().SetAsFirstSibling();
  EXPECT_EQ(parent.transform().GetChild(0), &c);
  EXPECT_EQ(parent.transform().GetChild(1), &child);
  child.transform().SetAsLastSibling();
  EXPECT_EQ(parent.transform().GetChild(1), &b);
  EXPECT_EQ(parent.transform().GetChild(2), &child);
  // An index past the end is clamped to the last place: c, b, child becomes c, child, b.
  b.transform().SetSiblingIndex(99);
  EXPECT_EQ(b.transform().GetSiblingIndex(), 2);
  EXPECT_EQ(parent.transform().GetChild(3), nullptr);
  Object& root2 = Object::Create("root2");
  root2.transform().SetAsFirstSibling();
  EXPECT_EQ(rt.scene().roots().front().get(), &root2);
}

TEST_F(Transforms, FindByPath) {
  Object& leaf = Object::Create("txt_tip", &child);
  EXPECT_EQ(parent.Find("child/txt_tip"), &leaf);
  EXPECT_EQ(rt.scene().Find("parent/child/txt_tip"), &leaf);
  EXPECT_EQ(rt.scene().Find("parent"), &parent);
  EXPECT_EQ(parent.Find("child/missing"), nullptr);
  EXPECT_EQ(rt.scene().Find("child"), nullptr);  // not a root
  EXPECT_EQ(leaf.Path(), "parent/child/txt_tip");
}
