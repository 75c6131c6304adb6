// What the cubes do on contact and over time: the numbered cube's hits, death, drop and the plane's
// touch under each protection; the border, progress and end cubes at their heights and touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "CubeTestKit.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeColor.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/StructuralCubes.h"

namespace battle_test {
namespace {

// Spawns cubes through the manager and calls their trigger by hand with a shot's collider or the
// plane's, so a hit needs no physics step; frames are stepped just for the border and progress
// cubes, which act by height. Outcomes are read from the cube itself, from the globals in G, from
// the notification names the monitor records and from what the drop table was asked. The globals
// and the recorded names carry over from one cube to the next within a test, so loops clear them,
// set them again or compare with an earlier value.
class CubeContact : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // The thresholds and the level rate are set before any cube exists, because a cube's sprite
    // step comes from its hp over the rate, held against the thresholds.
    CubeColor::SetCubeColorChangeVale();
    G::gameType = LevelType::Level;
    G::levelDynamicRate = GameDataHelper::Instance().GetLevelDynamicRate(0, 1);
    mgr = std::make_unique<CubeManager>(std::make_unique<IdleHelp>(), *layer75);
    auto help = std::make_unique<FixedDrop>(-1);
    // A borrowed pointer, taken before the help moves into items; it is good until TearDown resets
    // items.
    drops = help.get();
    items = std::make_unique<GameItemMgr>(std::move(help));
    ApplicationFacade::Instance().SetMonitor(
        [this](const engine::mvc::Notification& n) { sent.push_back(n.name()); });
    auto& plane = engine::Object::Create("plane", &layer75->object());
    planeCollider = &plane.AddComponent<engine::Collider2D>();
    planeCollider->SetTag("Plane");
  }
  void TearDown() override {
    // The monitor goes first: it captures this fixture and writes to sent, while the facade it is
    // set on outlives the test.
    ApplicationFacade::Instance().SetMonitor({});
    items.reset();
    // Freed before the base tears down, since the manager was built on the base's layer75.
    mgr.reset();
    BattleFixture::TearDown();
  }
  template <class T>
  T& Spawn(const char* path, float hp, int column = 2, int row = 0) {
    T* cube = mgr->SpawnNewCube<T>(path);
    EXPECT_NE(cube, nullptr) << path;
    cube->OnInit(CubeArg{hp, column, row});
    mgr->AddCube(*cube);
    return *cube;
  }
  // Bullet and collider sit on one object, as a cube is handed just the collider. The newest shot
  // is bullets.back().
  engine::Collider2D& Shot(float atk) {
    auto& o = engine::Object::Create("shot", &layer75->object());
    bullets.push_back(&o.AddComponent<TestBullet>(atk));
    return o.AddComponent<engine::Collider2D>();
  }
  int Sent(const std::string& name) const {
    int n = 0;
    for (const auto& s : sent) n += s == name;
    return n;
  }

  std::unique_ptr<CubeManager> mgr;
  std::unique_ptr<GameItemMgr> items;
  FixedDrop* drops = nullptr;
  engine::Collider2D* planeCollider = nullptr;
  std::vector<TestBullet*> bullets;
  std::vector<std::string> sent;
};

TEST_F(CubeContact, ACubeStandsInItsCellAboveTheScreen) {
  auto& c = Spawn<CommonCube>("Cube/cube_common_1", 5, 4, 1);
  EXPECT_FLOAT_EQ(c.wide, 2.13f);
  // Five columns take 10.65 of the 10.8 wide screen, which leaves 0.075 at either side. Column 4
  // is centred at 8.52 + 0.075 - 5.4 + 1.065 = 4.26.
  EXPECT_NEAR(c.transform().localPosition.x, 4 * 2.13f + 0.075f - 5.4f + 1.065f, 1e-4);
  EXPECT_NEAR(c.transform().localPosition.y, 2.13f + 9.6f + 1.065f, 1e-4);
  EXPECT_EQ(c.text(), "5");
}

struct HitCase {
  const char* name;
  float hp, atk;
  float after;  // -1: dead
};

