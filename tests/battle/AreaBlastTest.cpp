// The blasts of the cube battles over fixture cube sets: the area blast's rings of growing squares,
// the column and row blasts' nearest-first steps, their recycling times, the 25-collider queries,
// and the pending steps that a recycling cancels (so no step ever runs for a recycled blast or
// against a destroyed cube). The battle's pause does not stop them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/cubes/BulletManagerr.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/CubeObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"

namespace battle_test {
namespace {

// A cube that records the time of every hit and clears itself on a killing one.
class ProbeCube : public CubeObject {
 public:
  std::vector<double>* times = nullptr;
  bool survives = false;
  void OnAwake() override {}
  void OnStart() override {}
  void OnInit(const CubeArg& a) override { _hp = a.hp; }
  void OnUpdate(float) override {}
  void Hit(float atk) override {
    times->push_back(engine::Runtime::Current().time().time());
    if (!survives && atk > _hp) OnClear();
  }
  void OnTrigger(engine::Collider2D&) override {}
};

class Blasts : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    blasts = std::make_unique<BulletManagerr>(*layer75);
    blasts->OnPlay();
  }
  void TearDown() override {
    blasts.reset();
    BattleFixture::TearDown();
  }
  ProbeCube& Cube(const std::string& name, glm::vec2 at, int layer = CubeManager::kCubeLayer,
                  float size = 0.2f) {
    auto& o = engine::Object::Create(name, &layer75->object());
    o.transform().localPosition = {at.x, at.y, 0};
    auto& c = o.AddComponent<engine::Collider2D>();
    c.SetBox({size, size});
    c.SetTrigger(true);
    c.SetLayer(layer);
    auto& cube = o.AddComponent<ProbeCube>();
    cube.times = &hits[name];
    cube.OnInit(CubeArg{1});
    return cube;
  }
  // The seconds since `t0` of each hit of `name`.
  std::vector<double> After(const std::string& name, double t0) {
    std::vector<double> out;
    for (double t : hits[name]) out.push_back(t - t0);
    return out;
  }
  double Now() const { return runtime_->time().time(); }

  std::unique_ptr<BulletManagerr> blasts;
  std::map<std::string, std::vector<double>> hits;
};

// The timer service fires a step at the first update at or after its time: a frame of slack.
constexpr double kTick = 1.0 / 60.0;
constexpr double kFrame = kTick + 1e-3;

TEST_F(Blasts, TheRingsGrowByACellAndCoverTheWholeSquareEachTime) {
  struct Case {
    float cubeWH;
    int k;
    float size;
  } cases[] = {{1.065f, 1, 6.39f}, {1.065f, 2, 10.65f}, {1.07f, 5, 23.54f}, {0.5f, 3, 7.0f}};
  for (const Case& c : cases) {
    glm::vec4 box = BombAllBullet::RingBox({1, 2}, c.cubeWH, c.k);
    EXPECT_FLOAT_EQ(box.x, 1);
    EXPECT_FLOAT_EQ(box.y, 2);
    EXPECT_NEAR(box.z, c.size, 1e-4) << "ring " << c.k;
    EXPECT_NEAR(box.w, c.size, 1e-4) << "ring " << c.k;
  }
}

TEST_F(Blasts, ABombsAreaBlastClearsThreeByThreeThenFiveByFiveAndIsRecycledAfter042s) {
  // Cells of 2.13 around a bomb at (0, 0): the 3 x 3 block at once, the 5 x 5 block 0.2 s later.
  const float w = 2.13f;
  Cube("centre", {0, 0});
  Cube("near_side", {w, 0});
  Cube("near_corner", {-w, w});
  Cube("far_side", {2 * w, 0});
  Cube("far_corner", {-2 * w, -2 * w});
  Cube("outside", {3 * w, 0});
  Cube("other_layer", {0, w}, 3);  // not on the cubes' layer: the queries never see it
  Step();
  double t0 = Now();
  BombAllBullet* b = blasts->SpawnNewBullet<BombAllBullet>();
  ASSERT_NE(b, nullptr);
  b->OnPlay(w * 0.5f, {0, 0});
  EXPECT_EQ(b->rings(), 0) << "ring 1 runs at the timer service's next update, not inside OnPlay";
  for (int f = 0; f < 40; ++f) Step();
  for (const char* name : {"centre", "near_side", "near_corner"}) {
    ASSERT_EQ(hits[name].size(), 1u) << name;
    EXPECT_LE(After(name, t0)[0], kFrame + 1e-6) << name;
  }
  for (const char* name : {"far_side", "far_corner"}) {
    ASSERT_EQ(hits[name].size(), 1u) << name;
    EXPECT_NEAR(After(name, t0)[0], 0.2, kFrame) << name;
  }
  EXPECT_TRUE(hits["outside"].empty());
  EXPECT_TRUE(hits["other_layer"].empty());
  EXPECT_TRUE(b->isRecycled);
  EXPECT_EQ(blasts->LiveBlasts(), 0);
}

