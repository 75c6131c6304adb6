// The plane's shield: how long it stays steady, blinks and shows for the effect that switched it on,
// and that its clock stands still with the battle's pause, so it ends on the effect's own end.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerSideFixture.h"
#include "battle/common/Player.h"
#include "battle/cubes/PlaneShield.h"
#include "core/base/Condition.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace battle_test {
namespace {

struct TimingCase {
  float duration;
  float blinkAt, end;
};

class ShieldTimingTable : public ::testing::TestWithParam<TimingCase> {};

// Up to 8 s the steady part is 5 s and the blink is cut off by the effect's end; a longer effect
// blinks for its last 3 s.
TEST_P(ShieldTimingTable, SteadyThenBlinkThenGone) {
  const TimingCase& c = GetParam();
  ShieldTiming t = ShieldTiming::For(c.duration);
  EXPECT_FLOAT_EQ(t.blinkAt, c.blinkAt);
  EXPECT_FLOAT_EQ(t.end, c.end);
  EXPECT_TRUE(t.Shown(0));
  EXPECT_TRUE(t.Shown(c.end - 0.01f));
  EXPECT_FALSE(t.Shown(c.end));
  EXPECT_FLOAT_EQ(t.Alpha(0), 1);
  EXPECT_FLOAT_EQ(t.Alpha(c.blinkAt - 0.01f), 1);
  // Each blink step is 0.2 s: transparent after the first, opaque again after the second.
  EXPECT_LT(t.Alpha(c.blinkAt + 0.1f), 1);
  EXPECT_NEAR(t.Alpha(c.blinkAt + 0.2f), 0, 1e-4);
  EXPECT_NEAR(t.Alpha(c.blinkAt + 0.4f), 1, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Durations, ShieldTimingTable,
                         ::testing::Values(TimingCase{6, 5, 6},     // the shield pickup: blinks from 5 to 6
                                           TimingCase{8, 5, 8},     // the plain 5 s + 15 x 0.2 s
                                           TimingCase{12, 9, 12}),  // steady until 3 s before the end
                         [](const auto& p) {
                           return "Effect" + std::to_string(static_cast<int>(p.param.duration));
                         });

TEST(ShieldTiming, WithoutADurationItIsTheEightSecondShield) {
  ShieldTiming t = ShieldTiming::For(ShieldTiming::kDefaultSeconds);
  EXPECT_FLOAT_EQ(t.blinkAt, 5);
  EXPECT_FLOAT_EQ(t.end, 8);
  // 15 steps: the last one ends transparent.
  EXPECT_NEAR(t.Alpha(7.999f), 0, 0.01);
}

class ShieldOnPlane : public PlayerSide {
 protected:
  void SetUp() override {
    PlayerSide::SetUp();
    plane = &Spawn(LevelType::Level, 1);
    ASSERT_TRUE(plane->shield());
  }
  // As the shield pickup does: its timer of the effect's time switches the shield off.
  void GrantShieldEffect(float seconds) {
    auto& m = PlayerManager::Instance();
    m.SetItemShield(true, seconds);
    struct ShieldEffect {};
    m.AddItemEffect<ShieldEffect>(
        {runtime_->timers().Register(seconds, [] { PlayerManager::Instance().SetItemShield(false); }),
         {},
         {}});
  }
  void Seconds(float s) { Step(static_cast<int>(std::lround(s * 60))); }
  float Alpha() const { return plane->shield()->sprRenderer->color().w; }

  Player* plane = nullptr;
};

TEST_F(ShieldOnPlane, TheTemplateMountsItHiddenAtSevenTenths) {
  PlaneShield* s = plane->shield();
  EXPECT_FALSE(s->object().activeSelf());
  EXPECT_EQ(s->transform().localScale, glm::vec3(0.7f));
  EXPECT_TRUE(s->sprRenderer);
  EXPECT_FALSE(G::isShield);
}

struct PlayCase {
  float effect;
  float pauseAt, pauseFor;  // pauseFor 0: no pause
  float checkSteady, checkBlink;
};

class ShieldPlays : public ShieldOnPlane, public ::testing::WithParamInterface<PlayCase> {};

// The picture and isShield end with the effect's timer, on the same frame, with or without a pause
// of the battle in between; while paused the blink stands still.
TEST_P(ShieldPlays, EndsWithTheEffect) {
  const PlayCase& c = GetParam();
  GrantShieldEffect(c.effect);
  EXPECT_TRUE(G::isShield);
  EXPECT_TRUE(plane->shieldShown());
  // Moves the battle on to `shieldTime` seconds of the shield's own (playing) time, pausing the
  // battle for pauseFor seconds on the way when it passes pauseAt.
  float t = 0;
  bool paused = c.pauseFor <= 0;
  auto to = [&](float shieldTime) {
    if (!paused && shieldTime >= c.pauseAt) {
      Seconds(c.pauseAt - t);
      t = c.pauseAt;
      PlayerManager::Instance().PauseLeader(false, false);
      float before = Alpha();
      Seconds(c.pauseFor);
      EXPECT_TRUE(G::isShield) << "paused";
      EXPECT_TRUE(plane->shieldShown());
      EXPECT_FLOAT_EQ(Alpha(), before) << "the blink stands still while paused";
      PlayerManager::Instance().ContinueLeader(false, false);
      paused = true;
    }
    Seconds(shieldTime - t);
    t = shieldTime;
  };
  to(c.checkSteady);
  EXPECT_TRUE(plane->shieldShown());
  EXPECT_FLOAT_EQ(Alpha(), 1) << "steady at " << c.checkSteady;
  to(c.checkBlink);
  EXPECT_TRUE(plane->shieldShown());
  EXPECT_LT(Alpha(), 1) << "blinking at " << c.checkBlink;
  to(c.effect - 1.0f / 60);
  EXPECT_TRUE(G::isShield) << "a frame before the end";
  EXPECT_TRUE(plane->shieldShown());
  Step();
  EXPECT_FALSE(G::isShield) << "at the effect's end";
  EXPECT_FALSE(plane->shieldShown());
  Seconds(3);
  EXPECT_FALSE(G::isShield);
}

INSTANTIATE_TEST_SUITE_P(Effects, ShieldPlays,
                         ::testing::Values(PlayCase{6, 0, 0, 4.9f, 5.1f}, PlayCase{8, 0, 0, 4.9f, 7.5f},
                                           PlayCase{12, 0, 0, 8.9f, 9.1f},
                                           PlayCase{6, 5.1f, 4, 4.9f, 5.5f},  // paused mid-blink
                                           PlayCase{12, 2, 5, 8.9f, 9.1f}),   // paused while steady
                         [](const auto& p) {
                           return "Effect" + std::to_string(static_cast<int>(p.param.effect)) +
                                  (p.param.pauseFor > 0
                                       ? "Paused" + std::to_string(static_cast<int>(p.param.pauseAt * 10))
                                       : std::string());
                         });

TEST_F(ShieldOnPlane, StopHidesAtOnceAndAReplayStartsSteadyAgain) {
  auto& m = PlayerManager::Instance();
  m.SetItemShield(true, 6);
  Seconds(2);
  m.SetItemShield(false);
  EXPECT_FALSE(G::isShield);
  EXPECT_FALSE(plane->shieldShown());
  EXPECT_FALSE(G::IsHurt);
  Seconds(5);
  EXPECT_FALSE(plane->shieldShown()) << "no blink after a stop";
  m.SetItemShield(true, 8);
  Seconds(5.5f);
  m.SetItemShield(true, 8);  // again while blinking: steady from the start
  EXPECT_FLOAT_EQ(Alpha(), 1);
  Seconds(4.9f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(G::isShield);
}

}  // namespace
}  // namespace battle_test
