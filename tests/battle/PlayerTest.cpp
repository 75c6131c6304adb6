// The player's side: the plane spawned from its shipped template, its fire loop and steering, the
// manager's pickup-effect registry, the side weapons' timers, the mount and the wingman, on the
// headless 1080 x 1920 screen (10.8 x 19.2 units) stepped at 1/60 s.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerSideFixture.h"
#include "battle/common/Player.h"
#include "battle/common/Weapon.h"
#include "battle/common/WeaponBear.h"
#include "battle/common/Wingman.h"
#include "core/base/Condition.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/sprite/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace battle_test {
namespace {

// The bullet totals are cumulative: seventeen after volley ten and thirty-five after volley
// twenty, so the second ten add eighteen. They hold for an unlock of 7, the value Spawn uses when
// the caller gives none. Spawn also ends in LeaderRest, which starts the gun, so one volley has
// left before any frame is stepped.
TEST_F(PlayerSide, TheShippedPlaneStartsAtItsPlaceAndFiresRowSevensVolleys) {
  Player& p = Spawn();
  EXPECT_EQ(M().LeaderSpawn(), &p) << "a second spawn builds nothing";
  EXPECT_EQ(p.transform().localPosition, glm::vec3(0, -7, 0));
  // Half the screen is 5.4 by 9.6 units, so the box keeps the plane 0.6 inside the sides and the
  // top (9.0) and 1.1 above the bottom (8.5). Both heights are stored as positive numbers; the
  // steering test shows 8.5 applied below the centre and 9 above it.
  EXPECT_FLOAT_EQ(Player::BORDER_X, 4.8f);
  EXPECT_FLOAT_EQ(Player::BottomY, 8.5f);
  EXPECT_FLOAT_EQ(Player::BottomYY, 9.0f);
  EXPECT_EQ(p.curModelPath().rfind("Aircrafts/Aircraft_", 0), 0u);
  ASSERT_TRUE(p.curModel());
  EXPECT_EQ(p.curModel()->layer, 15);
  EXPECT_EQ(p.volleys, 1) << "the first volley leaves at once";
  // The limit of 600 frames is ten seconds. A gun that stops firing leaves the loop there and
  // fails on the bullet count below, where an open loop would hang the run.
  for (int f = 0; f < 600 && p.volleys < 10; ++f) Step();
  EXPECT_EQ(p.bulletsFired, 17);
  for (int f = 0; f < 600 && p.volleys < 20; ++f) Step();
  EXPECT_EQ(p.bulletsFired, 35);
}

TEST_F(PlayerSide, OneFireLoopAtATimeAndNoneOutsideTheBattle) {
  Player& p = Spawn();
  // Spawn has already started the loop, so this call must find it running and leave it alone.
  p.SetShooting(true);
  EXPECT_EQ(p.volleys, 1) << "a second start neither fires again nor doubles the loop";
  // The stop comes first so that the next SetShooting(true) is a real start and not a repeat. With
  // the loop still running, the refusal below would not show that the game state is what blocks
  // it.
  p.SetShooting(false);
  G::GameState = GameState::BattleReady;
  p.SetShooting(true);
  EXPECT_FALSE(p.CurIsFire());
  Step(30);
  EXPECT_EQ(p.volleys, 1);
}

TEST_F(PlayerSide, PauseStopsTheGunAndContinueRestartsIt) {
  Player& p = Spawn();
  M().PauseLeader(false, false);
  EXPECT_FALSE(p.enabled());
  // The count is compared with this snapshot and not with a fixed number, so the test does not
  // depend on how many volleys the spawn fired.
  int at = p.volleys;
  Step(30);
  EXPECT_EQ(p.volleys, at);
  M().ContinueLeader(false, true);  // was disabled: restarts through ResetShoot
  // A restart fires at once, as the first start does, so the count rises by one without a frame
  // being stepped. The second ContinueLeader finds the plane enabled and must leave the count
  // there.
  EXPECT_EQ(p.volleys, at + 1);
  M().ContinueLeader(false, true);  // already enabled: no second start
  EXPECT_EQ(p.volleys, at + 1);
}

// The screen centre (540, 960) maps to the origin at 100 pixels a unit: x 840 is 300 pixels right
// of it and gives 3.0, inside the box. The corner (0, 0) maps to (-5.4, -9.6) and is cut to (-4.8,
// -8.5); the top edge maps to 9.6 and is cut to 9.
TEST_F(PlayerSide, SteeringClampsToTheBoxAndReachesItsTargetInOneFrame) {
  Player& p = Spawn();
  struct Case {
    glm::vec2 screen;
    glm::vec3 clamped;
  } cases[] = {{{540, 960}, {0, 0, 0}},
               {{1080, 960}, {4.8f, 0, 0}},
               {{0, 0}, {-4.8f, -8.5f, 0}},
               {{540, 1920}, {0, 9, 0}},
               {{840, 960}, {3.0f, 0, 0}}};
  for (const Case& c : cases) {
    glm::vec3 got = p.GetTouchPrePos(glm::vec3(c.screen, 0), true);
    EXPECT_NEAR(got.x, c.clamped.x, 1e-4f) << c.screen.x;
    EXPECT_NEAR(got.y, c.clamped.y, 1e-4f) << c.screen.y;
  }
  Step();
  // The target is three units away, and 60 times a 1/60 s frame is 1. The speed therefore acts as
  // the share of the remaining distance covered in a second; as units a second it would move the
  // plane one unit here.
  p.ApproachPos({3, -7, 0}, 60);
  EXPECT_NEAR(p.transform().localPosition.x, 3, 1e-5f);
}

TEST_F(PlayerSide, TheBankFollowsTheFingerStaysInsideSixtyFiveAndLevelsOut) {
  Player& p = Spawn();
  ASSERT_TRUE(p.sprPlaneRenderer);
  // The finger moves 10 pixels right each frame, and SideFlyBack runs in the same frame, so the
  // bank has to build up against the levelling. The limit is checked every frame, since a brief
  // overshoot would be gone by the end of the loop.
  for (int f = 0; f < 40; ++f) {
    p.SideFly({100.0f + 10.0f * static_cast<float>(f), 500});
    p.SideFlyBack();
    EXPECT_GT(p.bankAngle(), -65);
  }
  EXPECT_LT(p.bankAngle(), -50) << "moving right banks towards -60";
  // Sixty frames at 2.5 degrees could undo 150, far more than the bank can hold, so the angle has
  // settled by the end. From -7.5 there is one more step to -5, which lies inside the band and
  // stays, so the bank does not come back to exactly zero.
  for (int f = 0; f < 60; ++f) p.SideFlyBack();
  // Back by 2.5 a frame until the rotation is within about 5.7 degrees of level.
  EXPECT_FLOAT_EQ(p.bankAngle(), -5);
}

// Slowdowns are kept by key and multiply: one virus eases 60 to 60 * 0.07 = 4.2, and the pickup's
// 0.5 halves that to 2.1. Had the repeated key counted twice, the speed would settle near 0.29.
TEST_F(PlayerSide, SlowingVirusesEaseTheSpeedAndResetForgetsThem) {
  Player& p = Spawn();
  p.SlowVenomDown("virus-a");
  p.SlowVenomDown("virus-a");  // the same key changes nothing
  // The speed eases towards its target over several frames and does not jump, so each check waits
  // 240 frames, four seconds, to come within 0.01.
  for (int f = 0; f < 240; ++f) Step();
  EXPECT_NEAR(p.approachSpeed(), 60 * 0.07f, 1e-2f);
  p.SlowDown("pickup", 0.5f);
  for (int f = 0; f < 240; ++f) Step();
  EXPECT_NEAR(p.approachSpeed(), 2.1f, 1e-2f);
  // A virus gone without RecoverSpeed must not slow the next battle.
  p.Reset(true);
  p.SetEnabled(true);
  // Sixty is reached again only if the reset dropped both keys. With the pickup's key left the
  // speed would settle at 30, with the virus's at 4.2.
  for (int f = 0; f < 240; ++f) Step();
  EXPECT_NEAR(p.approachSpeed(), 60, 1e-2f);
}

// The registry holds one effect per item type, so the two empty structs serve purely as keys. A
// second effect of a type cancels both timers of the first but skips its undo, because the effect
// goes on under the new entry and undoing it would switch it off.
TEST_F(PlayerSide, ItemEffectsAreReplacedWithoutUndoingAndClearedOnce) {
  struct ShieldItem {};
  struct MagnetItem {};
  auto& timers = runtime_->timers();
  // The undo callbacks hold references to these locals, so the registry has to be emptied before
  // the test returns. ClearItemEffect does that at the end.
  int undoneFirst = 0, undoneSecond = 0, undoneEnded = 0;
  ItemEffect first{timers.Register(5, [] {}), timers.Register(6, [] {}), [&] { ++undoneFirst; }};
  M().AddItemEffect<ShieldItem>(first);
  // The second timer may be left empty: this effect has no finish timer, and pause, resume and
  // clean-up must all cope with that.
  M().AddItemEffect<ShieldItem>({timers.Register(5, [] {}), {}, [&] { ++undoneSecond; }});
  EXPECT_TRUE(timers.IsDone(first.timer));
  EXPECT_TRUE(timers.IsDone(first.timerFinish));
  // An effect whose timer ended was undone by its own end; the clean-up must not undo it again.
  M().AddItemEffect<MagnetItem>({timers.Register(0.1f, [] {}), {}, [&] { ++undoneEnded; }});
  // Three effects were added under two types, so the replaced one has left no entry behind.
  EXPECT_EQ(M().itemEffects().size(), 2u);
  M().PauseItemEffect();
  Step(30);
  M().ResumeItemEffect();
  // Half a second of running time is five times the magnet's 0.1 s and a tenth of the shield's 5
  // s. At the clean-up one timer has ended and the other still runs, which is what tells apart the
  // effect to leave alone and the one to undo.
  Step(30);
  M().ClearItemEffect();
  EXPECT_EQ(undoneFirst, 0);
  EXPECT_EQ(undoneSecond, 1);
  EXPECT_EQ(undoneEnded, 0);
  EXPECT_TRUE(M().itemEffects().empty());
}

// SetMagnet sets a radius only when the state changes: 4 on switching on, 1 on switching off. A
// radius given through SetMagnetCollider in between must survive a repeated SetMagnet(true), which
// would otherwise pull the 10 back to 4.
TEST_F(PlayerSide, TheMagnetSetsItsRadiusOnce) {
  Player& p = Spawn();
  ASSERT_TRUE(p.colliderMagnet);
  M().SetMagnet(true);
  EXPECT_FLOAT_EQ(p.colliderMagnet->radius(), 4);
  M().SetMagnetCollider(true, 10);
  M().SetMagnet(true);  // already on: nothing
  EXPECT_FLOAT_EQ(p.colliderMagnet->radius(), 10);
  M().SetMagnet(false);
  EXPECT_FLOAT_EQ(p.colliderMagnet->radius(), 1);
}

// The pickup visuals are made once and shown or hidden with their pickup; the death leaves its
// burst where the plane was.
TEST_F(PlayerSide, PickupVisualsAndTheDeathBurstComeFromTheirTemplates) {
  Player& p = Spawn();
  // The capture opens before the first visual is made, so a message about a missing template from
  // any of them, or from the death burst, is seen by the last check.
  engine::log::LogCapture log;
  struct Visual {
    void (Player::*show)(bool);
    const char* path;
  };
  // SetItemRushEff stands twice because one call makes two visuals, one for the plane and one for
  // the line. Its second pass runs on visuals that already exist and must still count one of each.
  const Visual visuals[] = {{&Player::SetItemRushEff, "Effect/eff_item_rush_plane"},
                            {&Player::SetItemRushEff, "Effect/eff_item_rush_line"},
                            {&Player::SetItemFlashEff, "Effect/eff_item_get_flash"},
                            {&Player::SetItemMagnetEff, "Effect/eff_item_magnet"}};
  for (const auto& v : visuals) {
    SCOPED_TRACE(v.path);
    (p.*v.show)(true);
    (p.*v.show)(false);
    (p.*v.show)(true);
    EXPECT_EQ(EffectHelper::Instance().Count(v.path), 1) << "made on the first use, then reused";
  }
  p.SetItemMagnetEff(false);
  // The rush visual was left shown by the loop, so these two seconds run on a visible effect. Had
  // it been freed when its particles ended, the plane would hold a visual that is gone when
  // SetItemRushEff is called next.
  Step(120);  // a visual that plays until it is hidden outlives its particles
  p.SetItemRushEff(true);
  EXPECT_EQ(EffectHelper::Instance().Count("Effect/eff_item_rush_plane"), 1);
  p.Die();
  EXPECT_EQ(EffectHelper::Instance().Count("Effect/eff_plane_die"), 1);
  // The streamed part is evaluated only when the check fails. A message has then been captured, so
  // front() has an element to return.
  EXPECT_FALSE(log.Contains("template")) << log.messages().front();
}

// Warming makes each visual once, hidden; a pickup then shows that one, and warming again leaves a
// shown visual as it is.
TEST_F(PlayerSide, WarmedPickupVisualsWaitHiddenAndAreTheOnesShown) {
  // Warming takes the cost of building the visuals before the first pickup, so the test checks two
  // things apart: how many exist, through Count, which includes hidden ones, and how many show,
  // through the active children of the plane.
  Player& p = Spawn();
  // The visuals on the plane itself that are showing (the rush line lives in the sprite layer).
  auto shownOnPlane = [&p] {
    int n = 0;
    for (const auto& child : p.object().children())
      if (child->activeSelf() && child->GetComponent<EffectComponent>()) ++n;
    return n;
  };
  const char* paths[] = {"Effect/eff_item_rush_plane", "Effect/eff_item_rush_line",
                         "Effect/eff_item_get_flash", "Effect/eff_item_magnet"};
  // The second call meets visuals that exist but are hidden. A count of 2 below would mean that it
  // judged by visibility and built another set.
  p.WarmItemEffects();
  p.WarmItemEffects();
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    EXPECT_EQ(EffectHelper::Instance().Count(path), 1);
  }
  EXPECT_EQ(shownOnPlane(), 0);
  p.SetItemMagnetEff(true);
  p.WarmItemEffects();
  EXPECT_EQ(EffectHelper::Instance().Count("Effect/eff_item_magnet"), 1)
      << "the warmed visual is the one shown";
  EXPECT_EQ(shownOnPlane(), 1) << "warming again keeps a shown visual shown";
}

