// The cube manager: the frame order (spawner, deferred removals, cubes), pause and resume, stop and
// cancel, the spawner's kinds, and the scene object that ticks it with the scaled frame time.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/cubes/CommonLevelHelp.h"
#include "battle/cubes/CubeManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace battle_test {
namespace {

// What happened, in order, as "spawner", "tick:<name>", "hit:<name>:<atk>", "stop", "release".
std::vector<std::string> events;

// The callbacks overridden here append to the shared event list, which the cubes write to as well,
// so one comparison checks the order across spawner and cubes.
class RecordingHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "RecordingHelp"; }
  void OnInit() override { events.push_back("init"); }
  void OnUpdate(float time) override {
    events.push_back("spawner");
    lastTime = time;
  }
  void ResleaseLevel() override { events.push_back("release"); }
  void OnPause() override { events.push_back("pause"); }
  void OnResume() override { events.push_back("resume"); }
  void OnStop() override { events.push_back("stop"); }
  // Static because the manager takes ownership of the spawner and the test reads the time by class
  // name. It keeps its value from one test to the next, so run a frame before reading it.
  inline static float lastTime = 0;
};

// A second kind that shares only the base class with RecordingHelp, so asking for one while the
// other is installed is a mismatch. It adds nothing to the events.
class OtherHelp : public ILevelHelp {
 public:
  std::string Name() const override { return "OtherHelp"; }
};

// A cube that records its ticks and hits; `mortal` ones die of a big enough hit, the others (like the
// structural cubes) ignore every hit; `clearAt` makes it clear itself on that tick.
class TestCube : public CubeObject {
 public:
  bool mortal = true;
  int clearAt = -1;
  int ticks = 0;
  void OnInit(const CubeArg& d) override { _hp = d.hp; }
  void OnUpdate(float) override {
    if (isDirty) return;
    events.push_back("tick:" + object().name());
    // Ticks count from 1, so clearAt = 1 clears on the very first tick, and the default -1 is
    // never reached.
    if (++ticks == clearAt) OnClear();
  }
  void Hit(float atk) override {
    // Recorded before the mortal check, so a hit on an immune cube still shows in the events. The
    // cast drops the fraction: 105.0 is written as "105".
    events.push_back("hit:" + object().name() + ":" + std::to_string(static_cast<int>(atk)));
    if (!mortal) return;
    _hp -= atk;
    if (_hp <= 0) OnClear();
  }
  void OnTrigger(engine::Collider2D&) override {}

 protected:
  void OnAwake() override {}
  void OnStart() override {}
};

class CubeManagerTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    events.clear();
    mgr = std::make_unique<CubeManager>(std::make_unique<RecordingHelp>(), *layer75);
  }
  void TearDown() override {
    // The manager was built on the battle layer, so it goes before the base fixture is torn down.
    mgr.reset();
    BattleFixture::TearDown();
  }
  // Sets the cube up completely (layer, manager, hp) before AddCube lists it, so the manager never
  // ticks a half-prepared one. The reference is good only while the cube's object lives.
  TestCube& Add(const std::string& name, float hp = 5) {
    auto& o = engine::Object::Create(name, &layer75->object());
    auto& c = o.AddComponent<TestCube>();
    c.SetManager(mgr.get());
    c.OnInit(CubeArg{hp});
    mgr->AddCube(c);
    return c;
  }
  // Runs one manager frame by hand and returns what it did.
  std::vector<std::string> Frame(float dt = 0.1f) {
    // Emptied first, so the result holds this frame alone; it is returned as a copy that later
    // clears do not touch.
    events.clear();
    mgr->OnUpdate(dt);
    return events;
  }

  std::unique_ptr<CubeManager> mgr;
};

using V = std::vector<std::string>;

TEST_F(CubeManagerTest, TicksTheSpawnerThenTheCubesInTheOrderTheyWereAdded) {
  mgr->OnPlay();
  Add("a");
  Add("b");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Frame(), (V{"spawner", "tick:a", "tick:b"}));
}

TEST_F(CubeManagerTest, ACubeClearedDuringItsTickLeavesTheListOnTheNextFrame) {
  mgr->OnPlay();
  TestCube& a = Add("a");
  a.clearAt = 1;
  Add("b");
  // Cube b still gets its tick after a clears itself earlier in the same pass, because clearing
  // does not alter the list being walked.
  EXPECT_EQ(Frame(), (V{"spawner", "tick:a", "tick:b"}));
  EXPECT_TRUE(a.isDirty);
  EXPECT_EQ(mgr->cubes().size(), 2u) << "still listed, only marked dirty";
  EXPECT_EQ(mgr->pendingRemovals(), 1);
  EXPECT_EQ(Frame(), (V{"spawner", "tick:b"}));
  EXPECT_EQ(mgr->cubes().size(), 1u);
  EXPECT_EQ(mgr->pendingRemovals(), 0);
}

TEST_F(CubeManagerTest, WhilePausedNothingMovesAndRemovalsWait) {
  mgr->OnPlay();
  TestCube& a = Add("a");
  Add("b");
  mgr->Pause();
  EXPECT_TRUE(mgr->isPause());
  a.OnClear();  // a contact during the pause
  // Not even the spawner is called, and the removal marked above stays pending instead of being
  // lost.
  EXPECT_EQ(Frame(), V{});
  EXPECT_EQ(mgr->cubes().size(), 2u);
  EXPECT_EQ(mgr->pendingRemovals(), 1);
  mgr->OnResume();
  EXPECT_EQ(Frame(), (V{"spawner", "tick:b"}));
  EXPECT_EQ(mgr->cubes().size(), 1u);
}

