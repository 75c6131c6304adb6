// The special wall cells on their shipped templates: the blocks that bullets break on, the moving
// cube's turns at the edges, the missile's speeds by level number and its marker, the bombs that
// release their blasts and chain, the gift cube's drop, and the pickup cells that bullets pass and
// the plane collects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "CubeTestKit.h"
#include "battle/common/Bullet.h"
#include "battle/cubes/BombCubes.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GameItems.h"
#include "battle/cubes/HazardCubes.h"
#include "battle/cubes/PickupCells.h"
#include "core/pool/EffectHelper.h"
#include "engine/scene/Scene.h"

namespace battle_test {
namespace {

class Hazards : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    G::gameType = LevelType::Level;
    G::cubeMoveSpeed = 0;
    mgr = std::make_unique<CubeManager>(std::make_unique<IdleHelp>(), *layer75);
    mgr->OnPlay();
    blasts = std::make_unique<BulletManagerr>(*layer75);
    blasts->OnPlay();
    auto help = std::make_unique<FixedDrop>(-1);
    drops = help.get();
    items = std::make_unique<GameItemMgr>(std::move(help), *layer75);
    items->OnPlay();
    ApplicationFacade::Instance().SetMonitor(
        [this](const engine::mvc::Notification& n) { sent.push_back(n.name()); });
    auto& plane = engine::Object::Create("plane", &layer75->object());
    planeCollider = &plane.AddComponent<engine::Collider2D>();
    planeCollider->SetTag("Plane");
  }
  void TearDown() override {
    ApplicationFacade::Instance().SetMonitor({});
    items.reset();
    blasts.reset();
    mgr.reset();
    BattleFixture::TearDown();
  }
  // A cell of a shipped template at (column, y) on the screen, its start run.
  template <class T>
  T& Spawn(const char* path, float hp, int column, float y) {
    T* cube = mgr->SpawnNewCube<T>(path);
    EXPECT_NE(cube, nullptr) << path;
    cube->OnInit(CubeArg{hp, column, 0});
    cube->transform().localPosition.y = y;
    mgr->AddCube(*cube);
    return *cube;
  }
  // Whether a cube is gone from the wall: cleared, or already destroyed with its object (a cleared
  // cube's object goes at the end of its frame, so a test that steps on keeps only a handle).
  static bool Cleared(const engine::Handle<engine::Object>& cube) {
    engine::Object* o = cube.get();
    if (!o || o->IsDestroyed()) return true;
    auto* c = o->GetComponent<CubeObject>();
    return !c || c->isDirty;
  }
  engine::Collider2D& Shoot(float atk) {
    auto& o = engine::Object::Create("shot", &layer75->object());
    shots.push_back(&o.AddComponent<TestBullet>(atk));
    auto& c = o.AddComponent<engine::Collider2D>();
    c.SetTag("Bullet");
    return c;
  }
  int Sent(const std::string& name) const {
    int n = 0;
    for (const auto& s : sent) n += s == name;
    return n;
  }

  std::unique_ptr<CubeManager> mgr;
  std::unique_ptr<BulletManagerr> blasts;
  std::unique_ptr<GameItemMgr> items;
  FixedDrop* drops = nullptr;
  engine::Collider2D* planeCollider = nullptr;
  std::vector<TestBullet*> shots;
  std::vector<std::string> sent;
};

TEST_F(Hazards, BulletsBreakOnBlocksOutsideSuperRushAndDestroyThemInIt) {
  for (const char* path : {"Cube/cube_fixed", "Cube/cube_move_left"}) {
    auto& block = Spawn<BlockCube>(path, 1, 2, 0);
    block.OnTrigger(Shoot(50));
    EXPECT_FALSE(block.isDirty) << path;
    EXPECT_EQ(block.hp(), 1) << path;
    EXPECT_EQ(shots.back()->colours, std::vector<float>{7}) << path;
    G::isSuper = true;
    block.OnTrigger(Shoot(0.01f));
    G::isSuper = false;
    EXPECT_TRUE(block.isDirty) << path << ": in super rush any bullet destroys it";
    auto& blasted = Spawn<BlockCube>(path, 1, 2, 0);
    blasted.Hit(blasted.hp() + 100);
    EXPECT_TRUE(blasted.isDirty) << path << ": a blast destroys it";
  }
}

TEST_F(Hazards, ABlockTouchingThePlaneFailsUnlessTheShieldIsUp) {
  auto& block = Spawn<BlockCube>("Cube/cube_fixed", 1, 2, 0);
  block.OnTrigger(*planeCollider);
  EXPECT_EQ(Sent("GAME_FAIL"), 1);
  G::isShield = true;
  block.OnTrigger(*planeCollider);
  EXPECT_EQ(Sent("GAME_FAIL"), 1);
  EXPECT_FALSE(block.isDirty) << "a shield without super rush leaves both unharmed";
}

