// The cube pools of the manager: a cleared cube rests in its template's pool and the next spawn of
// the template takes it, set up exactly as a fresh copy would be; the spawner's needs fill the pools
// before the battle runs; the pools end with the battle and come back to the same size in the next.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/cubes/BombCubes.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/HazardCubes.h"
#include "battle/cubes/ModuleSpawn.h"
#include "battle/cubes/PickupCells.h"
#include "battle/cubes/StructuralCubes.h"
#include "core/pool/EffectHelper.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"

namespace battle_test {
namespace {

// A spawner that names what it is given, so the tests can fill the pools as a battle's start does.
class NeedsHelp : public ILevelHelp {
 public:
  explicit NeedsHelp(std::vector<CubeNeed> needs) : _needs(std::move(needs)) {}
  std::string Name() const override { return "NeedsHelp"; }
  void CubeNeeds(std::vector<CubeNeed>& needs) override { needs = _needs; }

 private:
  std::vector<CubeNeed> _needs;
};

CubeNeed Need(const char* path, int inModule) {
  return CubeNeed{path, inModule, std::vector<int>(CubeNeed::kTailRows, 0)};
}

// What a cube shows and keeps for its life, read the same way from a fresh and a reused cube.
struct Seen {
  bool dirty = false;
  bool active = false;
  float hp = 0, maxHp = 0;
  glm::vec3 position{0}, scale{1};
  int module = 0, row = 0;
  std::string text;  // numbered kinds
  int hpIndex = -1;  // numbered kinds
  bool isDie = false;
  std::string kind;  // what the kind-specific reading found
  bool operator==(const Seen&) const = default;
};

std::string KindState(CubeObject& c) {
  if (auto* m = dynamic_cast<MoveCube*>(&c)) {
    glm::vec3 arrow = m->tranArrow ? m->tranArrow->transform().localScale : glm::vec3(0);
    return "move dir " + std::to_string(m->direction()) + " moving " + std::to_string(m->isMove()) +
           " arrow " + std::to_string(arrow.x);
  }
  if (auto* m = dynamic_cast<MissileCube*>(&c))
    return "missile state " + std::to_string(static_cast<int>(m->state())) + " marker " +
           std::to_string(m->marker() != nullptr);
  if (auto* e = dynamic_cast<EndCube*>(&c)) return "end won " + std::to_string(e->won());
  if (auto* p = dynamic_cast<PickupCell*>(&c)) return "cell magnet " + std::to_string(p->isMagnet());
  if (auto* f = dynamic_cast<FixedCube*>(&c)) return "fixed die " + std::to_string(f->isDie());
  return "";
}

Seen Look(CubeObject& c) {
  Seen s;
  s.dirty = c.isDirty;
  s.active = c.object().activeSelf();
  s.hp = c.hp();
  s.maxHp = c.maxHp();
  s.position = c.transform().localPosition;
  s.scale = c.transform().localScale;
  s.module = c.moduleIndex;
  s.row = c.rowIndex;
  if (auto* n = dynamic_cast<CommonCube*>(&c)) {
    s.text = n->text();
    s.hpIndex = n->hpIndex();
    s.isDie = n->isDie();
  }
  s.kind = KindState(c);
  return s;
}

class CubePool : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    mgr = std::make_unique<CubeManager>(nullptr, *layer75);
    mgr->OnPlay();
  }
  void TearDown() override {
    mgr.reset();
    BattleFixture::TearDown();
  }
  CubeObject* Spawn(const std::string& path, const CubeArg& arg) {
    CubeObject* c = mgr->SpawnNewCube<CubeObject>(path);
    if (!c) return nullptr;
    c->OnInit(arg);
    mgr->AddCube(*c);
    return c;
  }
  std::unique_ptr<CubeManager> mgr;
};

struct KindCase {
  const char* path;
  // What a life does to the cube before it is cleared (hits, a turn, a wait), as play would.
  std::function<void(CubeObject&, CubeManager&)> live;
};

class ReusedCube : public CubePool, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ReusedCube, IsSetUpExactlyAsAFreshCopy) {
  const KindCase& k = GetParam();
  const CubeArg arg{37, 2, 3};
  CubeObject* first = Spawn(k.path, arg);
  ASSERT_NE(first, nullptr) << k.path;
  Step();  // its Start runs, as for a cube that has fallen a frame
  Seen fresh = Look(*first);
  first->moduleIndex = 4;
  first->rowIndex = 5;
  k.live(*first, *mgr);
  first->OnClear();
  EXPECT_FALSE(first->object().activeSelf()) << "hidden at once";
  EXPECT_FALSE(first->object().IsPendingDestroy()) << "kept for its pool";
  mgr->OnUpdate(0);  // the removal runs: it rests
  EXPECT_EQ(mgr->restingCount(k.path), 1);
  EXPECT_TRUE(mgr->cubes().empty());

