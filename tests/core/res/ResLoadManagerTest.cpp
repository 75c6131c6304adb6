/*
 * Checks how templates are prepared ahead of use and how copies are handed out. PreLoad puts one
 * inactive copy per path under a holder object, while ResLoad returns a separate active copy at
 * the scene root whether or not the path was prepared. Failed loads give null and a log line.
 * Counting scene roots and holder children exposes stray copies.
 */
#include <gtest/gtest.h>

#include "core/res/ResLoadManager.h"
#include "core/res/SpriteResHelper.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace {

class ResLoadManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { SpriteResHelper::Instance(); }  // registers the sprite-set types
  // Both singletons are reset while the runtime still exists, because TearDown runs before the
  // members are destroyed. The next test's fixture then fetches its own manager reference.
  void TearDown() override {
    ResLoadManager::ResetForTests();
    SpriteResHelper::ResetForTests();
  }
  engine::Runtime rt;
  ResLoadManager& mgr = ResLoadManager::Instance();
};

TEST_F(ResLoadManagerTest, EachPathIsPreparedOnceAsAnInactiveCopyAndASecondTimeKeepsTheFirst) {
  engine::log::LogCapture log;
  mgr.PreLoad({"Test/sprites_test", "Test/textures_test"});
  engine::Object* sprites = rt.scene().Find("PreResContainer/sprites_test(Clone)");
  engine::Object* textures = rt.scene().Find("PreResContainer/textures_test(Clone)");
  ASSERT_NE(sprites, nullptr);
  ASSERT_NE(textures, nullptr);
  EXPECT_FALSE(sprites->activeInHierarchy()) << "a prepared copy waits without running";
  EXPECT_FALSE(textures->activeInHierarchy());
  // A handle, not a pointer, so that a first copy destroyed by the second PreLoad would read as
  // null after the frame step.
  auto first = sprites->handle();

  mgr.PreLoad({"Test/sprites_test"});
  rt.StepFrames(1);  // a copy destroyed in between would be gone now
  EXPECT_TRUE(log.Contains("PreLoad Key is exist:Test/sprites_test"));
  ASSERT_EQ(first.get(), sprites) << "the first copy is kept";
  EXPECT_EQ(rt.scene().Find("PreResContainer/sprites_test(Clone)"), sprites);
  EXPECT_EQ(sprites->parent()->children().size(), 2u) << "and no second one made";
  EXPECT_EQ(rt.scene().roots().size(), 1u) << "nothing prepared outside the holder";
}

TEST_F(ResLoadManagerTest, ResLoadGivesAnActiveCopyAtTheRootPreparedOrNot) {
  engine::Object* unprepared = mgr.ResLoad("Test/sprites_test", true);
  ASSERT_NE(unprepared, nullptr);
  EXPECT_EQ(unprepared->parent(), nullptr);
  EXPECT_TRUE(unprepared->activeInHierarchy());
  EXPECT_EQ(unprepared->name(), "sprites_test(Clone)");

  mgr.PreLoad({"Test/sprites_test"});
  engine::Object* prepared = rt.scene().Find("PreResContainer/sprites_test(Clone)");
  engine::Object* copy = mgr.ResLoad("Test/sprites_test", true);
  ASSERT_NE(copy, nullptr);
  // The caller owns a separate object, so changing or destroying it leaves the prepared copy as it
  // was.
  EXPECT_NE(copy, prepared);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  ASSERT_NE(copy->GetComponent<SpriteResComponent>(), nullptr);
  EXPECT_EQ(copy->GetComponent<SpriteResComponent>()->sprites()->size(), 4u);
  rt.StepFrames(1);
  EXPECT_EQ(rt.scene().Find("PreResContainer/sprites_test(Clone)"), prepared) << "the prepared copy stays";
  EXPECT_FALSE(prepared->activeInHierarchy());
}

TEST_F(ResLoadManagerTest, ResLoadOfAComponentTheTemplateLacksLeavesNothing) {
  engine::log::LogCapture log;
  ASSERT_NE(mgr.ResLoad<TextureResComponent>("Test/textures_test"), nullptr);
  EXPECT_EQ(mgr.ResLoad<SpriteResComponent>("Test/textures_test", true), nullptr);
  EXPECT_TRUE(log.Contains("template Test/textures_test: no SpriteResComponent on its root"));
  EXPECT_EQ(mgr.ResLoad("Test/none"), nullptr);
  EXPECT_TRUE(log.Contains("template Test/none: not found"));
  // The one root is the textures copy loaded successfully at the start; neither failed load added
  // another.
  EXPECT_EQ(rt.scene().roots().size(), 1u);
}

}  // namespace
