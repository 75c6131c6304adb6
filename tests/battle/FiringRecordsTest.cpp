// The firing records built from the tables, and the main gun's volleys: the oracle table over the
// shipped planes (single precision; i = 0.8 / Speed; F <= i fires single bullets, else volleys of
// floor(F / i) plus one whenever the carried fraction passes 1, strictly).
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "BattleFixture.h"
#include "battle/common/ShooterChange.h"
#include "battle/common/SmallBullet.h"
#include "battle/common/VolleyRate.h"

namespace battle_test {
namespace {

// The cases 19.99 and 20, and 199.9 and 200, stand on either side of a step: the lower bound
// belongs to the faster group, so exactly 20 already gets 0.0714. Speeds from 200 up share the
// shortest period, 0.0357.
TEST(FireSpeedMax, FollowsTheSpeedSteps) {
  struct Case {
    float speed, period;
  } cases[] = {{8, 0.0769f},   {19.99f, 0.0769f}, {20, 0.0714f},     {39, 0.0714f},  {50, 0.0667f},
               {60, 0.0625f},  {80, 0.0588f},     {106, 0.0556f},    {120, 0.0526f}, {140, 0.05f},
               {160, 0.0486f}, {180, 0.0475f},    {199.9f, 0.0475f}, {200, 0.0357f}, {1000, 0.0357f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(firing::FireSpeedMaxFor(c.speed), c.period) << c.speed;
}

TEST(VolleyRate, AFractionOfExactlyOneAddsNoBullet) {
  // 0.8 / 3.2 = 0.25 and 0.625 / 0.25 = 2.5 are exact in single precision: the carried fraction
  // reaches exactly 1 at the second volley, which adds no bullet; 1.5 at the third does.
  VolleyRate rate;
  // The values must stay exactly representable: a rounding error in the carried fraction would
  // land just above or below 1 and hide whether the comparison is strict.
  rate.Configure(3.2f, 0.625f);
  ASSERT_EQ(rate.fireOffset(), 0.5f);
  std::vector<int> got;
  for (int k = 0; k < 5; ++k) got.push_back(rate.NextVolley());
  // The carried fraction runs 0.5, 1.0, 1.5, then 0.5 again once the extra bullet has taken 1 off,
  // then 1.0 and 1.5. Resetting it to 0 instead would make the fifth volley 2.
  EXPECT_EQ(got, (std::vector<int>{2, 2, 3, 2, 3}));
}

TEST(VolleyRate, SlowerThanThePeriodFiresSingleBulletsAndKeepsTheFraction) {
  VolleyRate rate;
  rate.Configure(20, 0.0714f);  // volleys: fraction 0.785
  // One volley leaves a fraction other than zero behind; without it the last check could not tell
  // a kept fraction from a cleared one.
  rate.NextVolley();
  float carried = rate.curFireOffset();
  rate.Configure(8, 0.0769f);  // i = 0.1 >= F: single bullets every 0.1 s
  EXPECT_FLOAT_EQ(rate.distance(), 0.1f);
  EXPECT_FLOAT_EQ(rate.fireCountFrame(), 1);
  EXPECT_FLOAT_EQ(rate.curFireOffset(), carried);
}

class MainGunVolleys : public BattleFixture {};

// One table row: `row` goes into G::unlockID, `speed` and `period` are what the record must then
// hold, and `volleys` lists the bullets of ten shots in firing order, starting from no carried
// fraction.
struct VolleyCase {
  int row;
  bool pickup;
  float speed, period;
  std::vector<int> volleys;
};

// Row 7 shows the carry: 0.8 / 20 = 0.04 and 0.0714 / 0.04 = 1.785, so the sums 0.785, 1.57,
// 1.355, 1.14 and 0.925 give volleys of 1, 2, 2, 2 and 1, each extra bullet taking 1 off the sum.
TEST_F(MainGunVolleys, TheShippedPlanesFireTheOracleVolleys) {
  const VolleyCase cases[] = {
      {1, false, 8, 0.0769f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {7, false, 20, 0.0714f, {1, 2, 2, 2, 1, 2, 2, 2, 2, 1}},
      {22, false, 50, 0.0667f, {4, 4, 4, 4, 4, 5, 4, 4, 4, 4}},
      {50, false, 106, 0.0556f, {7, 7, 8, 7, 7, 8, 7, 7, 8, 7}},
      {7, true, 20, 0.0714f, {4, 4, 5, 4, 5, 4, 5, 4, 5, 4}},
  };
  for (const VolleyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << (c.pickup ? " with the pickup" : ""));
    G::unlockID = c.row;
    G::Addfirespeed = c.pickup ? 50.0f : 0.0f;
    G::Bullettimes = c.pickup ? 2.0f : 1.0f;
    ShooterVO vo = PlayerManager::Instance().CreateShooterVO();
    // The record keeps the plain speed even with the pickup's globals set; the raised count shows
    // only in the spawned pattern's interval and volleys.
    EXPECT_FLOAT_EQ(vo.FireBulletCount, c.speed);
    EXPECT_FLOAT_EQ(vo.FireSpeedMax, c.period);
    if (c.pickup) vo.Type = ShooterType::Super;
    auto shooter = ShooterManager::Instance().Spawn(vo, &muzzle->transform());
    ASSERT_TRUE(shooter);
    // The cast must also succeed for the Super record, so the pickup's pattern has to remain a
    // kind of ShooterChange.
    auto* gun = dynamic_cast<ShooterChange*>(shooter.get());
    ASSERT_TRUE(gun);
    // Row 7 has speed 20, and twice that is 40, which the minimum lifts to 50.
    float count = c.pickup ? 50.0f : c.speed;
    float interval = 0.8f / count;
    // The time between shots is the longer of the two: 0.1 for speed 8, where the interval exceeds
    // 0.0769, but 0.0714 for speed 20, where the interval is only 0.04.
    EXPECT_FLOAT_EQ(shooter->distance(), c.period <= interval ? interval : c.period);
    std::vector<int> got;
    int before = BulletManager::Instance().LiveCount();
    for (int k = 0; k < 10; ++k) {
      shooter->Fire();
      got.push_back(static_cast<int>(gun->curfireCountFrame()));
    }
    EXPECT_EQ(got, c.volleys);
    // Compares the bullets really added with the reported volley sizes, so a volley that counts a
    // bullet without spawning it fails here. No frame is stepped between the shots.
    EXPECT_EQ(BulletManager::Instance().LiveCount() - before,
              std::accumulate(c.volleys.begin(), c.volleys.end(), 0));
    BulletManager::Instance().Clean();
  }
}

TEST_F(MainGunVolleys, AVolleyStandsInLanesCentredOnTheMuzzle) {
  muzzle->transform().SetPosition({1.0f, -6.0f, 75.0f});
  G::unlockID = 50;  // volleys of 7 or 8
  auto shooter =
      ShooterManager::Instance().Spawn(PlayerManager::Instance().CreateShooterVO(), &muzzle->transform());
  shooter->Fire();
  const auto* pool = BulletManager::Instance().PoolOf(SmallBulletType::small);
  ASSERT_TRUE(pool);
  int n = static_cast<int>(pool->size());
  // 0.0556 / (0.8 / 106) is about 7.37, so the first volley is 7 and carries 0.37.
  ASSERT_EQ(n, 7);
  auto* first = dynamic_cast<SmallBullet*>((*pool)[0].get());
  float w = first->wide();
  EXPECT_FLOAT_EQ(w, 0.28f);  // the template's sprite: 28 pixels at 100 a unit
  for (int k = 0; k < n; ++k) {
    auto& p = (*pool)[static_cast<std::size_t>(k)]->transform().localPosition;
    // Lanes are three quarters of a bullet's width apart, 0.21 here. With seven bullets the
    // offsets run from -3 to 3 lanes, so x goes from 0.37 to 1.63 with the fourth bullet on the
    // muzzle's 1.0. Dividing by 2.0f keeps the half lane that an even count needs.
    EXPECT_NEAR(p.x, 1.0f + 0.75f * w * (static_cast<float>(k) - (n - 1) / 2.0f), 1e-5f) << k;
    // Bullets start 0.2 above the muzzle's -6, and their local z is 0 whatever the muzzle's own
    // depth.
    EXPECT_FLOAT_EQ(p.y, -5.8f) << k;
    EXPECT_FLOAT_EQ(p.z, 0.0f);
  }
}

TEST_F(MainGunVolleys, ThePickupCountIsTwiceTheSpeedAtLeastFiftyAtMost220) {
  G::Addfirespeed = 50;
  G::Bullettimes = 2;
  struct Case {
    float speed, count;
  } cases[] = {{10, 50}, {20, 50}, {50, 100}, {108, 216}, {150, 220}};
  // Doubling gives 20 and 40 for the first two speeds, both raised to 50; 216 passes unchanged,
  // and 300 is cut to 220.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ShooterSuper::SuperCount(c.speed), c.count) << c.speed;
}

TEST_F(MainGunVolleys, ConstantAndUnknownTypesBuildNoPattern) {
  ShooterVO vo;
  for (int type : {0, 8, -1}) {
    vo.Type = static_cast<ShooterType>(type);
    EXPECT_FALSE(ShooterManager::Instance().Spawn(vo, &muzzle->transform())) << type;
  }
  vo = PlayerManager::Instance().CreateShooterVO();
  auto a = ShooterManager::Instance().Spawn(vo, &muzzle->transform());
  auto b = ShooterManager::Instance().Spawn(vo, &muzzle->transform());
  ASSERT_TRUE(a && b);
  // Both shooters are held at the same time, so handing out one shared instance for equal records
  // would fail here.
  EXPECT_NE(a.get(), b.get());
  EXPECT_FLOAT_EQ(a->distance(), b->distance());
  // Reconfigured in place: the period follows at once.
  G::unlockID = 50;
  a->Reset(PlayerManager::Instance().CreateShooterVO());
  EXPECT_FLOAT_EQ(a->distance(), 0.0556f);
}

class SideWeaponRecords : public BattleFixture {};

TEST_F(SideWeaponRecords, NoWeaponGivesConstantRecordsWithTheirSides) {
  G::WeaponID = -1;
  PlayerVO plane = PlayerManager::Instance().CreatePlayerVO();
  EXPECT_EQ(plane.name, "Plane/player_plane");
  EXPECT_FALSE(plane.weapons.has_value());
  EXPECT_EQ(plane.shooter.Type, ShooterType::Change);
  EXPECT_FLOAT_EQ(plane.shooter.BulletMoveSpeed, 0.35f);
  auto pair = PlayerManager::Instance().CreateWeaponVO();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(pair[static_cast<std::size_t>(i)].Type, ShooterType::Constant);
    // The side is told by sign, 1 for index 0 and -1 for index 1, and is filled in even when no
    // weapon is fitted.
    EXPECT_FLOAT_EQ(pair[static_cast<std::size_t>(i)].Dir, i == 0 ? 1.0f : -1.0f);
    EXPECT_FLOAT_EQ(pair[static_cast<std::size_t>(i)].FirePower, 0);
  }
  EXPECT_EQ(G::PreWeaponID, -1);
}

TEST_F(SideWeaponRecords, EachWeaponReadsItsColumns) {
  const auto& weapons = G::WeaponConfig();
  const auto& level0 = G::WeaponLevelConfig()[0];
  // The source columns differ by weapon: weapon 1 takes its period from the level row rather than
  // the weapon row, weapon 2 has no bullet speed and reads its scale from a width column, and only
  // weapon 4 has a net scale.
  struct Case {
    int id;
    ShooterType type;
    float scale, net, period, speed;
  } cases[] = {
      {0, ShooterType::GreenBall, float(level0.FireScale_1), 0, float(weapons[0].FireDistance),
       float(weapons[0].BulletSpeed)},
      {1, ShooterType::Angle, 0, 0, float(level0.FireDistance_2), float(weapons[1].BulletSpeed)},
      {2, ShooterType::Laser, float(level0.FireWide_3), 0, float(weapons[2].FireDistance), 0},
      {3, ShooterType::Follow, float(level0.FireScale_4), 0, float(weapons[3].FireDistance),
       float(weapons[3].BulletSpeed)},
      {4, ShooterType::Thunder, float(level0.FireScale_5), float(level0.FireNetScale_5),
       float(weapons[4].FireDistance), float(weapons[4].BulletSpeed)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    G::WeaponID = c.id;
    for (int index : {0, 1}) {
      ShooterVO vo = PlayerManager::Instance().CreateWeaponVO(index);
      EXPECT_EQ(vo.Type, c.type);
      EXPECT_FLOAT_EQ(vo.FireScale, c.scale);
      EXPECT_FLOAT_EQ(vo.NetScale, c.net);
      EXPECT_FLOAT_EQ(vo.FireDistance, c.period);
      EXPECT_FLOAT_EQ(vo.BulletMoveSpeed, c.speed);
      EXPECT_FLOAT_EQ(vo.FirePower, G::GetWeaponFire(c.id, level0));
      // Index 0 gets no offset and index 1 half a period: a period of 0.4 would give 0 and 0.2.
      EXPECT_FLOAT_EQ(vo.FireDistanceOffset, index * c.period * 0.5f);
      // The table's FireDistanceOffset is a flag that becomes IsInterval, unlike the record's
      // field of the same name, which is computed from the period.
      EXPECT_EQ(vo.IsInterval, weapons[static_cast<std::size_t>(c.id)].FireDistanceOffset == 1);
      EXPECT_FLOAT_EQ(vo.FireBulletCount, 0);
      EXPECT_FLOAT_EQ(vo.FireSpeedMax, 0);
      EXPECT_EQ(G::PreWeaponID, c.id);
    }
  }
}

TEST_F(SideWeaponRecords, TheMaxLevelTryOutUsesTheTryOutWeaponAtItsTopLevels) {
  G::WeaponID = 0;
  G::TempWeaponID = 3;
  G::MaxWeaponState = 1;
  const auto& rocket = G::WeaponConfig()[3];
  // LevelMax counts levels from 1 while the table is indexed from 0, hence the subtraction. Its
  // first entry picks the row for the scale, its second the row for the power.
  const auto& top = G::WeaponLevelConfig()[static_cast<std::size_t>(rocket.LevelMax[0] - 1)];
  const auto& topPower = G::WeaponLevelConfig()[static_cast<std::size_t>(rocket.LevelMax[1] - 1)];
  ShooterVO vo = PlayerManager::Instance().CreateWeaponVO(1);
  EXPECT_EQ(vo.Type, ShooterType::Follow);
  EXPECT_FLOAT_EQ(vo.FireScale, float(top.FireScale_4));
  EXPECT_FLOAT_EQ(vo.FirePower, G::GetWeaponFire(3, topPower));
  // The id remembered is the try-out weapon's 3, not the 0 in WeaponID.
  EXPECT_EQ(G::PreWeaponID, 3);
  // The plane record's test is on WeaponID alone.
  G::WeaponID = -1;
  EXPECT_FALSE(PlayerManager::Instance().CreatePlayerVO().weapons.has_value());
  // Building a plane record without weapons leaves the remembered id as it was.
  EXPECT_EQ(G::PreWeaponID, 3);
}

}  // namespace
}  // namespace battle_test