TEST_F(Blasts, BlastsTakeTheirOwnCellsNotTheTouchingOnesBeside) {
  // Colliders that fill their cells of 2.13: the cells beside a blast's area touch its edge.
  const float w = 2.13f;
  const int L = CubeManager::kCubeLayer;
  Cube("column_above", {0, w}, L, w);
  Cube("column_beside", {w, w}, L, w);
  Cube("row_right", {2 * w, -5}, L, w);
  Cube("row_above", {2 * w, -5 + w}, L, w);
  Cube("ring1_corner", {w, 30 + w}, L, w);
  Cube("ring1_beyond", {2 * w, 30 + w}, L, w);
  Step();
  blasts->SpawnNewBullet<BombColumnBullet>()->OnPlay(w * 0.5f, {0, 0});
  blasts->SpawnNewBullet<BombRowBullet>()->OnPlay(w * 0.5f, {0, -5});
  blasts->SpawnNewBullet<BombAllBullet>()->OnPlay(w * 0.5f, 1, 0.2f, {0, 30});
  for (int f = 0; f < 30; ++f) Step();
  for (const char* taken : {"column_above", "row_right", "ring1_corner"})
    EXPECT_EQ(hits[taken].size(), 1u) << taken;
  for (const char* left : {"column_beside", "row_above", "ring1_beyond"})
    EXPECT_TRUE(hits[left].empty()) << left;
}

TEST_F(Blasts, TheAreaBlastIsRecycledAtItsTimeAndReused) {
  Cube("centre", {0, 0});
  Step();
  double t0 = Now();
  BombAllBullet* b = blasts->PlayAreaBlast(1.065f, 2, 0.2f, {0, 0});
  ASSERT_NE(b, nullptr);
  double recycledAt = -1;
  for (int f = 0; f < 60 && recycledAt < 0; ++f) {
    Step();
    if (b->isRecycled) recycledAt = Now() - t0;
  }
  EXPECT_NEAR(recycledAt, 0.42, kFrame);
  EXPECT_EQ(blasts->PlayAreaBlast(1.07f, 1, 0.01f, {0, 0}), b) << "a free blast is reused";
}

TEST_F(Blasts, ASweepHitsAtMostTwentyFivePerRingAndTheNextRingFindsTheRest) {
  // 30 surviving cubes in a row, all inside ring 1 of the sweep.
  for (int k = 0; k < 30; ++k)
    Cube("c" + std::to_string(k), {-2.9f + 0.2f * static_cast<float>(k), 0}).survives = true;
  Step();
  blasts->PlayAreaBlast(1.07f, 5, 0.5f, {0, 0});
  Step();
  int total = 0;
  for (auto& [name, t] : hits) total += static_cast<int>(t.size());
  EXPECT_EQ(total, 25);
}

TEST_F(Blasts, ACancelRecyclesEveryBlastAndNoneOfTheirPendingStepsRuns) {
  const float w = 2.13f;
  for (int k = 1; k <= 4; ++k) {
    Cube("up" + std::to_string(k), {0, w * static_cast<float>(k)});
    Cube("right" + std::to_string(k), {w * static_cast<float>(k) - 4.26f, -4});
  }
  Cube("ring2", {2 * w, 6});
  Step();
  auto* column = blasts->SpawnNewBullet<BombColumnBullet>();
  auto* row = blasts->SpawnNewBullet<BombRowBullet>();
  auto* area = blasts->SpawnNewBullet<BombAllBullet>();
  column->OnPlay(w * 0.5f, {0, 0});
  row->OnPlay(w * 0.5f, {-4.26f, -4});
  area->OnPlay(w * 0.5f, {0, 6});
  Step();
  EXPECT_GT(column->pendingSteps(), 0);
  EXPECT_GT(row->pendingSteps(), 0);
  blasts->OnCancel();
  EXPECT_EQ(blasts->LiveBlasts(), 0);
  for (BulletBase* b : std::initializer_list<BulletBase*>{column, row, area}) {
    EXPECT_TRUE(b->isRecycled);
    EXPECT_EQ(b->pendingSteps(), 0) << "recycling cancels the pending steps of every kind";
  }
  std::map<std::string, std::size_t> before;
  for (auto& [name, t] : hits) before[name] = t.size();
  for (int f = 0; f < 120; ++f) Step();
  for (auto& [name, t] : hits) EXPECT_EQ(t.size(), before[name]) << name << " was hit after the cancel";
  EXPECT_FALSE(blasts->isPlaying());
}