TEST_F(CubeContact, BulletsCountTheNumberDownAndBreakTheCube) {
  // Fractions do not survive a hit: 5.7 hit for 1 ends at 4, not 4.7, and 0.5 hit for 0.4 dies
  // although 0.1 would be left.
  const HitCase cases[] = {
      {"floored", 5.7f, 1, 4},
      {"half a point left dies", 0.5f, 0.4f, -1},
      {"exactly to zero", 3, 3, -1},
      {"strong shot", 4, 10, -1},
  };
  for (const auto& k : cases) {
    auto& c = Spawn<CommonCube>("Cube/cube_common_1", k.hp);
    int kills = G::cubeKillCount;
    c.OnTrigger(Shot(k.atk));
    if (k.after < 0) {
      EXPECT_TRUE(c.isDirty) << k.name;
      EXPECT_EQ(G::cubeKillCount, kills + 1) << k.name;
    } else {
      EXPECT_FALSE(c.isDirty) << k.name;
      EXPECT_EQ(c.hp(), k.after) << k.name;
      EXPECT_EQ(c.text(), std::to_string(static_cast<int>(k.after))) << k.name;
    }
    // The bullet is told one colour per hit, that of the hp the cube started with, even when the
    // hit kills it.
    EXPECT_EQ(bullets.back()->colours, std::vector<float>{static_cast<float>(c.originHpIndex())}) << k.name;
  }
}

TEST_F(CubeContact, ASpentBulletOrAFadingCubeTakesNoHit) {
  auto& c = Spawn<CommonCube>("Cube/cube_common_1", 5);
  auto& spent = Shot(1);
  bullets.back()->isDirty = true;
  c.OnTrigger(spent);
  EXPECT_EQ(c.hp(), 5);
  auto* fading = mgr->SpawnNewCube<CommonCube>("Cube/cube_common_1");
  fading->OnInit(CubeArg{5, 0, 0, true, 0, 2});
  // No frame is stepped, so the cube is still fading in when the shot and the plane touch it.
  EXPECT_TRUE(fading->isShowing());
  fading->OnTrigger(Shot(3));
  fading->OnTrigger(*planeCollider);
  EXPECT_EQ(fading->hp(), 5);
  EXPECT_EQ(Sent("GAME_FAIL"), 0);
}

TEST_F(CubeContact, ABreakingCubeAsksTheDropTableOnceForACommonCube) {
  auto& c = Spawn<CommonCube>("Cube/cube_common_1", 1);
  c.OnTrigger(Shot(5));
  EXPECT_EQ(drops->asked, std::vector<int>{0});
  // Hit skips the trigger and its bullet check, so it is the cube's own dead state that stops a
  // second drop.
  c.Hit(100);
  EXPECT_EQ(drops->asked.size(), 1u) << "a dead cube takes no more hits";
}

TEST_F(CubeContact, TheSpriteStepsDownAsTheHpFalls) {
  // Set before the rate is read, so that the test and the cube both use sub-level 0.
  G::levelProgress = 0;
  float rate = GameDataHelper::Instance().GetSubLevelHpRate(0, 0, G::levelDynamicRate);
  auto& c = Spawn<CommonCube>("Cube/cube_common_1", rate * 5);
  // Five times the rate is past the 4.5 threshold, so the step is 4; originHpIndex reads one lower
  // for the same hp. The hit below leaves about 2.5 times the rate, between 2 and 3, which is step
  // 2.
  EXPECT_EQ(c.hpIndex(), 4);
  EXPECT_EQ(c.originHpIndex(), 3);
  c.Hit(rate * 5 - rate * 2.5f);
  EXPECT_EQ(c.hpIndex(), 2);
  EXPECT_EQ(c.originHpIndex(), 3) << "the colour stays the starting one";
}

// The last two fields describe the numbered cube; what the border should do follows from planeDead
// alone.
struct PlaneCase {
  const char* name;
  bool shield, super, planeDead;
  bool fails, cubeDies;
};