// Times (from the start) of the shots of a weapon pair with the green ball's record, period P.
struct WeaponTimes {
  float period;
  // When set, the second weapon runs half a period behind the first: 0.2 + 0.6 = 0.8. When clear,
  // both fire together, although the record still carries the 0.6 offset.
  bool interval;
  // In seconds from SetShooting(true). The first shot comes after 0.2 and the others follow one
  // period apart: 0.2, 1.4, 2.6.
  std::vector<float> first, second;
};

TEST_F(PlayerSide, SideWeaponsFireOnTheirTimers) {
  const WeaponTimes cases[] = {{1.2f, true, {0.2f, 1.4f, 2.6f}, {0.8f, 2.0f, 3.2f}},
                               {1.2f, false, {0.2f, 1.4f, 2.6f}, {0.2f, 1.4f, 2.6f}}};
  for (const WeaponTimes& c : cases) {
    std::array<Weapon*, 2> w{};
    PlayerVO vo;
    // The weapon records are optional in the plane's record, so the array has to be put in before
    // the loop below dereferences it.
    vo.weapons = std::array<ShooterVO, 2>{};
    for (int i = 0; i < 2; ++i) {
      ShooterVO& s = (*vo.weapons)[static_cast<std::size_t>(i)];
      s.Type = ShooterType::GreenBall;
      s.FireDistance = c.period;
      // Weapon 0 gets no offset and weapon 1 gets 1.2 * 0.5 = 0.6.
      s.FireDistanceOffset = static_cast<float>(i) * c.period * 0.5f;
      s.IsInterval = c.interval;
      s.FireScale = 1;
      s.BulletMoveSpeed = 8;
      w[static_cast<std::size_t>(i)] = engine::res::InstantiateAs<Weapon>("VenomPlayer/player_weapon_1");
      ASSERT_TRUE(w[static_cast<std::size_t>(i)]);
      w[static_cast<std::size_t>(i)]->Init(i, vo, layer75);
      w[static_cast<std::size_t>(i)]->SetShooter(s, false);
    }
    for (auto* x : w) x->SetShooting(true);
    w[0]->SetShooting(true);  // a second start while firing must not double the rate
    std::array<std::vector<float>, 2> times;
    double t = 0;
    // Two hundred frames are about 3.33 s: past the last expected shot at 3.2 and short of the
    // next at 3.8, so three shots a weapon is the full count.
    for (int f = 0; f < 200; ++f) {
      std::array<int, 2> before{w[0]->shots, w[1]->shots};
      Step();
      t += 1.0 / 60;
      for (int i = 0; i < 2; ++i)
        if (w[static_cast<std::size_t>(i)]->shots > before[static_cast<std::size_t>(i)])
          times[static_cast<std::size_t>(i)].push_back(static_cast<float>(t));
    }
    // A shot is stamped with the end of the frame it leaves in, hence the tolerance of one frame.
    // The sizes are asserted first because the inner loop indexes both lists by the same k.
    const std::vector<float>* want[2] = {&c.first, &c.second};
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(times[static_cast<std::size_t>(i)].size(), want[i]->size()) << "weapon " << i;
      for (std::size_t k = 0; k < want[i]->size(); ++k)
        EXPECT_NEAR(times[static_cast<std::size_t>(i)][k], (*want[i])[k], 1.0 / 60 + 1e-4)
            << "weapon " << i << " shot " << k;
    }
    // Each case builds its own pair, so the old one is stopped and destroyed here before the next
    // case starts counting.
    for (auto* x : w) {
      x->SetShooting(false);
      x->object().scene().Destroy(x->object());
    }
    Step();
  }
}

