// The timed power-ups on the real plane: each switches its effect on for its seconds and off at the
// end; the same kind again restarts at its full time without a gap, different kinds run side by
// side; the battle's pause stops their timers (the super rush's sweep too), and the battle's end
// undoes them without a late sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../PlayerSideFixture.h"
#include "battle/common/ShooterChange.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GameItems.h"
#include "battle/cubes/RevivePowerUp.h"
#include "core/base/ApplicationFacade.h"
#include "engine/sprite/SpriteRenderer.h"

namespace battle_test {
namespace {

// Whether the effect of Item id `id` is on.
bool On(int id) {
  switch (id) {
    case 5:
      return G::Addfirespeed == DoubleAtkItem::kFireSpeed && G::Bullettimes == DoubleAtkItem::kBulletTimes;
    case 6:
      return G::isMagnet;
    case 7:
      return G::isShield && G::IsHurt;
    case 8:
      return G::isSuper;
    case 9:
      return G::doubleGold == 2;
    default:
      return false;
  }
}

// What the power-ups announce, in order: "name" or "name:body".
class Announcements : public engine::mvc::Mediator {
 public:
  Announcements() : Mediator("PowerUpTestAnnouncements") {}
  std::vector<std::string> ListNotificationInterests() const override {
    return {"BATTLE_VIEW_ITEM", "BG_VIEW_SPEEDUP", "BATTLE_GOLD_VIEW_ADD_TIME"};
  }
  void HandleNotification(const engine::mvc::Notification& n) override {
    std::string e = n.name();
    // A body of another type shows as "?".
    if (e == "BATTLE_VIEW_ITEM") {
      const int* id = n.As<int>();
      e += id ? ":" + std::to_string(*id) : ":?";
    }
    if (e == "BG_VIEW_SPEEDUP") {
      const bool* on = n.As<bool>();
      e += on ? (*on ? ":on" : ":off") : ":?";
    }
    seen.push_back(e);
  }
  std::vector<std::string> seen;
};

class PowerUps : public PlayerSide {
 protected:
  void SetUp() override {
    PlayerSide::SetUp();
    Spawn(LevelType::Level, 1);
    items = std::make_unique<GameItemMgr>(std::make_unique<GameItemHelp>(), *layer75);
    GameDataHelper::Instance().SetGamingSpeed(0);
    auto rec = std::make_unique<Announcements>();
    said = rec.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(rec));
    GameDataHelper::SetSuperRushBlast([this](int rings) {
      ++sweeps;
      sweepRings = rings;
    });
  }
  void TearDown() override {
    PlayerManager::Instance().ClearItemEffect();
    ApplicationFacade::Instance().RemoveMediator("PowerUpTestAnnouncements");
    GameDataHelper::SetSuperRushBlast({});
    items.reset();
    PlayerSide::TearDown();
  }

  template <class T>
  T& Grant(int id, float seconds) {
    T* item = items->Spawn<T>();
    EXPECT_NE(item, nullptr);
    item->id = id;
    item->SetTriggerPlayer(seconds);
    return *item;
  }
  void Grant(int id, float seconds) {
    switch (id) {
      case 5:
        Grant<DoubleAtkItem>(id, seconds);
        break;
      case 6:
        Grant<MagnetItem>(id, seconds);
        break;
      case 7:
        Grant<ShieldItem>(id, seconds);
        break;
      case 8:
        Grant<SuperItem>(id, seconds);
        break;
      case 9:
        Grant<DoubleGoldItem>(id, seconds);
        break;
      default:
        FAIL() << "no power-up " << id;
    }
  }
  // Steps to `t` seconds after the start of the test's clock, in whole frames.
  void At(double t) {
    int target = static_cast<int>(std::lround(t * 60));
    Step(target - frame);
    frame = target;
  }

