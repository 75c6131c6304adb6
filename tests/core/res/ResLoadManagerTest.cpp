#include <gtest/gtest.h>

#include "core/res/ResLoadManager.h"
#include "core/res/SpriteResHelper.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace {

class ResLoadManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { SpriteResHelper::Instance(); }  // registers the sprite-set types
  void TearDown() override {
    ResLoadManager::ResetForTests();
    SpriteResHelper::ResetForTests();
  }
  engine::Runtime rt;
  ResLoadManager& mgr = ResLoadManager::Instance();
};

TEST_F(ResLoadManagerTest, PreparedCopiesWaitInAnInactiveHolderOncePerPath) {
  engine::log::LogCapture log;
  mgr.PreLoad({"Test/sprites_test", "Test/textures_test"});
  mgr.PreLoad({"Test/sprites_test"});
  EXPECT_TRUE(log.Contains("PreLoad Key is exist:Test/sprites_test"));

  engine::Object* holder = rt.scene().Find("PreResContainer");
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->activeSelf());
  ASSERT_EQ(holder->children().size(), 2u);
  EXPECT_EQ(holder->children()[0]->name(), "sprites_test(Clone)");
  EXPECT_EQ(rt.scene().roots().size(), 1u);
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
  EXPECT_NE(copy, prepared);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  ASSERT_NE(copy->GetComponent<SpriteResComponent>(), nullptr);
  EXPECT_EQ(copy->GetComponent<SpriteResComponent>()->sprites()->size(), 4u);
}

TEST_F(ResLoadManagerTest, ResLoadOfAComponentTheTemplateLacksLeavesNothing) {
  engine::log::LogCapture log;
  ASSERT_NE(mgr.ResLoad<TextureResComponent>("Test/textures_test"), nullptr);
  EXPECT_EQ(mgr.ResLoad<SpriteResComponent>("Test/textures_test", true), nullptr);
  EXPECT_TRUE(log.Contains("template Test/textures_test: no SpriteResComponent on its root"));
  EXPECT_EQ(mgr.ResLoad("Test/none"), nullptr);
  EXPECT_TRUE(log.Contains("template Test/none: not found"));
  EXPECT_EQ(rt.scene().roots().size(), 1u);
}

}  // namespace