TEST_F(PlayerSide, AVirusBattleMountsTheChosenWeaponsAndSkipsEmptySlots) {
  // This has to come before Spawn, because LeaderRest inside it mounts the chosen weapons. -1
  // stands for no choice and leaves both slots empty.
  G::WeaponID = -1;
  Player& p = Spawn(LevelType::Virus);
  EXPECT_FALSE(p.weapon(0));
  p.SetWeaponsSetShooting(true);  // nothing mounted: nothing to reach
  G::WeaponID = 0;
  M().ChangeLeaderWeapon();
  ASSERT_TRUE(p.weapon(0) && p.weapon(1));
  // The weapons hang on the mount's holders and not on the plane itself, so they travel with the
  // mount.
  EXPECT_EQ(p.weapon(0)->object().parent(), M().weaponSlip()->weaponParents[0]);
  p.RecycleWeaponObj();
  Step();
  p.SetShootWeaponState(false);
  p.SetWeaponsSetShooting(true);  // both slots empty now: skipped, no crash
  EXPECT_FALSE(p.weapon(0));
  // The max-level try-out in force with no weapon picked: nothing is mounted from id -1.
  G::MaxWeaponState = 1;
  // WeaponID is still 0 here, so a filled slot below would mean that the normal choice was used in
  // place of the try-out's.
  G::TempWeaponID = -1;
  engine::log::LogCapture log;
  M().ChangeLeaderWeapon();
  // Template names run one above the ids, so an id of -1 would ask for number 0.
  EXPECT_FALSE(log.Contains("player_weapon_0")) << "no template of a weapon -1 is looked for";
  EXPECT_EQ(G::PreWeaponID, -1);
  EXPECT_FALSE(p.weapon(0) || p.weapon(1));
}