// A moving cube's step on screen, by its template's direction and where it stands.
struct TurnCase {
  const char* name;
  const char* path;
  float x;  // in units of the edge (1 = the right edge, -1 = the left one)
  float y;
  int direction;  // after the step
  int slide;      // the sign of its sideways move (0: none)
};

class MoveTurns : public Hazards, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(MoveTurns, TurnAtTheEdgesOnceOnScreen) {
  const TurnCase& c = GetParam();
  auto& cube = Spawn<MoveCube>(c.path, 1, 2, c.y);
  Step();  // its start: the borders
  const float edge = cube.borderW();
  EXPECT_NEAR(edge, 5.4f - 1.065f, 1e-4);
  cube.transform().localPosition.x = c.x * edge;
  float before = cube.transform().localPosition.x;
  cube.OnUpdate(0.1f);
  EXPECT_EQ(cube.direction(), c.direction) << c.name;
  float moved = cube.transform().localPosition.x - before;
  EXPECT_EQ((moved > 1e-6f) - (moved < -1e-6f), c.slide) << c.name;
  if (c.slide) {
    EXPECT_NEAR(std::fabs(moved), 0.5f, 1e-5) << c.name << ": 5 units a second";
  }
  for (int f = 0; f < 30; ++f) Step();
  EXPECT_NEAR(cube.tranArrow->transform().localScale.x, -cube.direction(), 1e-4)
      << "the arrow shows -direction";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTurns,
    ::testing::Values(TurnCase{"left_setting_starts_right", "Cube/cube_move_left", 0, 0, 1, 1},
                      TurnCase{"right_setting_starts_left", "Cube/cube_move_right", 0, 0, -1, -1},
                      TurnCase{"turns_at_the_right_edge", "Cube/cube_move_left", 1, 0, -1, -1},
                      TurnCase{"turns_at_the_left_edge", "Cube/cube_move_right", -1, 0, 1, 1},
                      TurnCase{"past_the_right_edge_moving_left_goes_on", "Cube/cube_move_right", 1.2f, 0, -1,
                               -1},
                      TurnCase{"above_the_screen_it_only_scrolls", "Cube/cube_move_left", 0, 12, 1, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Hazards, MovingCubeDirectionsByTheirSetting) {
  EXPECT_EQ(MoveCube::StartDirection(MoveCubeDir::Left, 0), 1);
  EXPECT_EQ(MoveCube::StartDirection(MoveCubeDir::Right, 99), -1);
  EXPECT_EQ(MoveCube::StartDirection(MoveCubeDir::Random, 49), -1);
  EXPECT_EQ(MoveCube::StartDirection(MoveCubeDir::Random, 50), 1);
}

TEST_F(Hazards, MissilesFallFasterOnLaterLevels) {
  struct Case {
    int level;
    float factor, fall;
  } cases[] = {{1, 0.5f, 1.5f},     {40, 0.5f, 1.5f}, {41, 0.75f, 2.25f},
               {100, 0.75f, 2.25f}, {101, 1, 3},      {400, 1, 3}};
  auto& missile = Spawn<MissileCube>("Cube/cube_missile_fixed", 1, 2, 15);
  G::cubeMoveSpeed = 4;
  for (const Case& c : cases) {
    G::venomLevelID = c.level - 1;
    EXPECT_FLOAT_EQ(MissileCube::SpeedFactor(c.level), c.factor) << c.level;
    EXPECT_FLOAT_EQ(missile.GetMoveSpeed(), c.fall) << c.level;
    EXPECT_FLOAT_EQ(missile.GetFollowSpeed(), 4 * c.factor) << c.level;
  }
}

TEST_F(Hazards, AFixedMissileWarnsOnItsColumnThenFallsAndBulletsPassThrough) {
  auto& missile = Spawn<MissileCube>("Cube/cube_missile_fixed", 1, 1, 9);
  const float x = missile.transform().localPosition.x;
  Step();
  missile.OnTrigger(Shoot(5));
  EXPECT_TRUE(shots.back()->colours.empty()) << "a bullet passes through";
  Step();
  EXPECT_EQ(missile.state(), MissileState::Waiting);
  ASSERT_NE(missile.marker(), nullptr);
  EXPECT_NEAR(missile.marker()->transform().localPosition.x, x, 1e-5);
  EXPECT_NEAR(missile.marker()->transform().localPosition.y, 0, 1e-5);
  for (int f = 0; f < 95 && missile.state() != MissileState::Fall; ++f) Step();
  EXPECT_EQ(missile.state(), MissileState::Fall) << "after its wait of 1.5 s";
  float y = missile.transform().localPosition.y;
  Step(6);
  EXPECT_LT(missile.transform().localPosition.y, y);
  EXPECT_NEAR(missile.transform().localPosition.x, x, 1e-5) << "a fixed missile keeps its column";
}

TEST_F(Hazards, ABlastOnAWaitingMissileRemovesItsMarkerAtOnce) {
  auto& missile = Spawn<MissileCube>("Cube/cube_missile_move", 1, 2, 9);
  Step(2);
  EffectComponent* marker = missile.marker();
  ASSERT_NE(marker, nullptr);
  missile.Hit(missile.hp() + 100);
  EXPECT_TRUE(missile.isDirty);
  EXPECT_FALSE(marker->isDirty) << "the marker is cleared with the missile";
}

// The marker calls back into its missile when it runs out; a missile gone first takes that call
// back, so the marker never reaches a missile that no longer exists.
TEST_F(Hazards, AMissileGoneWhileWarningLeavesItsMarkerNoCallIntoIt) {
  auto& missile = Spawn<MissileCube>("Cube/cube_missile_fixed", 1, 1, 9);
  Step(2);
  EffectComponent* marker = missile.marker();
  ASSERT_NE(marker, nullptr);
  ASSERT_TRUE(marker->onComplete) << "the marker tells its missile when it ends";
  missile.object().scene().DestroyImmediate(missile.object());
  EXPECT_FALSE(marker->onComplete) << "the gone missile took its callback back";
  for (int f = 0; f < 180; ++f) Step();
}

TEST_F(Hazards, ABombNumberCountsDownWholeAndItsBlastChainsIntoTheNextBomb) {
  auto& column = Spawn<BombColumnCube>("Cube/cube_bomb_column", 10, 2, 0);
  column.OnTrigger(Shoot(2.5f));
  EXPECT_EQ(column.hp(), 7);
  EXPECT_EQ(column.text(), "7");
  EXPECT_EQ(shots.back()->colours, std::vector<float>{5});
  // A row bomb in the column bomb's way and a numbered cube at the row's far end.
  auto row = Spawn<BombRowCube>("Cube/cube_bomb_row", 50, 2, 2.13f).object().handle();
  auto end = Spawn<CommonCube>("Cube/cube_common_1", 50, 4, 2.13f).object().handle();
  auto& all = Spawn<BombAllCube>("Cube/cube_bomb_all", 3, 0, 2.13f);
  EXPECT_EQ(all.text(), "") << "the area bomb shows no number";
  auto allHandle = all.object().handle();
  Step();
  int kills = G::cubeKillCount;
  column.Hit(column.hp() + 100);
  EXPECT_TRUE(column.isDirty);
  EXPECT_EQ(blasts->LiveBlasts(), 1);
  for (int f = 0; f < 60; ++f) Step();
  EXPECT_TRUE(Cleared(row)) << "the column blast reaches the row bomb";
  EXPECT_TRUE(Cleared(end)) << "whose row blast reaches the numbered cube";
  EXPECT_TRUE(Cleared(allHandle)) << "and the area bomb";
  EXPECT_EQ(G::cubeKillCount, kills + 1) << "bombs are no kills; the numbered cube is";
  EXPECT_TRUE(drops->asked == std::vector<int>{0}) << "bombs drop nothing";
  EXPECT_EQ(blasts->LiveBlasts(), 0);
}

TEST_F(Hazards, ABombScrolledOffTheScreenReleasesNothing) {
  G::cubeMoveSpeed = 30;
  auto bomb = Spawn<BombAllCube>("Cube/cube_bomb_all", 3, 2, -9).object().handle();
  for (int f = 0; f < 10; ++f) Step();
  EXPECT_TRUE(Cleared(bomb));
  EXPECT_EQ(blasts->LiveBlasts(), 0);
}

TEST_F(Hazards, AGiftCubeCountsDownFlashesBreaksAndDropsFromTheGiftColumn) {
  drops->id = 10;
  // Clear of the plane (at the origin), so its drop is shown rather than caught at once: a broken
  // cube is hidden at once and no longer pushes its drop aside.
  auto& gift = Spawn<ItemCube>("Cube/cube_item", 3, 2, 5);
  int kills = G::cubeKillCount;
  gift.OnTrigger(Shoot(1));
  EXPECT_EQ(gift.text(), "2");
  EXPECT_EQ(shots.back()->colours, std::vector<float>{8});
  gift.OnTrigger(Shoot(1));
  EXPECT_EQ(gift.text(), "1");
  gift.OnTrigger(Shoot(1));
  EXPECT_TRUE(gift.isDirty);
  EXPECT_EQ(G::cubeKillCount, kills + 1);
  EXPECT_EQ(drops->asked, std::vector<int>{1});
  Step();
  int shown = 0, kind = 0;
  items->ForEachShown([&](const GameItem& item) {
    ++shown;
    kind = item.id;
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(kind, 10) << "the extra time drops from a gift cube";
  drops->id = -1;
  auto& empty = Spawn<ItemCube>("Cube/cube_item", 1, 2, 0);
  empty.Hit(empty.hp() + 100);
  EXPECT_TRUE(empty.isDirty) << "a blast breaks it like a shot, drawing nothing here";
}

TEST_F(Hazards, APickupCellLetsBulletsPassAndNothingDestroysIt) {
  // Away from the plane (at the origin), inside the blast.
  auto& cell = Spawn<PickupCell>("Cube/cell_shield", 1, 1, 2.13f);
  cell.OnTrigger(Shoot(100));
  EXPECT_TRUE(shots.back()->colours.empty()) << "the bullet is not used up";
  EXPECT_FALSE(shots.back()->isDirty);
  cell.Hit(1e9f);
  blasts->PlayAreaBlast(1.065f, 2, 0.2f, {0, 0});
  for (int f = 0; f < 30; ++f) Step();
  EXPECT_FALSE(cell.isDirty);
  G::isSuper = true;
  cell.OnTrigger(Shoot(1));
  G::isSuper = false;
  EXPECT_FALSE(cell.isDirty) << "not even in super rush";
}

TEST_F(Hazards, CellsGrantTheirPickupOnThePlanesTouch) {
  // A power-up cell collects its pickup with the id and the Item row's Time.
  struct Case {
    const char* path;
    int id;
  } cases[] = {
      {"Cube/cell_double_atk", 5}, {"Cube/cell_magnet", 6}, {"Cube/cell_shield", 7}, {"Cube/cell_super", 8}};
  for (const Case& c : cases) {
    auto& cell = Spawn<PickupCell>(c.path, 1, 2, 0);
    G::isDie = true;
    cell.OnTrigger(*planeCollider);
    EXPECT_FALSE(cell.isDirty) << c.path << ": a dead plane takes nothing";
    G::isDie = false;
    cell.OnTrigger(*planeCollider);
    EXPECT_TRUE(cell.isDirty) << c.path;
  }
  // Each pickup was collected on the spot and rests in its pool again, carrying the cell's id.
  auto& pools = BehviourObjectPoolMgr::Instance();
  auto shield = pools.GetPool<ShieldItem>()->Allocate();
  ASSERT_TRUE(shield);
  EXPECT_EQ(shield->id, 7);
  auto rush = pools.GetPool<SuperItem>()->Allocate();
  ASSERT_TRUE(rush);
  EXPECT_EQ(rush->id, 8);
  int shown = 0;
  items->ForEachShown([&](const GameItem&) { ++shown; });
  EXPECT_EQ(shown, 0) << "a cell's pickup is never shown";
  // The gold and diamond cells pay one unit each.
  int coins = G::goldGainCount, diamonds = G::diamondGainCount;
  Spawn<PickupCell>("Cube/cell_gold", 1, 1, 0).OnTrigger(*planeCollider);
  Spawn<PickupCell>("Cube/cell_diamond", 1, 3, 0).OnTrigger(*planeCollider);
  EXPECT_EQ(G::goldGainCount, coins + 1);
  EXPECT_EQ(G::diamondGainCount, diamonds + 1);
  EXPECT_EQ(Sent("TEMP_GOLD_ADD"), 1);
  EXPECT_EQ(Sent("TEMP_DIAMOND_ADD"), 1);
}

TEST_F(Hazards, AMagnetPullsACellToThePlaneUnlessThePlaneIsDead) {
  auto& magnet = engine::Object::Create("magnet", &layer75->object());
  auto& field = magnet.AddComponent<engine::Collider2D>();
  field.SetTag("Magnet");
  auto& cell = Spawn<PickupCell>("Cube/cell_gold", 1, 2, 5);
  G::isDie = true;
  cell.OnTrigger(field);
  EXPECT_FALSE(cell.isMagnet()) << "not while the plane is dead";
  G::isDie = false;
  cell.OnTrigger(field);
  EXPECT_TRUE(cell.isMagnet());
  G::isDie = true;
  cell.OnUpdate(0.1f);
  EXPECT_FALSE(cell.isMagnet()) << "a dying plane lets it go back to scrolling";
}

}  // namespace
}  // namespace battle_test