TEST_F(CubeContact, ThePlanesTouchFailsUnlessItIsProtected) {
  const PlaneCase cases[] = {
      {"unprotected", false, false, false, true, false},
      {"shield", true, false, false, false, false},
      {"super rush", false, true, false, false, true},
      {"plane already dead", false, false, true, false, false},
  };
  for (const auto& k : cases) {
    // All three flags are written for every case, because a failing touch leaves isDie set and
    // would silence the next one.
    G::isShield = k.shield;
    G::isSuper = k.super;
    G::isDie = k.planeDead;
    sent.clear();
    auto& c = Spawn<CommonCube>("Cube/cube_common_1", 9);
    c.OnTrigger(*planeCollider);
    EXPECT_EQ(Sent("GAME_FAIL"), k.fails ? 1 : 0) << k.name;
    EXPECT_EQ(c.isDirty, k.cubeDies) << k.name;
    auto& border = Spawn<BorderCube>("Cube/cube_border", 1);
    G::isDie = k.planeDead;  // the failure above marked the plane dead
    sent.clear();
    border.OnTrigger(*planeCollider);
    EXPECT_EQ(Sent("GAME_FAIL"), k.planeDead ? 0 : 1)
        << k.name << ": the border fails whatever protects the plane";
  }
}

TEST_F(CubeContact, DuringASuperRushAnyShotBreaksTheCube) {
  G::isSuper = true;
  auto& c = Spawn<CommonCube>("Cube/cube_common_1", 500);
  c.OnTrigger(Shot(0.1f));
  EXPECT_TRUE(c.isDirty);
}

TEST_F(CubeContact, StructuralCubesActAtTheirHeights) {
  G::cubeMoveSpeed = 3;
  auto& border = Spawn<BorderCube>("Cube/cube_border", 0, 2, 1);
  auto& progress = Spawn<ProgressCube>("Cube/cube_progress", 0, 2, 0);
  // A cleared cube is hidden at once and rests in its template's pool.
  auto left = [](CubeObject& c) { return c.isDirty && !c.object().activeSelf(); };
  Step();  // they start: their heights are set
  border.Hit(1000);
  EXPECT_FALSE(border.isDirty) << "a hit does nothing";
  // The border row enters the screen after one cube height at 3 units a second.
  int subLevel = G::subLevelProgress;
  // One cube height is 2.13 / 0.05 = 42.6 frames. This step brings the count to 41 and the next to
  // 51, one on either side.
  Step(40);
  EXPECT_EQ(G::subLevelProgress, subLevel) << "not yet in";
  Step(10);
  EXPECT_EQ(G::subLevelProgress, subLevel + 1);
  EXPECT_TRUE(left(border)) << "it cleared itself";
  // The progress row counts once near the bottom edge: 10.665 - (3.195 - 9.6) = 17.07 units, 341.4
  // frames of 0.05 units; 51 have passed.
  Step(289);
  // 340 frames have passed, just short of 341.4; four more make 344.
  EXPECT_EQ(G::curlevelProgress, 0);
  Step(4);
  EXPECT_EQ(G::curlevelProgress, 1);
  EXPECT_TRUE(left(progress)) << "it cleared itself";
  // Counted over the whole test, so the border cube sent none when it cleared itself.
  EXPECT_EQ(Sent("BATTLE_VIEW_PROGRESS"), 1);
}

TEST_F(CubeContact, TheEndCubeWinsOnceAndPullsThePickupsIn) {
  auto& end = Spawn<EndCube>("Cube/cube_end", 1, 0, 2);
  // The end cube ignores its column: column 0 would otherwise put it at 0.075 - 5.4 + 1.065 =
  // -4.26.
  EXPECT_EQ(end.transform().localPosition.x, 0);
  EXPECT_EQ(end.effectPath(), "Effect/eff_gaming_pass_cn");
  end.OnTrigger(*planeCollider);
  end.OnTrigger(*planeCollider);
  EXPECT_EQ(Sent("GAME_SUCCESS"), 1);
  EXPECT_TRUE(end.won());
}

}  // namespace
}  // namespace battle_test
