// The gold level's clock and wall, and the endless run's distance, speed and table walk, on the
// shipped tables (the short endless table is a scratch copy of the assets with one table replaced).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "../BattleFixture.h"
#include "battle/cubes/CommonCube.h"
#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/EndLessLevelHelp.h"
#include "battle/cubes/GameItemHelp.h"
#include "battle/cubes/GameItemMgr.h"
#include "battle/cubes/GameItems.h"
#include "battle/cubes/GoldLevelHelp.h"
#include "battle/cubes/ModuleSpawn.h"
#include "battle/cubes/StructuralCubes.h"
#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "support/TempDir.h"

namespace battle_test {
namespace {

// A cube battle of one kind: the manager with the kind's spawner, started; notifications recorded.
template <class Help, LevelType Kind>
class KindFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // The kind, the unlocked plane and the two rates are put in place before the manager is built
    // and played, so a test that wants another value has to change it before calling Start.
    G::gameType = Kind;
    G::unlockID = 1;
    G::levelDynamicRate = GameDataHelper::Instance().GetLevelDynamicRate(0, 1);
    G::endlessLevelDynamicRate = GameDataHelper::Instance().GetEndlessLevelDynamicRate(1);
    // The monitor captures this and writes to the fixture's counters, so it must be removed before
    // the fixture goes away; TearDown does that first.
    ApplicationFacade::Instance().SetMonitor([this](const engine::mvc::Notification& n) {
      if (n.name() == "BATTLE_GOLD_VIEW_TIME")
        if (const int* t = n.As<int>()) times.push_back(*t);
      if (n.name() == "GAME_SUCCESS") ++successes;
      if (n.name() == "BATTLE_VIEW_PROGRESS") ++progressSent;
    });
    mgr = std::make_unique<CubeManager>(std::make_unique<Help>(), *layer75);
  }
  // help is a plain pointer to the helper owned by mgr. It is null until Start runs and must not
  // be used after mgr is reset or replaced.
  void Start() {
    mgr->OnPlay();
    help = mgr->GetLevelHelp<Help>();
  }
  // The order matters: with the monitor gone, notifications sent during destruction are not
  // recorded, and the manager is destroyed before the base fixture takes down what it was built
  // on, such as layer75.
  void TearDown() override {
    ApplicationFacade::Instance().SetMonitor({});
    mgr.reset();
    BattleFixture::TearDown();
  }

  std::unique_ptr<CubeManager> mgr;
  Help* help = nullptr;
  std::vector<int> times;
  int successes = 0;
  int progressSent = 0;
};

using GoldLevel = KindFixture<GoldLevelHelp, LevelType::Gold>;
using EndlessRun = KindFixture<EndLessLevelHelp, LevelType::Endless>;

struct ClockCase {
  const char* name;
  std::vector<float> frames;  // seconds of each manager frame
  std::vector<int> sent;      // the seconds left the display is told, in order
  int left;
};

