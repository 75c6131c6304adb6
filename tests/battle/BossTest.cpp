// The boss level and its boss: the rows a boss skill makes, the sprint's phases, the warning and boss
// timers (pause, tear-down), the entry move, the skill cycle of level 5's boss, its death, the super
// rush, the endless run's one boss row per boss and the boss level past the end of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "battle/common/Bullet.h"
#include "battle/cubes/BossCube.h"
#include "battle/cubes/BossLevelHelp.h"
#include "battle/cubes/BossStates.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CubeColor.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/StructuralCubes.h"
#include "core/FsmManager.h"
#include "core/widgets/TextMesh.h"

namespace battle_test {
namespace {

// --- Pure rules -----------------------------------------------------------------------------------

struct RowsCase {
  int cubeNums, cubeRow;
  std::vector<int> rows;
};

TEST(BossRows, ABossSkillSplitsItsCubesIntoRowsOfAtMostFive) {
  const RowsCase cases[] = {
      {6, 2, {3, 3}},
      {10, 3, {4, 4, 2}},
      {9, 2, {5, 4}},
      {7, 2, {4, 3}},
      // One cube asked for is one cube, not one in each row but the last.
      {1, 3, {1, 0, 0}},
      {5, 4, {2, 2, 1, 0}},
      // More than a row holds: five, one per column, the rest are not made.
      {12, 2, {5, 5}},
      {0, 2, {}},
      {4, 0, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BossCreateCubeState::RowCounts(c.cubeNums, c.cubeRow), c.rows)
        << c.cubeNums << "/" << c.cubeRow;
}

struct PhaseCase {
  float t, delay, play;
  BossSprintState::Phase phase;
};

TEST(BossSprint, PhasesFollowTheDelayTheDiveTheStayAndTheClimb) {
  using P = BossSprintState::Phase;
  const float s = BossSprintState::kStayTime;
  const PhaseCase cases[] = {
      {0.0f, 1.5f, 1.28f, P::Warning},
      {1.49f, 1.5f, 1.28f, P::Warning},
      {1.5f, 1.5f, 1.28f, P::Dive},
      {2.77f, 1.5f, 1.28f, P::Dive},
      {2.79f, 1.5f, 1.28f, P::Bottom},
      {3.77f, 1.5f, 1.28f, P::Bottom},
      {3.79f, 1.5f, 1.28f, P::Climb},
      {5.05f, 1.5f, 1.28f, P::Climb},
      {5.07f, 1.5f, 1.28f, P::End},
      // No delay: the dive starts at once.
      {0.0f, 0.0f, 1.0f, P::Dive},
      {1.0f, 0.0f, 1.0f, P::Bottom},
      {3.0f, 0.0f, 1.0f, P::End},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BossSprintState::PhaseAt(c.t, c.delay, c.play, s), c.phase)
        << c.t << " of " << c.delay << "+" << c.play;
}

// --- The boss level -------------------------------------------------------------------------------

class IdleHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "IdleHelp"; }
};

class NoDrop : public GameItemHelp {
 public:
  int GetDropID(int) override { return -1; }
};

class TestBullet : public Bullet {
 public:
  explicit TestBullet(float atk) { _atk = atk; }
  void OnTriggerLogic(float) override { isDirty = true; }
};

constexpr float kFrame = 1.0f / 60.0f;
// Screen: 10.8 x 19.2 units; the boss template is 6.39 x 3.2.
constexpr float kHalfHeight = 9.6f;
constexpr float kRestY = kHalfHeight * 0.5f;
constexpr float kEntryY = kHalfHeight + 1.6f;

class BossLevel : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    CubeColor::SetCubeColorChangeVale();
    // Level 5 on plane 1 with no failures: levelDynamicRate 8 x 1 x min(1, 1.1^3.5) = 8.
    G::gameType = LevelType::Level;
    G::levelID = 4;
    G::unlockID = 1;
    G::levelDynamicRate = GameDataHelper::Instance().GetLevelDynamicRate(4, 1);
    // The three sub-levels are behind: the spawner's first frame after its 1 s wait ends the modules.
    G::levelProgress = 3;
    BossCube::SetFsmManagerSource([this] { return &fsms; });
    ApplicationFacade::Instance().SetMonitor([this](const engine::mvc::Notification& n) {
      if (n.name() != "BATTLE_VIEW_SHOWBOSSTIP") return;
      const bool* open = n.As<bool>();
      tips.push_back(open && *open);
    });
    items = std::make_unique<GameItemMgr>(std::make_unique<NoDrop>());
    Install(std::make_unique<BossLevelHelp>());
  }
  void TearDown() override {
    ApplicationFacade::Instance().SetMonitor({});
    mgr.reset();
    items.reset();
    fsms.Shutdown();
    BossCube::SetFsmManagerSource({});
    BattleFixture::TearDown();
  }
  void Install(std::unique_ptr<ILevelHelp> spawner) {
    mgr.reset();
    mgr = std::make_unique<CubeManager>(std::move(spawner), *layer75);
    mgr->OnPlay();
  }
  BossLevelHelp* help() const { return mgr->GetLevelHelp<BossLevelHelp>(); }
  // Frames until the spawner has found no module left and started the boss timers.
  void ModulesEnd() {
    for (int f = 0; f < 120 && !help()->bossPending(); ++f) Run(kFrame);
    ASSERT_TRUE(help()->bossPending());
  }
  // Engine frames (timers, cubes) and the machines after them, as the app's frame runs them.
  void Run(float seconds) {
    for (int f = static_cast<int>(seconds * 60.0f + 0.5f); f > 0; --f) {
      Step();
      fsms.Update(kFrame, kFrame);
    }
  }
  // The battle's pause as the game-state command makes it: the cubes with the spawner, and the
  // machines.
  void Pause() {
    mgr->Pause();
    fsms.Pause();
  }
  void Resume() {
    mgr->OnResume();
    fsms.OnResume();
  }
  BossCube* Boss() const {
    for (const auto& c : mgr->cubes())
      if (auto* b = dynamic_cast<BossCube*>(c.get()); b && !b->isDirty) return b;
    return nullptr;
  }
  std::vector<CommonCube*> Made() const {
    std::vector<CommonCube*> out;
    for (const auto& c : mgr->cubes())
      if (auto* cube = dynamic_cast<CommonCube*>(c.get());
          cube && !cube->isDirty && !dynamic_cast<BossCube*>(cube))
        out.push_back(cube);
    return out;
  }
  // From the end of the modules to the boss standing at its resting height with its machine made.
  BossCube& BossAtRest() {
    ModulesEnd();
    Run(BossLevelHelp::kBossTime + kFrame);
    BossCube* boss = Boss();
    if (!boss) throw std::runtime_error("no boss 5 s after the modules");
    Run(BossCube::kEntryTime + kFrame);
    EXPECT_EQ(boss->StateName(), "idle");
    return *boss;
  }

  FsmManager fsms;
  std::unique_ptr<GameItemMgr> items;
  std::unique_ptr<CubeManager> mgr;
  std::vector<bool> tips;
};