  std::unique_ptr<GameItemMgr> items;
  Announcements* said = nullptr;
  int frame = 0;
  int sweeps = 0;
  int sweepRings = 0;
};

struct OverlapCase {
  const char* name;
  int first;
  float firstSeconds;
  int second;
  float secondAt, secondSeconds;
};

class PowerUpOverlap : public PowerUps, public ::testing::WithParamInterface<OverlapCase> {};

// The same kind again ends one duration after the second collection, on without a gap; two kinds
// each end one duration after their own collection.
TEST_P(PowerUpOverlap, EachEndsOnItsOwnTime) {
  const OverlapCase& c = GetParam();
  bool same = c.first == c.second;
  double firstEnd = same ? c.secondAt + c.secondSeconds : c.firstSeconds;
  double secondEnd = c.secondAt + c.secondSeconds;
  Grant(c.first, c.firstSeconds);
  EXPECT_TRUE(On(c.first));
  At(c.secondAt);
  EXPECT_TRUE(On(c.first));
  Grant(c.second, c.secondSeconds);
  EXPECT_TRUE(On(c.second));
  EXPECT_EQ(PlayerManager::Instance().itemEffects().size(), same ? 1u : 2u);
  if (same) {
    // Through the older one's own end the effect stays on.
    At(c.firstSeconds + 0.05);
    EXPECT_TRUE(On(c.first)) << "no gap at the first one's end";
  }
  std::vector<std::pair<int, double>> ends = {{c.second, secondEnd}};
  if (!same) ends.push_back({c.first, firstEnd});
  std::sort(ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  for (auto [id, end] : ends) {
    At(end - 0.05);
    EXPECT_TRUE(On(id)) << "kind " << id << " before its end " << end;
    At(end + 0.05);
    EXPECT_FALSE(On(id)) << "kind " << id << " after its end " << end;
  }
  At(std::max(firstEnd, secondEnd) + 0.05);
  EXPECT_FALSE(On(c.first));
  EXPECT_FALSE(On(c.second));
  EXPECT_EQ(G::Addfirespeed, 0);
  EXPECT_EQ(G::Bullettimes, 1);
  EXPECT_EQ(G::doubleGold, 1);
  EXPECT_FALSE(G::isShield);
  EXPECT_FALSE(G::IsHurt);
  EXPECT_FALSE(G::isSuper);
  EXPECT_FALSE(G::isMagnet);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 3) << "the level's own speed";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PowerUpOverlap,
    ::testing::Values(OverlapCase{"DoubleAttackAgain", 5, 10, 5, 6, 10},  // on from 0 to 16
                      OverlapCase{"MagnetAgain", 6, 8, 6, 3, 8}, OverlapCase{"ShieldAgain", 7, 6, 7, 4, 6},
                      OverlapCase{"SuperRushAgain", 8, 3, 8, 1, 3},
                      OverlapCase{"DoubleGoldAgain", 9, 10, 9, 5, 10},
                      OverlapCase{"DoubleAttackThenMagnet", 5, 8, 6, 2, 8},
                      OverlapCase{"ShieldThenSuperRush", 7, 6, 8, 1, 3},
                      OverlapCase{"DoubleGoldThenShield", 9, 10, 7, 3, 6},
                      OverlapCase{"SuperRushThenDoubleAttack", 8, 3, 5, 2, 8}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PowerUps, TheDoubleAttackSwitchesTheFiringPatternOnceAndBackOnce) {
  Player& plane = *PlayerManager::Instance().GetLeaderObj();
  std::vector<bool> seen;  // whether the plane fires its Super pattern, at each change
  auto note = [&] {
    bool super = dynamic_cast<ShooterSuper*>(plane.shooter()) != nullptr;
    if (seen.empty() || seen.back() != super) seen.push_back(super);
  };
  note();
  Grant(5, 10);
  note();
  Shooter* during = plane.shooter();
  At(6);
  Grant(5, 10);
  EXPECT_EQ(plane.shooter(), during) << "not switched again";
  for (double t = 6.5; t <= 16.5; t += 0.5) {
    At(t);
    note();
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

// A double attack ending with the battle (its clean-up behind the result screen) leaves the gun
// silent; one ending in play fires on.
TEST_F(PowerUps, TheDoubleAttacksEndRestartsTheGunOnlyInPlay) {
  Player& plane = *PlayerManager::Instance().GetLeaderObj();
  plane.SetShooting(true);
  Grant(5, 8);
  EXPECT_TRUE(plane.CurIsFire());
  At(8.05);
  EXPECT_TRUE(plane.CurIsFire()) << "ended in play";
  Grant(5, 8);
  plane.SetShooting(false);
  G::GameState = GameState::Result;
  PlayerManager::Instance().ClearItemEffect();
  EXPECT_FALSE(plane.CurIsFire());
  EXPECT_EQ(G::Addfirespeed, 0);
}

// The cubes run at 30 from the collection; half a second before the end comes the sweep (5 rings,
// 6 in the gold level) with the battle's speed back, and the rush itself ends at its time.
TEST_F(PowerUps, TheSuperRushSweepsHalfASecondBeforeItsEnd) {
  Grant(8, 3);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 30);
  At(2.45);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 30);
  EXPECT_EQ(sweeps, 0);
  At(2.55);
  EXPECT_EQ(sweeps, 1);
  EXPECT_EQ(sweepRings, 5);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 3);
  EXPECT_TRUE(G::isSuper) << "still unhurt until its end";
  At(3.05);
  EXPECT_FALSE(G::isSuper);
  EXPECT_EQ(sweeps, 1);
}

// The battle's pause stops both the rush's timer and its sweep: a pause of 5 s at 1 s moves the
// sweep to 7.5 s and the end to 8 s.
TEST_F(PowerUps, APauseMovesTheSweepAndTheEndByItsLength) {
  auto& m = PlayerManager::Instance();
  Grant(8, 3);
  Grant(6, 10);
  At(1);
  m.PauseItemEffect();
  EXPECT_TRUE(m.ItemEffectsStand());
  At(6);
  m.ResumeItemEffect();
  EXPECT_FALSE(m.ItemEffectsStand());
  At(7.45);
  EXPECT_EQ(sweeps, 0);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 30);
  At(7.55);
  EXPECT_EQ(sweeps, 1);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 3);
  At(7.95);
  EXPECT_TRUE(G::isSuper);
  At(8.05);
  EXPECT_FALSE(G::isSuper);
  // A 10 s magnet paused for 5 s ends 15 s after its collection.
  At(14.95);
  EXPECT_TRUE(G::isMagnet);
  At(15.05);
  EXPECT_FALSE(G::isMagnet);
}

