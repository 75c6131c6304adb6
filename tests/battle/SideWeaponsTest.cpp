// The side weapons' patterns and shots, fired from a muzzle on layer 75 and stepped at 1/60 s.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/common/EffectManager.h"
#include "battle/common/SideBullets.h"

namespace battle_test {
namespace {

class SideWeapons : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // The fire ball and rocket tests count hit effects, so the actions that show them are
    // registered before any shot is fired. The manager takes ownership of both.
    auto& effects = EffectManager::Instance();
    effects.AddEffAction(3, std::make_unique<HitWeaponFireEffect>());
    effects.AddEffAction(5, std::make_unique<HitWeaponRocketEffect>());
    muzzle->transform().SetPosition({0, -6, 75});
  }

  // One scale fills both FireScale and NetScale, so a test that needs the shot and its blast to
  // differ sets the properties on the bullet itself. The caller owns the returned pattern, while
  // the bullets it fires belong to the BulletManager.
  std::unique_ptr<Shooter> Pattern(ShooterType type, float atk, float scale, float speed, float dir = 1) {
    ShooterVO vo;
    vo.Type = type;
    vo.FirePower = atk;
    vo.FireScale = scale;
    vo.NetScale = scale;
    vo.BulletMoveSpeed = speed;
    vo.FireDistance = 0.5f;
    vo.Dir = dir;
    return ShooterManager::Instance().Spawn(vo, &muzzle->transform());
  }

  template <class T>
  T* Last(BulletType key) {
    // This is the last entry of the pool and not necessarily the latest shot, since a reused
    // bullet keeps its place. The tests can rely on it because they have one bullet of a kind in
    // flight. An empty pool or another type gives null, and the pointer is only borrowed.
    const auto* pool = BulletManager::Instance().PoolOf(key);
    return pool && !pool->empty() ? dynamic_cast<T*>(pool->back().get()) : nullptr;
  }

  // Degrees from straight up, with left positive: (0, 1) gives 0, (-1, 0) gives 90 and (1, 0)
  // gives -90.
  static float HeadingDegrees(glm::vec3 v) { return glm::degrees(std::atan2(-v.x, v.y)); }
};

TEST_F(SideWeapons, AGreenBallZigzagsBetweenTheWalls) {
  muzzle->transform().SetPosition({-4.5f, -9, 75});  // near the left wall, low enough to reach the right
  auto gun = Pattern(ShooterType::GreenBall, 3, 1, 8, 1);
  gun->Fire();
  auto* ball = Last<GreenBallBullet>(BulletType::GreenBall);
  ASSERT_TRUE(ball);
  EXPECT_NEAR(HeadingDegrees(ball->velocity()), 20, 1e-3f);  // Dir +1 leans left
  // The ball turns when its edge, not its centre, meets the wall at 5.4: with a half width of 0.32
  // that is at x = -5.08 and 5.08. Reaching the left wall and crossing at 40 degrees climbs about
  // 13.7 units, less than the 18.6 from the muzzle to the top, so it meets the right wall on the
  // way.
  float half = ball->wideHalf();
  int frames = 0;
  while (!ball->isDirty && ball->transform().localPosition.x >= half - 5.4f && frames < 600) Step(), ++frames;
  // The loop ends on the frame that carries the ball past the wall; the turn is made in the next
  // one.
  Step();
  EXPECT_NEAR(HeadingDegrees(ball->velocity()), -40, 1e-3f);  // off the left wall: 40 to the right
  while (!ball->isDirty && ball->transform().localPosition.x <= 5.4f - half && frames < 600) Step(), ++frames;
  Step();
  ASSERT_FALSE(ball->isDirty);
  EXPECT_NEAR(HeadingDegrees(ball->velocity()), 40, 1e-3f);
  while (!ball->isDirty && frames < 1200) Step(), ++frames;
  EXPECT_TRUE(ball->isDirty);  // out through the top
}