  const auto before = first->colliders().empty() ? 0u : first->colliders().front()->creationIndex();
  CubeObject* again = Spawn(k.path, arg);
  ASSERT_EQ(again, first) << "the resting cube is taken, no new copy";
  EXPECT_EQ(mgr->madeCount(k.path), 1);
  EXPECT_EQ(mgr->restingCount(k.path), 0);
  Step();
  Seen reused = Look(*again);
  // The spawner, not the pool, tells it its module and row.
  reused.module = fresh.module;
  reused.row = fresh.row;
  EXPECT_EQ(again->moduleIndex, 0);
  EXPECT_EQ(again->rowIndex, 0);
  EXPECT_EQ(reused, fresh) << k.path << ": " << reused.kind << " / " << fresh.kind << ", text " << reused.text
                           << " / " << fresh.text;
  if (!again->colliders().empty()) {
    EXPECT_GT(again->colliders().front()->creationIndex(), before) << "met in the order of its new life";
  }
  EXPECT_EQ(again->transform().parent()->children().back().get(), &again->object())
      << "last among its siblings, where a new copy goes";
}

void Hit(CubeObject& c, CubeManager&) {
  c.Hit(5);
  c.Hit(5);
}
// Two seconds of the wall falling at 5 units a second: far enough for a missile to warn and a
// moving cube to slide.
void Fall(CubeObject& c, CubeManager&) {
  G::cubeMoveSpeed = 5;
  for (int i = 0; i < 120; ++i) c.OnUpdate(1.0f / 60.0f);
  G::cubeMoveSpeed = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReusedCube,
    ::testing::Values(KindCase{"Cube/cube_common_1", Hit}, KindCase{"Cube/cube_common_6", Hit},
                      KindCase{"Cube/cube_bomb_row", Hit}, KindCase{"Cube/cube_item", Hit},
                      KindCase{"Cube/cube_fixed", Fall}, KindCase{"Cube/cube_move_random", Fall},
                      KindCase{"Cube/cube_missile_fixed", Fall}, KindCase{"Cube/cube_border", Fall},
                      KindCase{"Cube/cube_end", Fall}, KindCase{"Cube/cell_gold", Fall},
                      KindCase{"Cube/cell_shield", Fall}),
    [](const ::testing::TestParamInfo<KindCase>& param) {
      std::string name = param.param.path;
      for (char& ch : name)
        if (ch == '/') ch = '_';
      return name;
    });

TEST_F(CubePool, AHitCubeComesBackWithItsFullNumberAndFirstSpriteStep) {
  auto* cube = dynamic_cast<CommonCube*>(Spawn("Cube/cube_common_1", CubeArg{1200, 0, 0}));
  ASSERT_NE(cube, nullptr);
  const std::string text = cube->text();
  const int step = cube->hpIndex();
  cube->Hit(1150);
  ASSERT_NE(cube->text(), text);
  cube->Hit(100);  // breaks
  ASSERT_TRUE(cube->isDie());
  mgr->OnUpdate(0);
  auto* again = dynamic_cast<CommonCube*>(Spawn("Cube/cube_common_1", CubeArg{1200, 0, 0}));
  ASSERT_EQ(again, cube);
  EXPECT_FALSE(again->isDie());
  EXPECT_EQ(again->hp(), 1200);
  EXPECT_EQ(again->maxHp(), 1200);
  EXPECT_EQ(again->text(), text);
  EXPECT_EQ(again->hpIndex(), step);
  EXPECT_EQ(again->transform().localScale, glm::vec3(1.0f)) << "no flash left from its last life";
}