// The battle's end undoes every effect in force; the rush's cube-speed timer goes with it, so no
// sweep comes later.
TEST_F(PowerUps, TheBattlesEndUndoesThemWithoutALateSweep) {
  Grant(8, 3);
  Grant(7, 6);
  Grant(9, 10);
  At(1);
  PlayerManager::Instance().ClearItemEffect();
  EXPECT_TRUE(PlayerManager::Instance().itemEffects().empty());
  EXPECT_FALSE(G::isSuper);
  EXPECT_FALSE(G::isShield);
  EXPECT_EQ(G::doubleGold, 1);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 3);
  At(4);
  EXPECT_EQ(sweeps, 0);
}

// A shield of any length keeps the plane unhurt for exactly its effect: the picture blinks for its
// last 3 s and ends with it, also across a pause.
TEST_F(PowerUps, AShieldLastsAsLongAsItsEffect) {
  auto& m = PlayerManager::Instance();
  PlaneShield& shield = *m.GetLeaderObj()->shield();
  Grant(7, 12);
  At(8.95);
  EXPECT_FLOAT_EQ(shield.sprRenderer->color().w, 1) << "steady until 3 s before the end";
  At(11.95);
  EXPECT_TRUE(GameDataHelper::Instance().IsUnHurt());
  m.PauseItemEffect();
  At(20);
  EXPECT_TRUE(G::isShield) << "the blink stands with the battle";
  m.ResumeItemEffect();
  At(20.1);
  EXPECT_FALSE(G::isShield);
  EXPECT_FALSE(G::IsHurt);
  EXPECT_FALSE(shield.object().activeSelf());
  EXPECT_FALSE(GameDataHelper::Instance().IsUnHurt());
}

// Each activation starts its badge; the super rush also speeds the backdrop up and back down at its
// end; the extra time flashes the gold display, in any battle.
TEST_F(PowerUps, TheyAnnounceTheirBadgesAndTheBackdropsSpeed) {
  Grant(5, 8);
  Grant(8, 3);
  Grant(8, 3);
  At(3.05);
  TimeItem* t = items->Spawn<TimeItem>();
  ASSERT_NE(t, nullptr);
  t->TriggerCallback();
  EXPECT_EQ(said->seen,
            (std::vector<std::string>{"BATTLE_VIEW_ITEM:5", "BATTLE_VIEW_ITEM:8", "BG_VIEW_SPEEDUP:on",
                                      "BATTLE_VIEW_ITEM:8", "BG_VIEW_SPEEDUP:on", "BG_VIEW_SPEEDUP:off",
                                      "BATTLE_GOLD_VIEW_ADD_TIME"}));
  EXPECT_TRUE(t->isRecycled);
}

// A granted power-up never shows: it rests at once while its effect lives on; the revive grants only
// the shield and the super rush.
TEST_F(PowerUps, AGrantRestsThePickupAtOnce) {
  ShieldItem& s = Grant<ShieldItem>(7, 6);
  EXPECT_TRUE(s.isRecycled);
  EXPECT_FALSE(s.object().activeSelf());
  EXPECT_EQ(PlayerManager::Instance().itemEffects().count("ShieldItem"), 1u);
  EXPECT_TRUE(GrantRevivePowerUp(8, 3));
  EXPECT_TRUE(G::isSuper);
  EXPECT_FALSE(GrantRevivePowerUp(5, 8));
  EXPECT_EQ(PlayerManager::Instance().itemEffects().size(), 2u);
}

}  // namespace
}  // namespace battle_test