TEST_F(PlayerSide, TheMountParksFliesInAndAResetKillsTheFlyIn) {
  Player& p = Spawn(LevelType::Virus);
  WeaponBear* mount = M().weaponSlip();
  ASSERT_TRUE(mount);
  // -1920 / 200 is the bottom edge at -9.6, so the mount parks at -14.6, five units below the
  // screen.
  EXPECT_FLOAT_EQ(mount->InitPos().y, -1920.0f / 200 - 5);
  M().UseWeaponSlip();
  // Thirty frames are about half the flight, which takes 62 frames at most, as the second try
  // shows. If the reset left the flight running, the 60 frames after it would bring the mount in.
  Step(30);
  M().ResetWeaponSlip();  // mid-flight
  Step(60);
  EXPECT_FALSE(mount->isUse()) << "a parked mount must not arrive afterwards";
  EXPECT_FLOAT_EQ(mount->transform().localPosition.y, mount->InitPos().y);
  M().UseWeaponSlip();
  Step(62);
  EXPECT_TRUE(mount->isUse());
  p.transform().localPosition = {2, -4, 0};
  Step(120);
  EXPECT_NEAR(mount->transform().localPosition.x, 2, 1e-2f);
  // The mount keeps 0.45 below the plane: -4 - 0.45 = -4.45. The two seconds let it catch up to
  // within a hundredth of a unit.
  EXPECT_NEAR(mount->transform().localPosition.y, -4.45f, 1e-2f);
}