TEST_F(Blasts, AStepSkipsACubeThatWasClearedOrDestroyedMeanwhile) {
  const float w = 2.13f;
  Cube("up1", {0, w});
  ProbeCube& cleared = Cube("up2", {0, 2 * w});
  ProbeCube& destroyed = Cube("up3", {0, 3 * w});
  Step();
  auto* column = blasts->SpawnNewBullet<BombColumnBullet>();
  column->OnPlay(w * 0.5f, {0, 0});
  cleared.OnClear();
  destroyed.object().scene().Destroy(destroyed.object());
  for (int f = 0; f < 60; ++f) Step();
  EXPECT_EQ(hits["up1"].size(), 1u);
  EXPECT_TRUE(hits["up2"].empty());
  EXPECT_TRUE(hits["up3"].empty());
  EXPECT_TRUE(column->isRecycled);
}

TEST_F(Blasts, TheBattlesPauseDoesNotStopTheSteps) {
  // The cube manager's pause stops the cubes and the spawner, not the blasts' timers.
  CubeManager mgr(nullptr, *layer75);
  mgr.OnPlay();
  const float w = 2.13f;
  Cube("up1", {0, w});
  Cube("up2", {0, 2 * w});
  Step();
  mgr.Pause();
  blasts->SpawnNewBullet<BombColumnBullet>()->OnPlay(w * 0.5f, {0, 0});
  for (int f = 0; f < 30; ++f) Step();
  EXPECT_EQ(hits["up1"].size(), 1u);
  EXPECT_EQ(hits["up2"].size(), 1u);
  EXPECT_EQ(blasts->LiveBlasts(), 0);
}

// The order of a line blast over a fixture set: both sides nearest first, steps 0.1 s apart on each
// side at once, recycled after the longer side's size x 0.11 s.
struct LineCase {
  const char* name;
  bool column;
  glm::vec2 bomb;
  std::vector<std::pair<std::string, glm::vec2>> cubes;
  // Cube name -> step time after the first step.
  std::map<std::string, double> expected;
  double recycledAfter;
};

class LineBlasts : public Blasts, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineBlasts, GoNearestFirstOnBothSides) {
  const LineCase& c = GetParam();
  for (const auto& [name, at] : c.cubes) Cube(name, at);
  Step();
  double t0 = Now();
  LineBullet* b = c.column ? static_cast<LineBullet*>(blasts->SpawnNewBullet<BombColumnBullet>())
                           : static_cast<LineBullet*>(blasts->SpawnNewBullet<BombRowBullet>());
  ASSERT_NE(b, nullptr);
  b->OnPlay(1.065f, c.bomb);
  double recycledAt = -1;
  for (int f = 0; f < 120; ++f) {
    Step();
    if (recycledAt < 0 && b->isRecycled) recycledAt = Now() - t0;
  }
  for (const auto& [name, at] : c.cubes) {
    auto it = c.expected.find(name);
    if (it == c.expected.end()) {
      EXPECT_TRUE(hits[name].empty()) << name << " lies outside the blast";
      continue;
    }
    ASSERT_EQ(hits[name].size(), 1u) << name;
    // Step 0 runs at the first update after the start, step i i x 0.1 s after it (to a frame).
    EXPECT_NEAR(After(name, t0)[0], it->second + kTick, kFrame) << name;
  }
  // The recycling timer fires at the first update at or after its time.
  EXPECT_NEAR(recycledAt, c.recycledAfter + kTick, kFrame) << "recycled after the longer side x 0.11 s";
}

const float W = 2.13f;
INSTANTIATE_TEST_SUITE_P(
    Sets, LineBlasts,
    ::testing::Values(
        // A column bomb found by its own query takes the first place above: the first cube above goes
        // 0.1 s after the first below. The bomb itself is cleared, so its step does nothing.
        LineCase{"column_with_bomb",
                 true,
                 {0, 0},
                 {{"bomb", {0, 0}},
                  {"up1", {0, W}},
                  {"up2", {0, 2 * W}},
                  {"down1", {0, -W}},
                  {"down2", {0, -2 * W}},
                  {"next_column", {W, 0}}},
                 {{"bomb", 0}, {"up1", 0.1}, {"up2", 0.2}, {"down1", 0}, {"down2", 0.1}},
                 0.33},
        LineCase{
            "column_reaches_13_half_cells",
            true,
            {0, -4},
            {{"up_far", {0, -4 + 12.9f * 1.065f}}, {"up_out", {0, -4 + 14.0f * 1.065f}}, {"down", {0, -7}}},
            {{"up_far", 0}, {"down", 0}},
            0.11},
        LineCase{"row_both_sides",
                 false,
                 {-2.13f, 3},
                 {{"left", {-4.26f, 3}},
                  {"right1", {0, 3}},
                  {"right2", {2.13f, 3}},
                  {"right3", {4.26f, 3}},
                  {"above", {0, 3 + W}}},
                 {{"left", 0}, {"right1", 0}, {"right2", 0.1}, {"right3", 0.2}},
                 0.33},
        LineCase{"nothing_found", true, {0, 0}, {{"far", {W, 5}}}, {}, 0.0}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace battle_test