TEST_F(CubePool, TheNeedsFillThePoolsBeforeTheBattleRunsAndAStopSendsEveryCubeBack) {
  mgr->SetCubeHelp(std::make_unique<NeedsHelp>(
      std::vector<CubeNeed>{Need("Cube/cube_common_1", 7), Need("Cube/cube_fixed", 3)}));
  mgr->OnPlay();
  EXPECT_EQ(mgr->madeCount("Cube/cube_common_1"), 7);
  EXPECT_EQ(mgr->restingCount("Cube/cube_common_1"), 7);
  EXPECT_EQ(mgr->restingCount("Cube/cube_fixed"), 3);
  EXPECT_TRUE(mgr->cubes().empty()) << "resting cubes are never ticked";
  for (int i = 0; i < 7; ++i) Spawn("Cube/cube_common_1", CubeArg{5, i % 5, i / 5});
  EXPECT_EQ(mgr->madeCount("Cube/cube_common_1"), 7) << "taken from the pool, none made";
  EXPECT_EQ(mgr->madeAfterWarm(), 0);
  Spawn("Cube/cube_common_1", CubeArg{5, 0, 3});
  EXPECT_EQ(mgr->madeAfterWarm(), 1) << "a dry pool makes a new copy, and says so";
  mgr->OnStop();
  EXPECT_TRUE(mgr->cubes().empty());
  EXPECT_EQ(mgr->restingCount("Cube/cube_common_1"), 8) << "every stopped cube rests again";
}

TEST_F(CubePool, ThePoolsEndWithTheBattleAndDoNotGrowInTheNext) {
  const std::vector<CubeNeed> needs{Need("Cube/cube_common_2", 6), Need("Cube/cube_border", 2)};
  auto census = [&] {
    int objects = 0;
    runtime_->scene().ForEach([&](engine::Object& o) { objects += o.GetComponent<CubeObject>() != nullptr; },
                              true);
    return objects;
  };
  std::vector<int> rested;
  std::vector<int> onLayer;
  for (int battle = 0; battle < 2; ++battle) {
    mgr->SetCubeHelp(std::make_unique<NeedsHelp>(needs));
    mgr->OnPlay();
    for (int i = 0; i < 6; ++i) Spawn("Cube/cube_common_2", CubeArg{5, i % 5, i / 5})->Hit(100);
    Spawn("Cube/cube_border", CubeArg{1, 2, 0});
    mgr->OnUpdate(0);
    rested.push_back(mgr->restingCount());
    mgr->Cancel();
    Step();
    EXPECT_EQ(mgr->restingCount(), 0) << "battle " << battle;
    EXPECT_EQ(mgr->madeCount("Cube/cube_common_2"), 0) << "battle " << battle;
    onLayer.push_back(census());
  }
  EXPECT_EQ(rested[0], 7);
  EXPECT_EQ(rested[1], rested[0]) << "the second battle's pools are no bigger";
  EXPECT_EQ(onLayer[0], 0) << "no cube of the pools outlives its battle";
  EXPECT_EQ(onLayer[1], 0);
}

// A blast breaks a whole query's worth of cubes at once and bombs chain: with a bomb among the needs
// every kind's breaking chips are made ready for two blasts and the bomb's blast pool is filled
// before the battle runs; without one, a kind's chips stay at the few its own breaking needs.
TEST_F(CubePool, BombsAmongTheNeedsMakeTheBlastsAndEveryKindsChipsReady) {
  BulletManagerr blasts(*layer75);
  auto* columns = BehviourObjectPoolMgr::Instance().GetPool<BombColumnBullet>();
  ASSERT_NE(columns, nullptr);
  struct Case {
    std::vector<CubeNeed> needs;
    int chips;
    int columnBlasts;
  };
  const Case cases[] = {
      {{Need("Cube/cube_common_1", 4)}, CommonCube::kWarmChips, 0},
      {{Need("Cube/cube_common_1", 4), Need("Cube/cube_bomb_column", 1)},
       2 * BulletBase::kMaxHits,
       BombCube::kWarmBlasts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.needs.size());
    mgr->SetCubeHelp(std::make_unique<NeedsHelp>(c.needs));
    mgr->OnPlay();
    EXPECT_EQ(EffectHelper::Instance().Count("Effect/eff_cube_chip_new"), c.chips);
    EXPECT_EQ(columns->Count(), c.columnBlasts);
  }
}

TEST(CubeNeeds, AModuleStreamIsCountedPerTemplateModuleAndTail) {
  // Module 1 as shipped: every template it uses, with at least one cube per module and a tail
  // that never shrinks as it lengthens.
  std::vector<CubeNeed> needs;
  ModuleRules rules;
  rules.progressCubes = false;
  module_spawn::AddNeeds(std::vector<int>{1}, rules, needs);
  ASSERT_FALSE(needs.empty());
  for (const CubeNeed& n : needs) {
    EXPECT_GE(n.mostInModule, 1) << n.path;
    for (std::size_t k = 1; k < n.mostInTail.size(); ++k)
      EXPECT_GE(n.mostInTail[k], n.mostInTail[k - 1]) << n.path << " tail " << k;
    EXPECT_LE(n.mostInTail[0], 5) << n.path << ": one row holds at most five cells";
  }
}

}  // namespace
}  // namespace battle_test
