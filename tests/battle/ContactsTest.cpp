// Bullets against stand-in targets that keep the target contract: a target takes the Bullet of the
// collider it touches, ignores a free one, takes its damage and calls OnTriggerLogic.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/common/EffectManager.h"
#include "battle/common/SideBullets.h"
#include "battle/common/SmallBullet.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace battle_test {
namespace {

// Lays pooled bullets and blasts over targets, steps the runtime, then reads what the targets
// counted. The physics step brings contacts to the target's trigger callback, which counts the
// touch before it looks at the bullet, so a test can tell an ignored touch from one that never
// came. Targets touching the same bullet share its isDirty flag: the first one called can spend
// the bullet for the others. A shock wave is told by its tag, timed, and kept out of the hit and
// damage counts.
class Target : public engine::Behaviour, public engine::ContactListener2D {
 public:
  float damage = 0;
  int hits = 0, enters = 0, waveEnters = 0;
  double waveEnteredAt = -1;

  void OnTriggerEnter2D(engine::Collider2D& other) override {
    ++enters;
    if (other.CompareTag("ImpactWave")) {
      ++waveEnters;
      waveEnteredAt = engine::Runtime::Current().time().time();
      return;
    }
    auto* bullet = other.object().GetComponent<Bullet>();
    if (!bullet || bullet->isDirty) return;
    ++hits;
    damage += bullet->atk();
    // Comes after atk() is added, because this call can free the bullet: a small bullet is dirty
    // once it returns.
    bullet->OnTriggerLogic(0);
  }
};

class Contacts : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    EffectManager::Instance().AddEffAction(5, std::make_unique<HitWeaponRocketEffect>());
  }
  Target& MakeTarget(glm::vec2 at, float radius = 0.5f) {
    auto& o = engine::Object::Create("virus", &layer75->object());
    o.transform().localPosition = {at.x, at.y, 0};
    auto& c = o.AddComponent<engine::Collider2D>();
    c.SetCircle(radius);
    return o.AddComponent<Target>();
  }
  SmallBullet& FireSmall(glm::vec2 at, float atk) {
    auto* b = BulletManager::Instance().Spawn<SmallBullet>(SmallBulletType::small, SmallBullet::kPath);
    b->SetPropter(atk);
    b->TweenMove(at, 0);
    return *b;
  }
};

TEST_F(Contacts, ABulletFreedByTheFirstTargetIsIgnoredByTheNext) {
  G::gameType = LevelType::Virus;
  Target& first = MakeTarget({0, 0});
  Target& second = MakeTarget({0, 0.1f});
  // The bullet starts 0.2 and 0.3 from the two centres, inside both 0.5 circles, so both targets
  // are touched in the one step.
  SmallBullet& b = FireSmall({0, -0.2f}, 7);
  Step();
  EXPECT_EQ(first.hits, 1);
  EXPECT_FLOAT_EQ(first.damage, 7);
  EXPECT_EQ(second.enters, 1);  // it touched the bullet, but the bullet was already spent
  EXPECT_EQ(second.hits, 0);
  EXPECT_TRUE(b.isDirty);
  Step(5);
  EXPECT_EQ(first.enters, 1);  // once per pair
}

TEST_F(Contacts, ParkedBulletsDoNotTouchOneAnother) {
  // Clean moves all five to one parking spot, where they would make 10 overlapping pairs if their
  // layer did not ignore itself.
  for (int k = 0; k < 5; ++k) FireSmall({0, 0}, 1).Clean();
  Step();
  EXPECT_TRUE(engine::Runtime::Current().Get<engine::Physics2D>().GetIgnoreLayerCollision(
      BulletManager::kBulletLayer, BulletManager::kBulletLayer));
}

TEST_F(Contacts, ARocketBlastHurtsEveryVirusInsideForOneFrame) {
  Target& a = MakeTarget({0.5f, 0});
  Target& b = MakeTarget({-0.5f, 0.3f});
  Target& far = MakeTarget({4, 4});
  auto* blast =
      BulletManager::Instance().Spawn<RockBombBullet>(BulletType::RocketBomb, RockBombBullet::kPath);
  blast->SetProperty(6, 1);
  blast->OnStart({0, 0});
  Step(3);
  // Exactly 6 after three frames, not 12 or 18: the first target's hit does not spend the blast,
  // yet neither target is hurt twice.
  EXPECT_FLOAT_EQ(a.damage, 6);
  EXPECT_FLOAT_EQ(b.damage, 6);
  EXPECT_EQ(far.hits, 0);
  EXPECT_TRUE(blast->isDirty);
}

TEST_F(Contacts, AThunderBlastHurtsOneVirusOnly) {
  Target& a = MakeTarget({0.3f, 0});
  Target& b = MakeTarget({-0.3f, 0});
  auto* blast =
      BulletManager::Instance().Spawn<ThunderBombBullet>(BulletType::ThunderBomb, ThunderBombBullet::kPath);
  blast->SetProperty(5, 1);
  blast->transform().localPosition = {0, 0, 0};
  Step(2);
  EXPECT_EQ(a.enters + b.enters, 2);
  // Both stand 0.3 from the centre and either may be called first, so the sums are checked: two
  // touches, one hit of 5.
  EXPECT_FLOAT_EQ(a.damage + b.damage, 5);
}

TEST_F(Contacts, TheLaserHitBoxRunsFromItsStartToTheTopHalfAMetreNarrower) {
  auto* beam = BulletManager::Instance().Spawn<LaserBullet>(BulletType::Lase, LaserBullet::kPath);
  ASSERT_TRUE(beam->collider2d);
  beam->transform().localPosition = {0, -7.6f, 0};
  // The box is measured from where the beam stands, so the position is set first: 9.6 + 7.6 = 17.2
  // long, its middle 8.6 up. Half the 0.5 width is 0.25, short of the high target's near edge at
  // 0.4 - 0.1 = 0.3.
  beam->SetSize(1.0f);
  EXPECT_NEAR(beam->collider2d->size().x, 0.5f, 1e-6f);
  EXPECT_NEAR(beam->collider2d->size().y, 17.2f, 1e-5f);
  EXPECT_NEAR(beam->collider2d->offset().y, 8.6f, 1e-5f);
  Target& high = MakeTarget({0.4f, 9}, 0.1f);  // inside the picture, outside the narrower box
  Target& low = MakeTarget({0, 8}, 0.1f);
  Step();
  EXPECT_EQ(high.hits, 0);
  EXPECT_EQ(low.hits, 1);
  beam->SetColliderEnable(false);
  EXPECT_FALSE(beam->collider2d->enabled());
}

TEST_F(Contacts, TheShockWaveReachesABoxAboveItAtAboutHalfItsGrowth) {
  auto& box = engine::Object::Create("box", &layer75->object());
  box.transform().localPosition = {0, 0.5f + 1.5f, 0};  // 1.5 above the wave's centre
  box.AddComponent<engine::Collider2D>().SetBox({0.2f, 0.2f});
  Target& watcher = box.AddComponent<Target>();
  ImpactWaveEffect wave;
  wave.Spawn({0, 0, 0});
  double start = engine::Runtime::Current().time().time();
  Step(200);
  EXPECT_EQ(watcher.waveEnters, 1);
  // The box's lower edge is 1.4 above the wave's centre, which the wave reaches at scale 1.4 / 3,
  // about 0.47.
  EXPECT_NEAR(watcher.waveEnteredAt - start, 1.4, 0.1);  // half height 3 x scale reaches 1.5 - 0.1
}

}  // namespace
}  // namespace battle_test