TEST_F(PlayerSide, WingmanSpeedsAndStations) {
  struct SpeedCase {
    // TargetSpeed takes the squared distance, so 0.8 goes in as 0.64. With a top speed of 5 it
    // gives full speed at 1.2, a hundredth of it at 0.8 and a stop at 0.5, which keeps the wingman
    // from jittering around its station.
    float distance, speed;
  } speeds[] = {{0.8f, 0.05f}, {0.5f, 0}, {1.2f, 5}};
  for (const SpeedCase& c : speeds)
    EXPECT_FLOAT_EQ(Wingman::TargetSpeed(c.distance * c.distance, 1, 5), c.speed) << c.distance;
  struct StationCase {
    // The station lies two units beyond the leader on the line from the screen's centre. For (3,
    // -4) the length is 5 and the direction (0.6, -0.8), so the point is (4.2, -5.6). A leader at
    // the centre has no direction; the result is then the centre itself and not a division by
    // zero.
    glm::vec3 leader;
    glm::vec2 station;
  } stations[] = {{{0, -4, 0}, {0, -6}}, {{3, -4, 0}, {4.2f, -5.6f}}, {{0, 0, 0}, {0, 0}}};
  for (const StationCase& c : stations) {
    glm::vec2 s = Wingman::StationPoint(c.leader);
    EXPECT_FALSE(std::isnan(s.x) || std::isnan(s.y));
    EXPECT_NEAR(s.x, c.station.x, 1e-5f);
    EXPECT_NEAR(s.y, c.station.y, 1e-5f);
  }
}