TEST_F(BossLevel, TheWarningComesThreeSecondsAfterTheModulesAndTheBossFive) {
  ModulesEnd();
  Run(2.95f);
  EXPECT_TRUE(tips.empty());
  Run(0.1f);
  EXPECT_EQ(tips, std::vector<bool>{true});
  EXPECT_FALSE(G::isBossAttack);
  Run(1.9f);
  EXPECT_EQ(Boss(), nullptr);
  Run(0.1f);
  EXPECT_EQ(tips, (std::vector<bool>{true, false}));
  EXPECT_TRUE(G::isBossAttack);
  BossCube* boss = Boss();
  ASSERT_NE(boss, nullptr);
  // Boss row 1 (BossHpRate 20) at levelDynamicRate 8 and the level's BossAndCubeHpRate 1.05.
  EXPECT_EQ(boss->bossConfig().ID, 1);
  EXPECT_NEAR(boss->maxHp(), 8.0f * 20.0f * 1.05f, 1e-3);
  EXPECT_EQ(boss->text(), "168");
  EXPECT_EQ(boss->StateName(), "entering");
  EXPECT_EQ(boss->originHpIndex(), BossCube::kColourIndex);
  // Only one boss: the timers are spent.
  Run(6.0f);
  EXPECT_EQ(tips.size(), 2u);
  int bosses = 0;
  for (const auto& c : mgr->cubes()) bosses += dynamic_cast<BossCube*>(c.get()) != nullptr;
  EXPECT_EQ(bosses, 1);
}

struct PauseCase {
  const char* name;
  float pauseAt, pauseFor;
};