TEST_F(SideWeapons, AGreenBallIsSpentAtTheFourthHitAndComesBackWithFour) {
  auto gun = Pattern(ShooterType::GreenBall, 3, 1, 8);
  gun->Fire();
  auto* ball = Last<GreenBallBullet>(BulletType::GreenBall);
  for (int hit = 1; hit <= 3; ++hit) {
    ball->OnTriggerLogic(0);
    EXPECT_FALSE(ball->isDirty) << hit;
  }
  ball->OnTriggerLogic(0);
  EXPECT_TRUE(ball->isDirty);
  gun->Fire();
  // The spent ball comes back from the pool as the same object, so a hit count left at zero would
  // spend it on its first touch.
  EXPECT_EQ(Last<GreenBallBullet>(BulletType::GreenBall), ball);
  EXPECT_FLOAT_EQ(ball->count(), 4);
}

TEST_F(SideWeapons, BallWidthsFollowTheCurrentScaleWithoutCompounding) {
  auto* ball =
      BulletManager::Instance().Spawn<GreenBallBullet>(BulletType::GreenBall, GreenBallBullet::kPath);
  auto* thunder = BulletManager::Instance().Spawn<ThunderBullet>(BulletType::Thunder, ThunderBullet::kPath);
  float ballHalf = ball->wideHalf(), thunderHalf = thunder->wideHalf();
  EXPECT_FLOAT_EQ(ballHalf, 0.32f);  // 64 pixels wide
  // Two scales in a row tell the cases apart: worked out from the original width the result is
  // twice the half width, while compounding would give 1.5 * 2 = 3 times.
  for (float scale : {1.5f, 2.0f}) {
    ball->SetProperty(3, scale, 8);
    thunder->SetProperty(3, scale, 1, 5);
  }
  EXPECT_FLOAT_EQ(ball->wideHalf(), 2 * ballHalf);
  EXPECT_FLOAT_EQ(thunder->wideHalf(), 2 * thunderHalf);
}

TEST_F(SideWeapons, AFireBallBurstsAfterSevenUnitsOfHeightButNotThroughASide) {
  auto* ball = BulletManager::Instance().Spawn<FireBallBullet>(BulletType::FireBall, FireBallBullet::kPath);
  ball->SetProperty(4, 10);
  ball->transform().localPosition = {0, -6, 0};
  ball->SetMoveSpeed(30);
  glm::vec3 start = ball->transform().localPosition, last = start;
  int frames = 0;
  while (!ball->isDirty && frames < 300) {
    // The position is taken before the step, because a ball that has burst is already cleaned and
    // its position says nothing about the flight.
    last = ball->transform().localPosition;
    Step();
    ++frames;
  }
  float path = glm::length(last - start);
  // The limit is on height, so a leaning ball flies further: 7 / cos 30 is about 8.08. At 10 units
  // a second a frame is 0.17 units, which is the tolerance.
  EXPECT_NEAR(path, 7 / std::cos(glm::radians(30.0f)), 10.0f / 60);  // about 8.08, within a frame's step
  EXPECT_EQ(EffectManager::Instance().Count("eff_player_weapon2_hit"), 1);

  ball = BulletManager::Instance().Spawn<FireBallBullet>(BulletType::FireBall, FireBallBullet::kPath);
  // Only 0.4 from the side edge at 5.4, a lean of 30 degrees takes the ball out after about 0.7 of
  // climb, long before the seven units. The effect count must therefore stay at the 1 left by the
  // first ball.
  ball->transform().localPosition = {5.0f, -6, 0};
  ball->SetMoveSpeed(-30);  // leans right, out through the side
  Step(60);
  EXPECT_TRUE(ball->isDirty);
  EXPECT_EQ(EffectManager::Instance().Count("eff_player_weapon2_hit"), 1);
}