TEST_F(CubeManagerTest, StartPauseResumeReachTheSpawner) {
  // Paused beforehand, so the check after OnPlay proves that OnPlay itself ends a pause.
  mgr->Pause();
  events.clear();
  mgr->OnPlay();
  EXPECT_FALSE(mgr->isPause()) << "a battle starts running";
  mgr->Pause();
  mgr->OnResume();
  // OnPlay reports only "init"; although it lifts the earlier pause, the spawner gets no "resume"
  // for it.
  EXPECT_EQ(events, (V{"init", "pause", "resume"}));
}

TEST_F(CubeManagerTest, StopKillsWhatCanDieDestroysTheRestAndSkipsTheDying) {
  mgr->OnPlay();
  TestCube& a = Add("a", 5);
  TestCube& dying = Add("dying", 5);
  TestCube& border = Add("border", 1);
  border.mortal = false;
  // No frame runs after this, so the cube is still listed, but already dirty, when OnStop walks
  // the list.
  dying.OnClear();
  events.clear();
  mgr->OnStop();
  // Each blow is the cube's hp plus 100: 5 gives 105 and 1 gives 101. The dirty cube gets none,
  // and the spawner hears of the stop after the hits.
  EXPECT_EQ(events, (V{"hit:a:105", "hit:border:101", "stop"}));
  EXPECT_TRUE(a.isDirty);
  EXPECT_TRUE(border.isDirty) << "a cube no hit can kill goes with the list";
  EXPECT_TRUE(border.object().IsPendingDestroy());
  EXPECT_TRUE(mgr->cubes().empty());
  Step();
  EXPECT_EQ(layer75->object().FindChild("border"), nullptr) << "no orphan left on the battle layer";
}

TEST_F(CubeManagerTest, CancelDestroysEveryCubeReleasesTheSpawnerAndIsHarmlessTwice) {
  mgr->OnPlay();
  Add("a");
  TestCube& b = Add("b");
  // Leaves a removal pending when Cancel arrives, so the count must be reset together with the
  // list.
  b.OnClear();
  events.clear();
  mgr->Cancel();
  // Unlike OnStop, Cancel hits no cube and sends no "stop".
  EXPECT_EQ(events, (V{"pause", "release"}));
  EXPECT_TRUE(mgr->isPause());
  EXPECT_TRUE(mgr->cubes().empty());
  EXPECT_EQ(mgr->pendingRemovals(), 0);
  events.clear();
  mgr->Cancel();
  // The second call still notifies the spawner, so its OnPause and ResleaseLevel must bear being
  // called again.
  EXPECT_EQ(events, (V{"pause", "release"}));
  Step();
  EXPECT_EQ(layer75->object().FindChild("a"), nullptr);
  EXPECT_EQ(Frame(), V{}) << "paused until the next battle starts";
}

TEST_F(CubeManagerTest, TheSpawnerIsAskedForOnlyAsTheKindInstalled) {
  EXPECT_NE(mgr->GetLevelHelp<RecordingHelp>(), nullptr);
  EXPECT_THROW(mgr->GetLevelHelp<OtherHelp>(), std::logic_error);
  // Caught by hand because the message matters too: it has to name the kind that is installed.
  try {
    mgr->GetLevelHelp<CommonLevelHelp>();
    ADD_FAILURE() << "a wrong kind must throw";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("RecordingHelp"), std::string::npos) << e.what();
  }
  mgr->SetCubeHelp<OtherHelp>();
  EXPECT_EQ(mgr->GetLevelHelp()->Name(), "OtherHelp");
  mgr->SetCubeHelp(nullptr);
  EXPECT_EQ(mgr->GetLevelHelp<OtherHelp>(), nullptr) << "no spawner: null, no failure";
}

TEST_F(CubeManagerTest, ItsSceneObjectTicksItWithTheScaledFrameTime) {
  ASSERT_NE(runtime_->scene().Find("CubeManagerComponent"), nullptr);
  EXPECT_EQ(mgr->component()->cubeMgr(), mgr.get());
  mgr->OnPlay();
  runtime_->time().SetTimeScale(0.5f);
  events.clear();
  Step();
  EXPECT_EQ(events, V{"spawner"});
  // A step is 1/60 s, so at half speed the spawner receives about 0.0083 s.
  EXPECT_FLOAT_EQ(RecordingHelp::lastTime, 0.5f / 60.0f);
  mgr.reset();
  // The scene object is gone only after another frame, not at the moment the manager is reset.
  Step();
  EXPECT_EQ(runtime_->scene().Find("CubeManagerComponent"), nullptr) << "goes with its manager";
}

TEST_F(CubeManagerTest, AMissingTemplateGivesNullAndOneWarning) {
  engine::log::LogCapture log;
  EXPECT_EQ(mgr->SpawnNewCube<CubeObject>("Cube/cube_not_made"), nullptr);
  // Asked a second time to show that the warning comes once per template path, not once per
  // request.
  EXPECT_EQ(mgr->SpawnNewCube<CubeObject>("Cube/cube_not_made"), nullptr);
  int warnings = 0;
  for (const auto& m : log.messages()) warnings += m.find("Cube/cube_not_made") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  auto* cube = mgr->SpawnNewCube<CubeObject>("Cube/cube_common_1");
  ASSERT_NE(cube, nullptr);
  // Spawning already links the manager and the layer; initialising and listing the cube are left
  // to the caller.
  EXPECT_EQ(cube->manager(), mgr.get());
  EXPECT_EQ(cube->transform().parent(), &layer75->object());
  EXPECT_TRUE(mgr->cubes().empty()) << "not ticked until added";
}

}  // namespace
}  // namespace battle_test
