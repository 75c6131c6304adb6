/*
 * These tests drive an FsmManager that holds one state machine per owner class and ticks them from
 * a single Update call. The fixture builds started machines for a Boss and a Virus whose states
 * write each hook they run into one shared log. A test empties that log with Take, acts on the
 * manager, then compares the new entries in exact order. Several tests change the manager from
 * inside a state's update, so they fix what a pass does when machines vanish or appear under it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "FsmTestStates.h"
#include "core/FsmManager.h"
#include "engine/Runtime.h"

using namespace fsmtest;

namespace {

class FsmManagerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Fsm<Boss>> MakeBoss() {
    auto fsm = manager.CreateFsm(boss, std::make_unique<Idle>(), std::make_unique<Attack>());
    fsm->Start<Idle>();
    return fsm;
  }
  std::shared_ptr<Fsm<Virus>> MakeVirus() {
    auto fsm = manager.CreateFsm(virus, std::make_unique<Roam>());
    fsm->Start<Roam>();
    return fsm;
  }
  // Hands back the log and leaves it empty, so the next expectation sees only the hooks that ran
  // since this call.
  Log Take() { return std::exchange(log, {}); }

  // The log comes first because both owners hold a reference to it. Members die in reverse order,
  // so the manager goes while the owners and the log still exist.
  Log log;
  Boss boss{log};
  Virus virus{log};
  FsmManager manager;
};

}  // namespace

TEST_F(FsmManagerTest, KeepsOneMachinePerOwnerClass) {
  EXPECT_EQ(manager.count(), 0u);
  EXPECT_FALSE(manager.HasFsm<Boss>());
  EXPECT_EQ(manager.GetFsm<Boss>(), nullptr);
  EXPECT_EQ(manager.GetFsm(typeid(Boss)), nullptr);
  EXPECT_FALSE(manager.DestroyFsm<Boss>());

  auto bossFsm = MakeBoss();
  auto virusFsm = MakeVirus();
  EXPECT_EQ(manager.count(), 2u);
  EXPECT_TRUE(manager.HasFsm<Virus>());
  EXPECT_EQ(manager.GetFsm<Boss>(), bossFsm);
  EXPECT_EQ(manager.GetFsm(typeid(Virus)), virusFsm);
  // The leading null shows that GetAllFsms replaces what the vector held; appending would leave
  // three entries.
  std::vector<std::shared_ptr<FsmBase>> all{nullptr};
  manager.GetAllFsms(all);
  EXPECT_EQ(all, (std::vector<std::shared_ptr<FsmBase>>{bossFsm, virusFsm}));
  EXPECT_EQ(manager.GetAllFsms(), all);

  Take();
  // The key is the owner class alone: a different set of states does not make room for a second
  // Boss machine.
  EXPECT_THROW(manager.CreateFsm(boss, std::make_unique<Sprint>()), std::logic_error);
  EXPECT_TRUE(Take().empty());  // the refused machine's states were never initialised
  EXPECT_EQ(manager.GetFsm<Boss>(), bossFsm);
}

TEST_F(FsmManagerTest, DestroyingAStaleMachineLeavesItsSuccessorAlone) {
  auto first = MakeBoss();
  EXPECT_TRUE(manager.DestroyFsm(*first));
  EXPECT_TRUE(first->isDestroyed());
  auto second = MakeBoss();
  // The machine itself is passed, not just its class, so a match on Boss is not enough. The shared
  // pointer keeps the destroyed first machine usable for this call.
  EXPECT_FALSE(manager.DestroyFsm(*first));
  EXPECT_EQ(manager.GetFsm<Boss>(), second);
  EXPECT_FALSE(second->isDestroyed());
  EXPECT_TRUE(manager.DestroyFsm<Boss>());
  EXPECT_TRUE(second->isDestroyed());
  EXPECT_EQ(manager.count(), 0u);
}

TEST_F(FsmManagerTest, TicksEveryMachineInCreationOrderUnlessPaused) {
  auto bossFsm = MakeBoss();
  MakeVirus();
  Take();
  manager.Update(0.25f, 0.5f);
  EXPECT_EQ(Take(), (Log{"Idle.Update", "Roam.Update"}));

  manager.Pause();
  manager.Update(0.25f, 0.5f);
  EXPECT_TRUE(Take().empty());
  // Still the 0.25 of the first tick: the paused Update added no time.
  EXPECT_FLOAT_EQ(bossFsm->currentStateTime(), 0.25f);

  manager.OnResume();
  manager.Update(0.25f, 0.5f);
  EXPECT_EQ(Take(), (Log{"Idle.Update", "Roam.Update"}));
  EXPECT_FLOAT_EQ(bossFsm->currentStateTime(), 0.5f);
}

// The game manager ticks the machines with the frame's scaled and unscaled time.
TEST_F(FsmManagerTest, StatesGetTheScaledAndTheUnscaledFrameTime) {
  engine::Runtime rt;
  auto bossFsm = MakeBoss();
  rt.time().SetTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) {
    rt.Step(1.0f / 60.0f);
    manager.Update(rt.time().deltaTime(), rt.time().unscaledDeltaTime());
  }
  Idle& idle = *bossFsm->GetState<Idle>();
  EXPECT_FLOAT_EQ(idle.lastElapse, 1.0f / 120.0f);
  EXPECT_FLOAT_EQ(idle.lastRealElapse, 1.0f / 60.0f);
  // Sixty frames of 1/60 s at scale 0.5 give 60 * 1/120 = 0.5, while the unscaled sum would be
  // 1.0.
  EXPECT_NEAR(bossFsm->currentStateTime(), 0.5f, 1e-5f);  // time in state is game time
}

TEST_F(FsmManagerTest, AMachineDestroyedByItsOwnStateStopsAtOnce) {
  auto bossFsm = MakeBoss();
  MakeVirus();
  // Runs inside Idle's own OnUpdate, which still writes to its fields after this returns. The
  // manager may therefore drop the machine here, but the state objects have to outlive the hook.
  bossFsm->GetState<Idle>()->onUpdate = [&](Fsm<Boss>&) { EXPECT_TRUE(manager.DestroyFsm<Boss>()); };
  Take();

  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(Take(),
            (Log{"Idle.Update", "Idle.Leave(shutdown)", "Idle.Destroy", "Attack.Destroy", "Roam.Update"}));
  EXPECT_TRUE(bossFsm->isDestroyed());
  EXPECT_FALSE(manager.HasFsm<Boss>());
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(Take(), (Log{"Roam.Update"}));
}

TEST_F(FsmManagerTest, AMachineDestroyedDuringThePassIsSkippedAndANewOneWaits) {
  auto bossFsm = MakeBoss();
  MakeVirus();
  int frame = 0;
  // The frame counter picks the action: frame 0 destroys the Virus machine, frame 1 creates a new
  // one, frame 2 does nothing. Boss was created first, so this runs before the Virus machine's
  // turn.
  bossFsm->GetState<Idle>()->onUpdate = [&](Fsm<Boss>&) {
    if (frame == 0) {
      EXPECT_TRUE(manager.DestroyFsm<Virus>());
    } else if (frame == 1) {
      MakeVirus();
    }
  };
  Take();

  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(Take(), (Log{"Idle.Update", "Roam.Leave(shutdown)", "Roam.Destroy"}));
  frame = 1;
  manager.Update(0.1f, 0.1f);
  // The new machine is initialised and entered within the pass, but its first Update comes only in
  // the next one.
  EXPECT_EQ(Take(), (Log{"Idle.Update", "Roam.Init", "Roam.Enter"}));
  frame = 2;
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(Take(), (Log{"Idle.Update", "Roam.Update"}));
}

TEST_F(FsmManagerTest, ShutdownDuringThePassEndsIt) {
  auto bossFsm = MakeBoss();
  auto virusFsm = MakeVirus();
  bossFsm->GetState<Idle>()->onUpdate = [&](Fsm<Boss>&) { manager.Shutdown(); };
  Take();

  manager.Update(0.1f, 0.1f);
  // Both machines are torn down from within Idle's update, and no Roam.Update follows.
  EXPECT_EQ(Take(), (Log{"Idle.Update", "Idle.Leave(shutdown)", "Idle.Destroy", "Attack.Destroy",
                         "Roam.Leave(shutdown)", "Roam.Destroy"}));
  EXPECT_EQ(manager.count(), 0u);
  EXPECT_TRUE(virusFsm->isDestroyed());
}

TEST_F(FsmManagerTest, ShutdownLeavesAndDestroysEveryStateAndKeepsThePause) {
  auto bossFsm = MakeBoss();
  auto virusFsm = MakeVirus();
  manager.Pause();
  Take();

  manager.Shutdown();
  EXPECT_EQ(Take(), (Log{"Idle.Leave(shutdown)", "Idle.Destroy", "Attack.Destroy", "Roam.Leave(shutdown)",
                         "Roam.Destroy"}));
  EXPECT_EQ(manager.count(), 0u);
  EXPECT_TRUE(bossFsm->isDestroyed());
  EXPECT_TRUE(virusFsm->isDestroyed());

  // A machine created after the shutdown is not ticked either, since the pause belongs to the
  // manager and not to the machines it held.
  MakeBoss();
  Take();
  manager.Update(0.1f, 0.1f);
  EXPECT_TRUE(Take().empty());  // still paused
  manager.OnResume();
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(Take(), (Log{"Idle.Update"}));
}