TEST_F(SideWeapons, TheFireBallAngleIsMirroredBySide) {
  for (float dir : {1.0f, -1.0f}) {
    ShooterVO vo;
    vo.Type = ShooterType::Angle;
    vo.FirePower = 4;
    vo.BulletMoveSpeed = 10;
    vo.Dir = dir;
    vo.AngleMin = 5;
    vo.AngleMax = 10;
    auto gun = ShooterManager::Instance().Spawn(vo, &muzzle->transform());
    // One shot may fall inside the range by luck, so ten are fired a side. Clean ends each pass,
    // which keeps earlier shots out of the next one's checks.
    for (int k = 0; k < 10; ++k) {
      gun->Fire();
      const auto* pool = BulletManager::Instance().PoolOf(BulletType::FireBall);
      for (const auto& h : *pool) {
        if (h->isDirty) continue;
        float z = h->transform().localEulerAngles().z;
        // Euler angles come back between 0 and 360, so a lean of -7 reads 353. Brought back to -7
        // and multiplied by a Dir of -1 it gives 7, and one range of 5 to 10 serves both sides.
        if (z > 180) z -= 360;
        EXPECT_GE(z * dir, 5 - 1e-3f);
        EXPECT_LE(z * dir, 10 + 1e-3f);
      }
      BulletManager::Instance().Clean();
    }
  }
}

TEST_F(SideWeapons, ALaserBeamReachesTheTopAndLivesFourTenthsOfASecond) {
  engine::Object& plane = engine::Object::Create("Plane", &layer75->object());
  plane.transform().localPosition = {1, -8.3f, 0};
  // The beam starts from the leader and not from the muzzle: -8.3 + 0.7 = -7.6, where the muzzle
  // at -6 would give -5.3. From there to the top edge is 9.6 + 7.6 = 17.2.
  PlayerManager::Instance().SetLeader(&plane.transform());
  auto gun = Pattern(ShooterType::Laser, 2, 0.3f, 0);
  gun->Fire();
  auto* beam = Last<LaserBullet>(BulletType::Lase);
  ASSERT_TRUE(beam);
  EXPECT_NEAR(beam->transform().localPosition.y, -7.6f, 1e-5f);  // 0.7 above the plane, not the muzzle
  EXPECT_NEAR(beam->transform().localPosition.x, 1, 1e-5f);
  EXPECT_NEAR(beam->height(), 17.2f, 1e-5f);
  EXPECT_NEAR(beam->hitWidth(), 0.3f - 0.5f, 1e-6f);
  // Twenty-two frames are 0.37 s and twenty-six are 0.43 s, so the two checks lie on either side
  // of 0.4.
  Step(22);
  EXPECT_FALSE(beam->isDirty);
  Step(4);
  EXPECT_TRUE(beam->isDirty);
  // The manager is shared by the tests and would otherwise keep a pointer to this test's plane.
  PlayerManager::Instance().SetLeader(nullptr);
}

TEST_F(SideWeapons, ARocketWaitsClimbsSlowlyAndLeavesAOneFrameBlast) {
  auto gun = Pattern(ShooterType::Follow, 6, 1.5f, 8);
  gun->Fire();
  auto* rocket = Last<RockBullet>(BulletType::Rocket);
  ASSERT_TRUE(rocket);
  glm::vec3 start = rocket->transform().localPosition;
  // Twenty-nine frames are 0.48 s, just short of the half second; three more bring it to 0.53 s
  // and into the climb.
  Step(29);
  EXPECT_EQ(rocket->transform().localPosition, start);  // still for half a second
  Step(3);
  EXPECT_EQ(rocket->stage(), RockBullet::Stage::Climb);
  EXPECT_LE(rocket->curSpeed(), 0.8f + 1e-5f);  // a tenth of its speed
  EXPECT_GT(rocket->transform().localPosition.y, start.y);
  EXPECT_FLOAT_EQ(rocket->atk(), 0);  // it hurts nothing itself

  // The rocket passes its damage on: it carries 0 itself, and the blast it leaves has the full 6
  // and the pattern's scale of 1.5. The blast is live when the call returns and gone two frames
  // later.
  rocket->OnTriggerLogic(0);
  EXPECT_TRUE(rocket->isDirty);
  auto* blast = Last<RockBombBullet>(BulletType::RocketBomb);
  ASSERT_TRUE(blast);
  EXPECT_FALSE(blast->isDirty);
  EXPECT_FLOAT_EQ(blast->atk(), 6);
  EXPECT_FLOAT_EQ(blast->transform().localScale.x, 1.5f);
  EXPECT_EQ(EffectManager::Instance().Count("eff_player_weapon4_hit"), 1);
  Step(2);
  EXPECT_TRUE(blast->isDirty);
}