// Frames of exact binary lengths, so the sums are exact: at most one second is counted a frame and
// the remainder waits for the next frames.
TEST_F(GoldLevel, ClockCountsOneSecondAFrameAndCarriesTheRest) {
  // A frame of 2.5 s counts one second (59) and keeps 1.5; the next empty frame counts another
  // (58) and keeps 0.5, which is too little for a third. The 61 s frame likewise gives up one
  // second per call, so three calls end at 57 and not at 0.
  const ClockCase cases[] = {
      {"a second in quarters", {0.25f, 0.25f, 0.25f, 0.25f}, {59}, 59},
      {"just short of a second", {0.5f, 0.25f, 0.125f}, {}, 60},
      {"a frame of 2.5 s, then empty frames", {2.5f, 0, 0, 0}, {59, 58}, 58},
      {"a frame of 61 s", {61.0f, 0, 0}, {59, 58, 57}, 57},
      {"three seconds in halves", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {59, 58, 57}, 57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    times.clear();
    // The same manager is played once per case. Cancel at the end of the loop body closes the run,
    // and the check for 60 shows that neither the seconds nor the clock carry over.
    Start();
    EXPECT_EQ(help->levelTime(), 60);
    for (float f : c.frames) mgr->OnUpdate(f);
    EXPECT_EQ(times, c.sent);
    EXPECT_EQ(help->levelTime(), c.left);
    mgr->Cancel();
  }
}

TEST_F(GoldLevel, ClockEndsAtZeroWithOneWinAndTicksTheLastTenSeconds) {
  Start();
  int ticks = 0;
  // Ten frames more than the clock needs, to show that it stops at 0 instead of going negative or
  // winning again. They add no ticks, because TicksAt(0) is false.
  for (int s = 0; s < 70; ++s) {
    mgr->OnUpdate(1.0f);
    if (!times.empty() && times.back() == help->levelTime() && GoldLevelHelp::TicksAt(help->levelTime()))
      ++ticks;
  }
  ASSERT_EQ(times.size(), 60u) << "nothing is counted after 0";
  for (int k = 0; k < 60; ++k) EXPECT_EQ(times[static_cast<std::size_t>(k)], 59 - k);
  EXPECT_EQ(ticks, 10) << "the clock sound at 10, 9 .. 1";
  EXPECT_FALSE(GoldLevelHelp::TicksAt(0));
  EXPECT_FALSE(GoldLevelHelp::TicksAt(11));
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(G::isGoldLevelWin) << "the plane cannot be hurt once the run is won";
  EXPECT_TRUE(GameDataHelper::Instance().IsUnHurt());
  help->AddLevelTime(15);
  EXPECT_EQ(help->levelTime(), 0) << "a late time pickup does not restart a won run";
  mgr->OnUpdate(1.0f);
  EXPECT_EQ(successes, 1);
}

// afterPickups is the clock straight after the pickups; nextSent is the value the display gets one
// second later.
struct AddCase {
  const char* name;
  int atLeft;
  int pickups;
  int afterPickups, nextSent;
};

// Two pickups at 8 s give 8 + 30 = 38, and the next second sends 37. The case at 59 s reaches 74,
// so the starting 60 is not an upper limit.
TEST_F(GoldLevel, TimePickupsAddFifteenSecondsEach) {
  const AddCase cases[] = {
      {"one at 20 s", 20, 1, 35, 34},
      {"two at 8 s", 8, 2, 38, 37},
      {"one at 59 s", 59, 1, 74, 73},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    for (int s = 60; s > c.atLeft; --s) mgr->OnUpdate(1.0f);
    ASSERT_EQ(help->levelTime(), c.atLeft);
    for (int k = 0; k < c.pickups; ++k) help->AddLevelTime(15);
    EXPECT_EQ(help->levelTime(), c.afterPickups);
    // Drops the seconds sent on the way down to atLeft, so that the one value left comes from the
    // frame after the pickups.
    times.clear();
    mgr->OnUpdate(1.0f);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(times[0], c.nextSent);
    mgr->Cancel();
  }
}

TEST_F(GoldLevel, PauseStopsTheClockExactly) {
  Start();
  // The 0.75 s must survive the pause: the ten paused seconds add nothing, 0.125 more makes 0.875,
  // and the last 0.125 completes exactly one second. All are exact in binary, so no tolerance is
  // needed.
  mgr->OnUpdate(0.75f);
  mgr->Pause();
  for (int k = 0; k < 10; ++k) mgr->OnUpdate(1.0f);
  EXPECT_TRUE(times.empty());
  EXPECT_EQ(help->levelTime(), 60);
  mgr->OnResume();
  mgr->OnUpdate(0.125f);
  EXPECT_TRUE(times.empty()) << "0.875 s counted";
  mgr->OnUpdate(0.125f);
  EXPECT_EQ(times, std::vector<int>{59});
}

// The wall: the first sub-level from the first range, then each from the second after a 1 s pause;
// every numbered cell is the gold cube and no progress cube rides along.
TEST_F(GoldLevel, SubLevelsComeFromBothRangesAsGoldCubesWithoutProgressCubes) {
  Start();
  const GoldLevelStruct& row = G::goldLevelJson()[0];
  EXPECT_GE(help->subLevelID(), row.RandomLevel1[0]);
  EXPECT_LE(help->subLevelID(), row.RandomLevel1[1]);
  EXPECT_EQ(G::cubeMoveSpeed, 5.0f);
  EXPECT_EQ(G::levelProgress, -1);
  int gold = 0, borders = 0;
  std::vector<int> later;
  // 55 s stays inside the 60 s clock, so the run is not won while the wall is being watched. gold
  // and borders grow in each frame a cube is present, so they are sightings, not numbers of cubes,
  // and are tested only for being above zero.
  for (int f = 0; f < 55 * 60; ++f) {
    Step();
    for (const auto& c : mgr->cubes()) {
      ASSERT_EQ(dynamic_cast<const ProgressCube*>(c.get()), nullptr) << "frame " << f;
      // Ids of 7 and more keep their own template: the border cube (17) closes every module.
      borders += dynamic_cast<const BorderCube*>(c.get()) != nullptr;
      // The kinds built on the numbered cube (bombs, the gift cube) keep their own type.
      if (auto* cube = dynamic_cast<const CommonCube*>(c.get());
          cube && typeid(*cube) == typeid(CommonCube)) {
        // The dynamic_cast also accepts classes derived from CommonCube; the typeid comparison
        // narrows the check to the exact class.
        EXPECT_EQ(cube->type, CommonCubeType::Gold) << cube->object().name();
        ++gold;
      }
    }
    // later holds one id per sub-level after the first. When the index rises to 1 the list is
    // still empty, so the new id is stored, and the condition is false again until the index next
    // moves.
    if (help->subLevelIndex() > static_cast<int>(later.size())) later.push_back(help->subLevelID());
  }
  EXPECT_GT(gold, 0);
  EXPECT_GT(borders, 0);
  ASSERT_FALSE(later.empty()) << "the first sub-level was used up within 55 s";
  for (int id : later) {
    EXPECT_GE(id, row.RandomLevel2[0]);
    EXPECT_LE(id, row.RandomLevel2[1]);
  }
  EXPECT_TRUE(help->isFinishOne());
}

// The gold cube throws one or two coins (never the drop table's pickups) when it breaks.
TEST_F(GoldLevel, AGoldCubeBreaksIntoOneOrTwoCoins) {
  // The pickups need their own manager here, since the fixture builds only the cube manager.
  auto items = std::make_unique<GameItemMgr>(std::make_unique<GoldGameItemHelp>(), *layer75);
  items->OnInit();
  std::set<std::size_t> counts;
  for (int k = 0; k < 40; ++k) {
    auto* cube = mgr->SpawnNewCube<CommonCube>(GoldLevelHelp::kGoldCube);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->type, CommonCubeType::Gold);
    cube->OnInit(CubeArg{3, 2, 0});
    mgr->AddCube(*cube);
    // Thrown items pile up over the forty cubes, so the number from one cube is the difference in
    // cacheCount around its hit.
    std::size_t before = items->cacheCount();
    // More damage than the cube has hit points, so a single hit breaks it.
    cube->Hit(cube->hp() + 100);
    std::size_t thrown = items->cacheCount() - before;
    EXPECT_GE(thrown, 1u);
    EXPECT_LE(thrown, 2u);
    counts.insert(thrown);
  }
  EXPECT_EQ(counts.size(), 2u) << "both one and two coins come up";
  int coins = 0;
  items->ForEachShown([&](const GameItem& item) {
    EXPECT_EQ(item.id, 1);
    EXPECT_NE(dynamic_cast<const GoldItem*>(&item), nullptr);
    ++coins;
  });
  EXPECT_GE(coins, 40);
  // Resets the cubes first. Without this, items, being a local, would be destroyed before mgr,
  // which lives until TearDown.
  mgr.reset();
  items.reset();
}

