/*
 * Checks the helper that loads sprite and texture sets from templates and keeps them under an
 * inactive holder, so that a path asked for twice gives the same component. Names are then looked
 * up on the set itself, and an unknown name or a failed load throws a runtime_error whose text the
 * tests compare. Cached sets belong to the scene of one runtime and cannot outlive it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/res/SpriteResHelper.h"
#include "engine/Runtime.h"
#include "engine/res/ComponentRegistry.h"

namespace {

class SpriteResHelperTest : public ::testing::Test {
 protected:
  void TearDown() override { SpriteResHelper::ResetForTests(); }
  engine::Runtime rt;
  SpriteResHelper& helper = SpriteResHelper::Instance();
};

// The message of what `fn` throws, or "" when it does not throw.
template <class Fn>
std::string Thrown(Fn fn) {
  // Only runtime_error is turned into text; an exception of another type escapes and fails the
  // test.
  try {
    fn();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

TEST_F(SpriteResHelperTest, ASetIsLoadedOnceAndAnswersByName) {
  SpriteResComponent& set = helper.GetSpriteRes("Test/sprites_test");
  // Comparing addresses shows that the second call returns the cached component, and the child
  // count below that no second copy was made.
  EXPECT_EQ(&helper.GetSpriteRes("Test/sprites_test"), &set);
  engine::Object* holder = rt.scene().Find("SpriteResContainer");
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_EQ(holder->children().size(), 1u);

  EXPECT_EQ(set.GetSprite("plane_1").name, "plane_1");
  const engine::Sprite& p2 = set.GetSprite("plane_2");
  EXPECT_EQ(p2.size, glm::vec2(64, 32));
  EXPECT_FLOAT_EQ(p2.pixelsPerUnit, 50.0f);
  EXPECT_EQ(Thrown([&] { set.GetSprite("plane_9"); }), "Sprite key is null:plane_9");
  EXPECT_EQ(Thrown([&] { set.GetSprite(""); }), "Sprite key is null:");  // empty slots are not entries

  TextureResComponent& textures = helper.GetTextureRes("Test/textures_test");
  EXPECT_EQ(textures.GetTexture("scene_1").name, "scene_1");
  EXPECT_EQ(Thrown([&] { textures.GetTexture("scene_2"); }), "Texture key is null:scene_2");
}

TEST_F(SpriteResHelperTest, ASetThatCannotBeLoadedThrowsItsTemplateError) {
  EXPECT_EQ(Thrown([&] { helper.GetSpriteRes("Test/no_set"); }), "template Test/no_set: not found");
  EXPECT_EQ(Thrown([&] { helper.GetSpriteRes("Test/textures_test"); }),
            "template Test/textures_test: no SpriteResComponent on its root");
  // The textures template does exist, so this also shows that a copy lacking the wanted component
  // is not left in the holder.
  EXPECT_TRUE(rt.scene().Find("SpriteResContainer")->children().empty());
}

TEST_F(SpriteResHelperTest, AnEmptySetHasNoNamesAndDuplicatesAreALoadError) {
  engine::Object& o = engine::Object::Create("set");
  auto& empty = o.AddComponent<SpriteResComponent>();
  // With no data applied the list stays unset, and a lookup must still give the usual missing-key
  // error.
  empty.Init();
  EXPECT_FALSE(empty.sprites().has_value());
  EXPECT_EQ(Thrown([&] { empty.GetSprite("a"); }), "Sprite key is null:a");

  const auto* type = engine::res::ComponentRegistry::Instance().Find("SpriteResComponent");
  ASSERT_NE(type, nullptr);
  auto& dup = o.AddComponent<SpriteResComponent>();
  // Applies the data directly, without a template file. The third entry repeats the first, so the
  // names cannot all be keys and the load is refused.
  EXPECT_EQ(Thrown([&] { type->apply(dup, nlohmann::json::parse(R"({"sprites": ["a", "b", "a"]})")); }),
            "duplicate sprite name a");
}

TEST_F(SpriteResHelperTest, ASetFromAnEarlierRunIsLoadedAgain) {
  {
    // Becomes the current runtime until the block ends and takes its scene with it. The helper
    // outlives it, so the next request must drop the dead entry and load into rt's scene.
    engine::Runtime earlier;
    helper.GetSpriteRes("Test/sprites_test");
  }
  SpriteResComponent& set = helper.GetSpriteRes("Test/sprites_test");
  EXPECT_EQ(&set.object().scene(), &rt.scene());
  EXPECT_EQ(set.GetSprite("plane_1").name, "plane_1");
}

}  // namespace