TEST_F(BossLevel, PausingDelaysTheWarningAndTheBossByThePause) {
  const PauseCase cases[] = {{"before the warning", 1.0f, 5.0f}, {"between warning and boss", 4.0f, 2.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Install(std::make_unique<BossLevelHelp>());
    tips.clear();
    ModulesEnd();
    // Seconds since the modules ended, the pause included.
    float t = 0, tipAt = -1, bossAt = -1;
    bool paused = false;
    while (t < 15.0f && bossAt < 0) {
      if (!paused && t >= c.pauseAt) {
        paused = true;
        Pause();
        Run(c.pauseFor);
        t += c.pauseFor;
        EXPECT_EQ(Boss(), nullptr);
        Resume();
      }
      Run(kFrame);
      t += kFrame;
      if (tipAt < 0 && !tips.empty()) tipAt = t;
      if (Boss()) bossAt = t;
    }
    const float tipDelay = c.pauseAt < BossLevelHelp::kBossTipTime ? c.pauseFor : 0.0f;
    EXPECT_NEAR(tipAt, BossLevelHelp::kBossTipTime + tipDelay, 0.05f);
    EXPECT_NEAR(bossAt, BossLevelHelp::kBossTime + c.pauseFor, 0.05f);
  }
}

TEST_F(BossLevel, ABattleLeftBeforeTheBossNeverBringsIt) {
  ModulesEnd();
  Run(4.0f);
  EXPECT_TRUE(help()->bossPending());
  mgr->Cancel();
  EXPECT_FALSE(help()->tipPending());
  EXPECT_FALSE(help()->bossPending());
  mgr->OnResume();
  Run(5.0f);
  EXPECT_EQ(Boss(), nullptr);
  EXPECT_EQ(tips.size(), 1u);
  EXPECT_FALSE(G::isBossAttack);
}

TEST_F(BossLevel, TheEntryMoveStopsWithThePauseAndTheSkillsStartThatMuchLater) {
  ModulesEnd();
  Run(BossLevelHelp::kBossTime + kFrame);
  BossCube* boss = Boss();
  ASSERT_NE(boss, nullptr);
  // Just above the screen, gliding down 6.4 units in 1 s.
  const float y0 = boss->transform().localPosition.y;
  EXPECT_NEAR(y0, kEntryY, 0.25f);
  Run(0.5f);
  const float halfway = boss->transform().localPosition.y;
  EXPECT_NEAR(y0 - halfway, (kEntryY - kRestY) * 0.5f, 0.12f);
  Pause();
  Run(5.0f);
  EXPECT_FLOAT_EQ(boss->transform().localPosition.y, halfway);
  EXPECT_EQ(boss->StateName(), "entering");
  EXPECT_EQ(fsms.count(), 0u);
  Resume();
  Run(0.4f);
  EXPECT_EQ(boss->StateName(), "entering");
  Run(0.15f);
  EXPECT_EQ(boss->StateName(), "idle");
  EXPECT_FLOAT_EQ(boss->transform().localPosition.y, kRestY);
  EXPECT_FALSE(fsms.isPause());
}

TEST_F(BossLevel, LevelFivesBossSweepsFourSecondsThenMakesTwoRowsOfThree) {
  BossCube& boss = BossAtRest();
  EXPECT_EQ(boss.skillType(), CurSkillType::Move);
  const float x0 = boss.transform().localPosition.x;
  Run(1.0f);
  // Right at MoveSpeed 2.
  EXPECT_NEAR(boss.transform().localPosition.x - x0, 2.0f, 0.1f);
  Run(2.0f);
  // It turned at the side: half the screen width less half its own width.
  EXPECT_LE(boss.transform().localPosition.x, 5.4f - 6.39f * 0.5f + 0.05f);
  EXPECT_TRUE(Made().empty());
  Run(1.1f);
  EXPECT_EQ(boss.StateName(), "createCube");
  std::vector<CommonCube*> made = Made();
  ASSERT_EQ(made.size(), 6u);
  // Skill 2: CubeHpRate 0.8 at levelDynamicRate 8 and BossAndCubeHpRate 1.05 (no easing) = 6.72; a
  // row of three shares 3 x 6.72 x 0.5, drawing from row 1's [0.6, 1.2] while it lasts.
  const float rate = 8.0f * 0.8f * 1.05f;
  std::set<int> columns[2];
  for (CommonCube* c : made) {
    ASSERT_GE(c->rowIndex, 0);
    ASSERT_LE(c->rowIndex, 1);
    columns[c->rowIndex].insert(
        static_cast<int>(std::lround((c->transform().localPosition.x + 5.4f - 0.075f - 1.065f) / 2.13f)));
    EXPECT_TRUE(c->isShowing());
    // Invisible, number and all.
    ASSERT_NE(c->txtMeshPro, nullptr);
    EXPECT_FALSE(c->txtMeshPro->object().activeSelf());
    const float hp = c->hp();
    const bool drawn = hp >= 0.6f * rate - 1e-3f && hp <= 1.2f * rate + 1e-3f;
    EXPECT_TRUE(drawn || std::abs(hp - rate * 0.5f) < 1e-4f) << hp;
  }
  EXPECT_EQ(columns[0].size(), 3u);
  EXPECT_EQ(columns[1].size(), 3u);
  // Row 0 starts just below the resting boss: 0.5 x half height - boss height + half a cube.
  for (CommonCube* c : made)
    EXPECT_NEAR(c->transform().localPosition.y, kRestY - 3.2f + (c->rowIndex + 0.5f) * 2.13f, 1e-3f);
  // They stay still and untouchable for CubeDelay 1.5 s, fade in for 0.5 s, then fall at 3.
  const float y = made[0]->transform().localPosition.y;
  Run(1.45f);
  EXPECT_FLOAT_EQ(made[0]->transform().localPosition.y, y);
  Run(0.1f);
  // The list wrapped: back to the sweep of skill 1.
  EXPECT_EQ(boss.StateName(), "idle");
  EXPECT_EQ(boss.CurSkillIndex, 0);
  Run(0.6f);
  EXPECT_FALSE(made[0]->isShowing());
  EXPECT_TRUE(made[0]->txtMeshPro->object().activeSelf());
  const float y1 = made[0]->transform().localPosition.y;
  Run(1.0f);
  EXPECT_NEAR(y1 - made[0]->transform().localPosition.y, 3.0f, 0.06f);
}

TEST_F(BossLevel, ASprintDivesToTheBottomStaysASecondAndClimbsBack) {
  // Boss row 2: skills 1 (sweep 4 s) and 3 (sprint: warning 1.5 s at speed 10).
  G::levelID = 9;
  BossCube& boss = BossAtRest();
  EXPECT_EQ(boss.bossConfig().ID, 2);
  for (int f = 0; f < 300 && boss.StateName() != "sprint"; ++f) Run(kFrame);
  ASSERT_EQ(boss.StateName(), "sprint");
  auto* sprint = boss.fsm()->GetState<BossSprintState>();
  const float bottom = 1.6f - kHalfHeight;
  EXPECT_NEAR(sprint->skillPlayTime(), (kRestY - bottom) / 10.0f, 1e-4f);
  const float x = boss.transform().localPosition.x;
  // The warning, at rest; the dive at 10; a second at the bottom; the climb back.
  Run(1.45f);
  EXPECT_FLOAT_EQ(boss.transform().localPosition.y, kRestY);
  Run(0.5f);
  EXPECT_NEAR(boss.transform().localPosition.y, kRestY - 10.0f * 0.45f, 0.25f);
  Run(1.28f);
  EXPECT_NEAR(boss.transform().localPosition.y, bottom, 1e-3f);
  Run(0.4f);
  EXPECT_NEAR(boss.transform().localPosition.y, bottom, 1e-3f);
  Run(0.62f);
  // 4.25 s into the sprint; the climb began at 1.5 + 1.28 + 1.
  EXPECT_NEAR(boss.transform().localPosition.y, bottom + 10.0f * (4.25f - 3.78f), 0.25f);
  EXPECT_FLOAT_EQ(boss.transform().localPosition.x, x);
  Run(1.0f);
  EXPECT_EQ(boss.StateName(), "idle");
  EXPECT_FLOAT_EQ(boss.transform().localPosition.y, kRestY);
}

TEST_F(BossLevel, TheBossesDeathTakesEveryCubeDropsItsLootAndLetsTheEndCubeFall) {
  BossCube& boss = BossAtRest();
  Run(4.1f);
  ASSERT_EQ(Made().size(), 6u);
  const int progress = G::subLevelProgress;
  boss.Hit(boss.hp());
  EXPECT_TRUE(help()->isBossDie());
  EXPECT_FALSE(G::isBossAttack);
  EXPECT_EQ(G::subLevelProgress, progress + 1);
  EXPECT_EQ(fsms.count(), 0u);
  EXPECT_TRUE(mgr->cubes().empty());
  int diamonds = 0, gifts = 0;
  items->ForEachShown([&](const GameItem& item) {
    diamonds += item.id == 3;
    gifts += item.id == 4;
  });
  EXPECT_GE(diamonds, 2);
  EXPECT_LE(diamonds, 4);
  EXPECT_GE(gifts, 1);
  EXPECT_LE(gifts, 3);
  // The next frame finds no module left: the end cube, as a normal level ends.
  Run(kFrame);
  int ends = 0;
  for (const auto& c : mgr->cubes()) ends += dynamic_cast<EndCube*>(c.get()) != nullptr;
  EXPECT_EQ(ends, 1);
}

TEST_F(BossLevel, TheSuperRushNeitherKillsTheBossOnContactNorWithOneBullet) {
  BossCube& boss = BossAtRest();
  G::isSuper = true;
  auto& plane = engine::Object::Create("plane", &layer75->object());
  auto& planeCollider = plane.AddComponent<engine::Collider2D>();
  planeCollider.SetTag("Plane");
  const float hp = boss.hp();
  boss.OnTrigger(planeCollider);
  EXPECT_FLOAT_EQ(boss.hp(), hp);
  auto& shot = engine::Object::Create("shot", &layer75->object());
  shot.AddComponent<TestBullet>(5.0f);
  auto& shotCollider = shot.AddComponent<engine::Collider2D>();
  shotCollider.SetTag("Bullet");
  boss.OnTrigger(shotCollider);
  EXPECT_FLOAT_EQ(boss.hp(), hp - 5.0f);
  EXPECT_EQ(boss.text(), "163");
  EXPECT_FALSE(boss.isDirty);
}

TEST_F(BossLevel, AnEndlessBossTakesOneRowForItsTemplateHpAndSkills) {
  G::gameType = LevelType::Endless;
  G::endlessLevelDynamicRate = 2;
  G::endlessBossCount = -1;
  Install(std::make_unique<IdleHelp>());
  BossLevelHelp endless;
  const int rows[] = {1, 2};
  for (int row : rows) {
    SCOPED_TRACE(row);
    endless.BossLogic();
    EXPECT_FALSE(endless.isBossDie());
    Run(BossLevelHelp::kBossTime + kFrame);
    EXPECT_EQ(G::endlessBossCount, row - 1);
    BossCube* boss = Boss();
    ASSERT_NE(boss, nullptr);
    const auto& config = G::BossConfigJson()[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(boss->bossConfig().ID, config.ID);
    EXPECT_EQ(boss->bossConfig().BossBehavior, config.BossBehavior);
    EXPECT_EQ(boss->object().name().rfind(config.BossPrefabName.substr(5), 0), 0u);
    EXPECT_FLOAT_EQ(boss->maxHp(), 2.0f * static_cast<float>(config.BossHpRate));
    Run(BossCube::kEntryTime + kFrame);
    EXPECT_EQ(G::endlessBossCount, row - 1);
    boss->Hit(boss->hp());
    endless.OnStop();
    EXPECT_TRUE(endless.isBossDie());
  }
}

TEST_F(BossLevel, PastTheTableTheBossLevelPlaysTheMaxLevelRow) {
  G::levelID = static_cast<int>(G::levelJson().size());
  G::maxLevel = 104;
  Install(std::make_unique<MaxBossLevelHelp>());
  auto* max = mgr->GetLevelHelp<MaxBossLevelHelp>();
  ASSERT_NE(max, nullptr);
  const int row = 104 % 100 + static_cast<int>(G::levelJson().size()) - 100;
  EXPECT_EQ(max->tempLevel(), row);
  EXPECT_EQ(max->GetLevelStruct().ID, G::levelJson()[static_cast<std::size_t>(row)].ID);
  EXPECT_GE(max->GetLevelStruct().BossID, 1);
  ModulesEnd();
  Run(BossLevelHelp::kBossTime + kFrame);
  ASSERT_NE(Boss(), nullptr);
  EXPECT_EQ(Boss()->bossConfig().ID, max->GetLevelStruct().BossID);
}

}  // namespace
}  // namespace battle_test