// lo and hi bound the ids a draw may give, both inclusive; warns says whether the range has to be
// reported as bad.
struct DrawCase {
  const char* name;
  std::vector<int> range;
  int lo, hi;
  bool warns;
};

// Ids run from 1 to the number of rows. A negative last number stands for the table's end and is
// accepted quietly. Other ends outside the table are pulled to the nearest valid id, so {-3, 0}
// gives 1, and a backwards pair is swapped, so {12, 10} draws from 10..12. With fewer than two
// numbers the last row is used.
TEST_F(BattleFixture, SubLevelDrawsStayInsideTheSubLevelTable) {
  const int rows = static_cast<int>(G::subLevelJson().size());
  const DrawCase cases[] = {
      {"inside", {361, 365}, 361, 365, false},
      {"negative last is the table's end", {400, -1}, 400, rows, false},
      {"past the end", {rows - 1, rows + 30}, rows - 1, rows, true},
      {"wholly past the end", {rows + 5, rows + 9}, rows, rows, true},
      {"before the start", {-3, 0}, 1, 1, true},
      {"backwards", {12, 10}, 10, 12, true},
      {"one number", {7}, rows, rows, true},
      {"empty", {}, rows, rows, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::log::LogCapture log;
    bool warned = false;
    for (int k = 0; k < 40; ++k) {
      int id = module_spawn::DrawSubLevel(c.range, "Json/GoldLevel", 0);
      EXPECT_GE(id, c.lo);
      EXPECT_LE(id, c.hi);
      // The flag gathers over all forty draws, so the test holds whether the warning is logged for
      // every draw or just once.
      warned |= log.Contains("Json/GoldLevel row 0");
    }
    if (c.warns) {
      EXPECT_TRUE(warned);
    } else {
      // Stronger than warned being false: a valid range must log nothing at all.
      EXPECT_TRUE(log.messages().empty());
    }
  }
}

struct RowShareCase {
  LevelModConfig::Row row;
  float subRate, share;
  float budget;
};

// The gold level's budget is 0.6 of the row's rate per HpType-0 cell, the normal level's 0.5: the
// cubes that draw from their range spend it, the rest get the floor.
TEST_F(BattleFixture, RowBudgetFollowsItsShare) {
  // The budget is rate * share * the number of cells with HpType 0: 10 * 0.6 * 5 = 30, and 25 with
  // a share of 0.5. In the last row two cells count, so 4 * 0.6 * 2 = 4.8; the -1 is an empty
  // cell.
  const RowShareCase cases[] = {
      {{6, 6, 6, 6, 6}, 10.0f, 0.6f, 30.0f},
      {{6, 6, 6, 6, 6}, 10.0f, 0.5f, 25.0f},
      {{1, -1, 2, 17, 7}, 4.0f, 0.6f, 4.8f},
  };
  const auto& cubes = G::cubeJson();
  for (const auto& c : cases)
    for (int round = 0; round < 30; ++round) {
      // RowHp spends the budget in this random column order, so the check has to walk the columns
      // in the same order to know which cells still had budget.
      auto order = CommonLevelHelp::RandomColumns();
      auto hp = CommonLevelHelp::RowHp(c.row, order, c.subRate, c.share);
      float budget = c.budget;
      for (int col : order) {
        int id = c.row[static_cast<std::size_t>(col)];
        // Cube ids start at 1, hence the id - 1. The test for -1 must come first, or the lookup
        // would use an index of -2.
        if (id == -1 || cubes[id - 1].HpType != 0) continue;
        // A cell may draw while more than 1 is left, and its draw can take the budget below zero.
        // From then on cells get the floor of max(1, rate * 0.5), which is 5 for a rate of 10 and
        // 2 for a rate of 4.
        if (budget > 1.0f) {
          EXPECT_GE(hp[col], 1.0f);
          budget -= hp[col];
        } else {
          EXPECT_EQ(hp[col], std::max(1.0f, c.subRate * 0.5f)) << "past the budget of " << c.budget;
        }
      }
    }
}

// distance is what was scrolled since the last step and after is what should remain once the frame
// is handled; step tells whether a step was due.
struct StepCase {
  const char* name;
  float distance, speed, time;
  bool step;
  float after;
};

// A step is due at 2.14, the exact value included, and takes 2.14 off. From 2.0, a frame of 3 *
// 0.125 reaches 2.375, steps and keeps 0.235. A frame worth 15 steps just once and keeps 12.86, so
// the following call steps again even with a time of 0.
TEST(EndlessDistance, OneStepAFrameAndTheRestCarriesOver) {
  const StepCase cases[] = {
      {"a frame at the start", 0.0f, 3.0f, 0.25f, false, 0.75f},
      {"reaching a step", 2.0f, 3.0f, 0.125f, true, 2.375f - 2.14f},
      {"exactly a step", 2.14f, 3.0f, 0.0f, true, 0.0f},
      {"a long frame at rush speed", 0.0f, 30.0f, 0.5f, true, 15.0f - 2.14f},
      {"what carried over", 15.0f - 2.14f, 30.0f, 0.0f, true, 15.0f - 4.28f},
  };
  for (const auto& c : cases) {
    // StepDistance changes its first argument, so it works on a copy of the constant case.
    float d = c.distance;
    EXPECT_EQ(EndLessLevelHelp::StepDistance(d, c.speed, c.time), c.step) << c.name;
    EXPECT_NEAR(d, c.after, 1e-5) << c.name;
  }
}

TEST(EndlessDistance, SpeedOffsetGrowsBySteadyStepsToItsCap) {
  struct Case {
    float offset;
    bool super;
    float next;
  };
  // An ordinary step adds 0.05 and is cut at 4.5, so 4.48 becomes 4.5 and not 4.53. With super set
  // the offset stays as it is.
  const Case cases[] = {{0.0f, false, 0.05f}, {4.48f, false, 4.5f}, {4.5f, false, 4.5f}, {1.0f, true, 1.0f}};
  for (const auto& c : cases) EXPECT_NEAR(EndLessLevelHelp::NextSpeedOffset(c.offset, c.super), c.next, 1e-6);
  float offset = 0;
  // The cap is reached after about 90 steps (4.5 / 0.05), so the remaining ones check that it
  // holds. 3 + 4.5 is exact in binary, which allows comparing with 7.5 without a tolerance.
  for (int k = 0; k < 200; ++k) {
    offset = EndLessLevelHelp::NextSpeedOffset(offset, false);
    ASSERT_LE(3.0f + offset, 7.5f) << "step " << k;
  }
  EXPECT_EQ(offset, 4.5f);
}

// A fresh run with plane 1: a step every 2.14 / 3 s at first, +1.1 to the distance each, the speed
// 0.05 up each.
TEST_F(EndlessRun, DistanceStepsFromTheStartingSpeed) {
  Start();
  EXPECT_EQ(G::cubeMoveSpeed, 3.0f);
  EXPECT_FLOAT_EQ(help->distanceOffset(), 1.1f);
  std::vector<int> stepFrames;
  float last = 0;
  for (int f = 1; f <= 240; ++f) {
    mgr->OnUpdate(1.0f / 60.0f);
    // A change in the progress marks the frame of a step. At speed 3 the 42nd frame has scrolled
    // 2.10 and the 43rd 2.15, so the first step falls on frame 43 with about 0.01 carried over.
    if (G::curlevelProgress != last) {
      EXPECT_NEAR(G::curlevelProgress - last, 1.1f, 1e-4) << "frame " << f;
      last = G::curlevelProgress;
      stepFrames.push_back(f);
    }
  }
  ASSERT_GE(stepFrames.size(), 3u);
  // 2.14 / 3 = 0.713 s: the 43rd frame of 1/60 s reaches it.
  EXPECT_EQ(stepFrames[0], 43);
  // The second step runs at 3.05, about 42.1 frames. One frame of tolerance covers the rounding to
  // whole frames and the distance carried over.
  EXPECT_NEAR(stepFrames[1] - stepFrames[0], 2.14 / 3.05 * 60, 1.0);
  EXPECT_EQ(progressSent, static_cast<int>(stepFrames.size()));
  EXPECT_NEAR(G::endlessSpeedOffset, 0.05f * static_cast<float>(stepFrames.size()), 1e-4);
  EXPECT_NEAR(G::cubeMoveSpeed, 3.0f + G::endlessSpeedOffset, 1e-5);
  // A pause stops the distance exactly.
  const float distance = G::curlevelProgress, scrolled = help->distance();
  mgr->Pause();
  for (int f = 0; f < 600; ++f) mgr->OnUpdate(1.0f / 60.0f);
  EXPECT_EQ(G::curlevelProgress, distance);
  EXPECT_EQ(help->distance(), scrolled);
}

TEST_F(EndlessRun, UnlockedPlanesWidenEachStep) {
  // Set before Start, in place of the 1 from SetUp. Both tested planes fit 1 + 0.1 * unlockID: 1.1
  // for plane 1 and 3.0 for plane 20.
  G::unlockID = 20;
  Start();
  EXPECT_FLOAT_EQ(help->distanceOffset(), 3.0f);
}

TEST_F(EndlessRun, SpeedNeverPassesItsCap) {
  Start();
  // 200 s is far more than the roughly 40 s the speed needs to climb from 3 to 7.5, so most of the
  // loop checks that it stays there.
  for (int k = 0; k < 200 * 60; ++k) {
    mgr->OnUpdate(1.0f / 60.0f);
    ASSERT_LE(G::cubeMoveSpeed, 7.5f) << "frame " << k;
  }
  EXPECT_EQ(G::cubeMoveSpeed, 7.5f);
}

// The table walk on the shipped table: one sub-level a row but the last, the HP scale and the drop
// table following the row; then the last row for ever.
TEST_F(EndlessRun, WalksTheTableRowByRowThenStaysOnTheLastRow) {
  auto items = std::make_unique<GameItemMgr>(std::make_unique<EndlessItemHelp>(), *layer75);
  items->OnInit();
  Start();
  const auto& rows = G::endlessJson();
  ASSERT_GE(rows.size(), 2u);
  auto* drops = items->GetItemHelp<EndlessItemHelp>();
  EXPECT_GE(help->subLevelID(), rows[0].RandomLevel[0]);
  EXPECT_LE(help->subLevelID(), rows[0].RandomLevel[1]);
  EXPECT_NEAR(G::cubeHpSubRate, rows[0].HpRate * G::endlessLevelDynamicRate, 1e-4);
  int seenIndex = 0;
  // 900 s is only an upper limit that keeps a stuck run from looping for ever; the loop normally
  // ends when isFinishOne turns true, and the ASSERT after it tells the two apart.
  for (int f = 0; f < 900 * 60 && !help->isFinishOne(); ++f) {
    Step();
    ASSERT_LE(help->jsonIndex(), static_cast<int>(rows.size()) - 1);
    if (help->jsonIndex() != seenIndex) {
      // The walk must not skip a row. On each move the drop strategy, the HP scale and the boss
      // count are checked in the same frame, so they have to change together with the row.
      ASSERT_EQ(help->jsonIndex(), seenIndex + 1) << "one row at a time";
      seenIndex = help->jsonIndex();
      const auto& row = rows[static_cast<std::size_t>(seenIndex)];
      EXPECT_EQ(drops->_index, seenIndex);
      EXPECT_NEAR(G::cubeHpSubRate, row.HpRate * G::endlessLevelDynamicRate, 1e-4);
      EXPECT_EQ(help->bossProgress(), seenIndex) << "every finished sub-level counts towards the boss";
    }
    for (const auto& c : mgr->cubes()) ASSERT_EQ(dynamic_cast<const ProgressCube*>(c.get()), nullptr);
  }
  ASSERT_TRUE(help->isFinishOne());
  EXPECT_EQ(help->jsonIndex(), static_cast<int>(rows.size()) - 1);
  mgr.reset();
  items.reset();
}

// A scratch copy of the assets whose endless table has the given rows.
class ShortEndlessTable : public EndlessRun {
 protected:
  // Links the real assets into a scratch folder. Json is made as a real folder whose files are
  // linked one by one, so that a single table can be replaced without touching the shipped one.
  void UseRows(const std::string& rows) {
    namespace fs = std::filesystem;
    // The path must be absolute, because a relative link target would be looked up from the
    // scratch folder.
    fs::path real = fs::absolute(engine::res::AssetsRoot());
    scratch = std::make_unique<TempDir>();
    for (const auto& e : fs::directory_iterator(real))
      if (e.path().filename() != "Json")
        fs::create_directory_symlink(e.path(), scratch->path() / e.path().filename());
    fs::create_directories(scratch->path() / "Json");
    for (const auto& e : fs::directory_iterator(real / "Json"))
      if (e.path().filename() != "EndlessLevel.json")
        fs::create_symlink(e.path(), scratch->path() / "Json" / e.path().filename());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadTables reads it.
    std::ofstream(scratch->path() / "Json/EndlessLevel.json") << rows;
    saved = real;
    engine::res::SetAssetsRoot(scratch->path());
    // The reset also clears what SetUp had chosen, so the kind, the plane and the endless rate are
    // set again after the new tables are loaded.
    G::ResetForTests();
    G::LoadTables();
    G::gameType = LevelType::Endless;
    G::unlockID = 1;
    G::endlessLevelDynamicRate = GameDataHelper::Instance().GetEndlessLevelDynamicRate(1);
  }
  // saved is empty when UseRows was not called, and the root is then left alone. Otherwise the
  // real root is put back while scratch still exists, so later tests do not look for assets in it.
  void TearDown() override {
    EndlessRun::TearDown();
    if (!saved.empty()) engine::res::SetAssetsRoot(saved);
  }
  std::unique_ptr<TempDir> scratch;
  std::filesystem::path saved;
};

// range is pasted in as JSON text, so it must be a complete array such as "[1, 1]". The item
// fields are fixed and serve just to make the row complete.
std::string EndlessRow(int id, const char* range, double hp) {
  return std::string("{\"ID\": ") + std::to_string(id) + ", \"RandomLevel\": " + range +
         ", \"HpRate\": " + std::to_string(hp) +
         ", \"ItemRate1\": 0.07, \"ItemIDs1\": [1], \"ItemWeight1\": [1], \"ItemRate2\": 0.9, "
         "\"ItemIDs2\": [2], \"ItemWeight2\": [1]}";
}

TEST_F(ShortEndlessTable, TwoRowsGiveOneSubLevelThenTheLastRowForEver) {
  // Ranges with equal ends leave the random draw a single outcome, so the sub-level id tells which
  // row it came from: 1 for the first, 2 for the second.
  UseRows("[" + EndlessRow(1, "[1, 1]", 0.5) + ",\n" + EndlessRow(2, "[2, 2]", 2.0) + "]");
  // Replaces the manager SetUp built before the tables were swapped; Start then points help at the
  // new one's helper.
  mgr = std::make_unique<CubeManager>(std::make_unique<EndLessLevelHelp>(), *layer75);
  Start();
  EXPECT_EQ(help->subLevelID(), 1);
  EXPECT_NEAR(G::cubeHpSubRate, 0.5 * G::endlessLevelDynamicRate, 1e-4);
  for (int f = 0; f < 120 * 60 && !help->isFinishOne(); ++f) Step();
  ASSERT_TRUE(help->isFinishOne());
  EXPECT_EQ(help->jsonIndex(), 1);
  EXPECT_NEAR(G::cubeHpSubRate, 2.0 * G::endlessLevelDynamicRate, 1e-4);
  // The later phase draws from the last row and stays on it.
  for (int f = 0; f < 60 * 60; ++f) Step();
  EXPECT_EQ(help->jsonIndex(), 1);
  EXPECT_EQ(help->subLevelID(), 2);
}

// With one row, finishing the first sub-level asks for row 1, which does not exist. The index must
// stay at 0, the request must be logged, and modules must keep spawning from the row that is
// there.
TEST_F(ShortEndlessTable, ARowPastTheTableHoldsTheLastRowWithAWarning) {
  UseRows("[" + EndlessRow(1, "[1, 1]", 0.5) + "]");
  mgr = std::make_unique<CubeManager>(std::make_unique<EndLessLevelHelp>(), *layer75);
  // The capture starts before the run, so it covers the moment the first sub-level is used up.
  engine::log::LogCapture log;
  Start();
  for (int f = 0; f < 120 * 60 && !help->isFinishOne(); ++f) Step();
  ASSERT_TRUE(help->isFinishOne());
  EXPECT_EQ(help->jsonIndex(), 0);
  EXPECT_TRUE(log.Contains("Json/EndlessLevel has no row 1"));
  for (int f = 0; f < 30 * 60; ++f) Step();
  EXPECT_EQ(help->jsonIndex(), 0);
  EXPECT_GT(help->modulesSpawned(), 1) << "the run goes on with its one row";
}

}  // namespace
}  // namespace battle_test