TEST_F(SideWeapons, ARocketWithoutAVirusFliesStraightUpAndIsFreedAtTheTop) {
  auto gun = Pattern(ShooterType::Follow, 6, 1, 8);
  gun->Fire();
  auto* rocket = Last<RockBullet>(BulletType::Rocket);
  int frames = 0;
  glm::vec3 last{0.0f};
  while (!rocket->isDirty && frames < 600) {
    // Since this is read before the step that frees the rocket, it is the position already past
    // the edge, by no more than one step of 8 / 60.
    last = rocket->transform().localPosition;
    Step();
    ++frames;
  }
  EXPECT_TRUE(rocket->isDirty);
  EXPECT_NEAR(last.x, 0, 1e-4f);  // straight up
  EXPECT_GE(last.y, 9.6f);        // freed at the top edge
  EXPECT_LT(last.y, 9.6f + 8.0f / 60 + 1e-4f);
  EXPECT_NEAR(rocket->curSpeed(), 0, 1e-6f);  // reset by its clean
}

TEST_F(SideWeapons, RangeUpgradesCountOnEveryLaunch) {
  auto gun = Pattern(ShooterType::Follow, 6, 1, 8);
  gun->Fire();
  Last<RockBullet>(BulletType::Rocket)->OnTriggerLogic(0);
  // The first blast is freed within these two frames, so the next rocket's blast can take the same
  // object. That is where a stale scale of 1 would show.
  Step(2);
  // A range upgrade alone (same damage): the next rocket's blast takes the new scale.
  gun = Pattern(ShooterType::Follow, 6, 2, 8);
  gun->Fire();
  Last<RockBullet>(BulletType::Rocket)->OnTriggerLogic(0);
  EXPECT_FLOAT_EQ(Last<RockBombBullet>(BulletType::RocketBomb)->transform().localScale.x, 2);

  auto* ball = BulletManager::Instance().Spawn<ThunderBullet>(BulletType::Thunder, ThunderBullet::kPath);
  ball->SetProperty(5, 1, 1, 0.5f);
  ball->SetProperty(5, 1, 3, 0.5f);
  EXPECT_FLOAT_EQ(ball->netScale(), 3);  // the ball's scale is unchanged, its blast's is taken
}

TEST_F(SideWeapons, AThunderBlastHurtsOnceAndIsFreedWhenItsAnimationEnds) {
  auto gun = Pattern(ShooterType::Thunder, 5, 1, 0);
  gun->Fire();
  auto* ball = Last<ThunderBullet>(BulletType::Thunder);
  Step();
  // The ball appears 0.7 above the muzzle and has moved for one frame at 0.5 units a second: -6 +
  // 0.7 + 0.0083.
  EXPECT_NEAR(ball->transform().localPosition.y, -6 + 0.7f + 0.5f / 60, 1e-4f);  // FireDistance u/s
  ball->OnTriggerLogic(0);
  EXPECT_TRUE(ball->isDirty);
  auto* blast = Last<ThunderBombBullet>(BulletType::ThunderBomb);
  ASSERT_TRUE(blast);
  EXPECT_FLOAT_EQ(blast->atk(), 5);
  // The first hit sets the damage to 0 but leaves the blast alive, so that its animation can play
  // out without hurting a second virus.
  blast->OnTriggerLogic(0);  // the first virus took it
  EXPECT_FLOAT_EQ(blast->atk(), 0);
  Step(20);
  EXPECT_FALSE(blast->isDirty);
  Step(12);  // half a second: its animation is over
  EXPECT_TRUE(blast->isDirty);
  gun->Fire();
  Last<ThunderBullet>(BulletType::Thunder)->OnTriggerLogic(0);
  // A pool size of 1 shows that the freed blast was taken again. The old pointer therefore still
  // names it, and its damage is back at 5 after the 0 above.
  EXPECT_EQ(BulletManager::Instance().PoolOf(BulletType::ThunderBomb)->size(), 1u);  // reused
  EXPECT_FLOAT_EQ(blast->atk(), 5);
}

}  // namespace
}  // namespace battle_test