TEST_F(PlayerSide, TheWingmanFliesInFiresAndKeepsItsSortingOrderAcrossSpawns) {
  Spawn(LevelType::Virus);
  Wingman* w = M().WingmanSpawn();
  ASSERT_TRUE(w);
  auto* r = w->object().GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(r);
  // Setting a parent adds the layer's offset to the sorting order, so a wingman that is kept and
  // spawned again could climb by another offset each time. This value is the reference for the
  // check after the second spawn.
  int order = r->sortingOrder();
  EXPECT_TRUE(w->isFiring);
  // The wingman fires from its spawn on, while still flying in. The flight ends within these 45
  // frames, and more than one volley has left by then.
  Step(45);
  EXPECT_FALSE(w->isCheckingIn());
  EXPECT_GT(w->volleys, 1);
  M().WingmanOut();
  Step(45);
  EXPECT_FALSE(w->object().activeSelf());
  w->SetShootingOwn(true);
  EXPECT_FALSE(w->isFiring) << "a wingman that left does not fire";
  // Leaving deactivates the wingman but does not destroy it, so the next spawn returns the same
  // object and r is still valid.
  EXPECT_EQ(M().WingmanSpawn(), w);
  EXPECT_EQ(r->sortingOrder(), order) << "the layer's offset goes on once";
}

TEST_F(PlayerSide, ANewPlaneTakesTheMountAndTheWingmanWithIt) {
  // After LeaderSetVip this reference serves only for its address; the plane behind it must not be
  // used any more.
  Player& old = Spawn(LevelType::Virus);
  G::WeaponID = 0;
  M().LeaderRest();
  Wingman* w = M().WingmanSpawn();
  ASSERT_TRUE(w);
  M().LeaderSetVip();
  Step();
  Player* now = M().GetLeaderObj();
  ASSERT_TRUE(now);
  EXPECT_NE(now, &old);
  EXPECT_EQ(M().GetLeader(), &now->transform());
  M().LeaderRest();
  ASSERT_TRUE(now->weapon(0));
  EXPECT_EQ(now->weapon(0)->object().parent(), M().weaponSlip()->weaponParents[0]);
  // The same 3-4-5 position as in the station test, so the station's x is 4.2. A wingman still
  // following the old plane, which started at x 0, would stay near x 0.
  now->transform().localPosition = {3, -4, 0};
  Step(120);
  EXPECT_NEAR(w->transform().localPosition.x, 4.2f, 0.2f) << "the wingman keeps station by the new plane";
}

}  // namespace
}  // namespace battle_test
