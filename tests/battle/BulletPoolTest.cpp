// The bullet pools, and the main-gun bullets in flight: a stand-in loop fires the pattern and waits
// its period, the runtime stepped at 1/60 s on the headless 1080 x 1920 screen (half height 9.6).
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleFixture.h"
#include "battle/common/ShooterChange.h"
#include "battle/common/SmallBullet.h"
#include "engine/sprite/SpriteRenderer.h"

namespace battle_test {
namespace {

class BulletPool : public BattleFixture {
 protected:
  SmallBullet* SpawnSmall() {
    return BulletManager::Instance().Spawn<SmallBullet>(SmallBulletType::small, SmallBullet::kPath);
  }
  int PoolSize() {
    const auto* pool = BulletManager::Instance().PoolOf(SmallBulletType::small);
    return pool ? static_cast<int>(pool->size()) : 0;
  }
};

TEST_F(BulletPool, ReusesTheOldestFreeBulletAndMakesOneOnlyWhenNoneIsFree) {
  EXPECT_EQ(BulletManager::Instance().PoolOf(SmallBulletType::small), nullptr);
  SmallBullet* first = SpawnSmall();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isDirty);
  EXPECT_EQ(first->object().parent(), &layer75->object());
  SmallBullet* second = SpawnSmall();
  EXPECT_NE(first, second);
  EXPECT_EQ(PoolSize(), 2);

  first->transform().localPosition = {1, 2, 0};
  first->Clean();
  EXPECT_TRUE(first->isDirty);
  EXPECT_EQ(first->transform().localPosition, glm::vec3(5000, 5000, 0));
  EXPECT_EQ(first->stayPos, glm::vec3(1, 2, 0));  // until the end of the frame
  Step();
  EXPECT_EQ(first->stayPos, glm::vec3(5000, 5000, 0));
  EXPECT_TRUE(first->object().activeSelf());  // parked, not hidden

  EXPECT_EQ(SpawnSmall(), first);
  EXPECT_EQ(PoolSize(), 2);
}

TEST_F(BulletPool, RaisesSortingOrdersByTheLayerOnceAnObject) {
  SmallBullet* b = SpawnSmall();
  auto* r = b->object().GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sortingOrder(), 2 + 75);
  b->Clean();
  EXPECT_EQ(SpawnSmall(), b);
  EXPECT_EQ(r->sortingOrder(), 2 + 75);
}

TEST_F(BulletPool, CleanFreesWhatIsInPlayAndLeavesFreeBulletsAlone) {
  auto& mgr = BulletManager::Instance();
  mgr.Clean();                    // nothing in play: nothing changes
  mgr.Clean(BulletType::Rocket);  // a key never spawned
  EXPECT_EQ(mgr.LiveCount(), 0);
  SmallBullet* a = SpawnSmall();
  SmallBullet* b = SpawnSmall();
  a->transform().localPosition = {3, 3, 0};
  a->Clean();
  a->transform().localPosition = {7, 7, 0};  // a free bullet is not cleaned again
  EXPECT_EQ(mgr.LiveCount(), 1);
  mgr.Clean(BulletType::SmallBullet);  // the main pool only: the small bullets stay
  EXPECT_FALSE(b->isDirty);
  mgr.Clean();
  EXPECT_TRUE(b->isDirty);
  EXPECT_EQ(mgr.LiveCount(), 0);
  EXPECT_EQ(a->stayPos, glm::vec3(3, 3, 0));
  mgr.Destroy();
  Step();
  EXPECT_EQ(PoolSize(), 0);
  EXPECT_TRUE(layer75->object().children().size() == 1);  // the muzzle alone
}

TEST_F(BulletPool, TheLookFollowsThePickupsWhenFired) {
  struct Case {
    bool enhanced, coin;
    const char* sprite;
  } cases[] = {{false, false, "bullet_main_normal"},
               {false, true, "bullet_main_coin"},
               {true, false, "bullet_main_enhanced"},
               {true, true, "bullet_main_enhanced_coin"}};
  std::vector<SmallBullet*> fired;
  for (const Case& c : cases) {
    G::IsPlayerBulletEnhanced = c.enhanced;
    G::IsPlayerCoinBullet = c.coin;
    SmallBullet* b = SpawnSmall();
    b->SetPropter(3);
    fired.push_back(b);
  }
  for (std::size_t k = 0; k < fired.size(); ++k) {
    auto* r = fired[k]->object().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(r->sprite().name, cases[k].sprite);  // each keeps the look it was fired with
    EXPECT_FLOAT_EQ(fired[k]->atk(), 3);
  }
}

TEST_F(BulletPool, Row7FiresTwentyVolleysThatRiseParkAndAreReused) {
  G::unlockID = 7;
  muzzle->transform().SetPosition({0, -6, 75});
  auto gun =
      ShooterManager::Instance().Spawn(PlayerManager::Instance().CreateShooterVO(), &muzzle->transform());
  ASSERT_TRUE(gun);
  auto& mgr = BulletManager::Instance();
  int volleys = 0, fired = 0, mostInFlight = 0;
  double elapsed = 0, nextVolley = 0;
  const float frame = 1.0f / 60.0f;
  for (int f = 0; f < 200; ++f) {
    while (volleys < 20 && elapsed >= nextVolley) {
      int before = mgr.LiveCount();
      gun->Fire();
      fired += mgr.LiveCount() - before;
      mostInFlight = std::max(mostInFlight, mgr.LiveCount());
      ++volleys;
      nextVolley += gun->distance();
    }
    std::vector<glm::vec3> was;
    const auto* pool = mgr.PoolOf(SmallBulletType::small);
    for (const auto& h : *pool) was.push_back(h->transform().localPosition);
    Step();
    elapsed += frame;
    mostInFlight = std::max(mostInFlight, mgr.LiveCount());
    for (std::size_t k = 0; k < pool->size(); ++k) {
      auto* b = (*pool)[k].get();
      const glm::vec3& p = b->transform().localPosition;
      if (b->isDirty) {
        EXPECT_EQ(p, glm::vec3(5000, 5000, 0));
        continue;
      }
      // In flight: half a unit a frame, never above the edge plus one.
      if (k < was.size()) {
        EXPECT_NEAR(p.y - was[k].y, 0.5f, 1e-4f);
      }
      EXPECT_LE(p.y, 10.6f);
      EXPECT_GE(p.y, -5.8f);
    }
  }
  EXPECT_EQ(volleys, 20);
  EXPECT_EQ(fired, 35);
  EXPECT_EQ(mgr.LiveCount(), 0);  // all rose past the top and parked
  EXPECT_EQ(PoolSize(), mostInFlight);
  EXPECT_LT(PoolSize(), 35);

  gun->Fire();
  gun->Fire();
  EXPECT_GT(mgr.LiveCount(), 0);
  EXPECT_EQ(PoolSize(), mostInFlight);  // reused, not grown
  mgr.Clean();
  EXPECT_EQ(mgr.LiveCount(), 0);
}

}  // namespace
}  // namespace battle_test
