/*
 * These tests pin down the life of a single state machine: the order of its hooks, the lookup of
 * states by class, changes requested from inside hooks, and events sent to the current state. The
 * fixture creates a Boss machine with three recording states but does not start it, so a test can
 * first hang actions on the hooks. Hooks append to a shared log that Take reads and empties, and
 * the expected lists are exact, so an extra or missing call fails too.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FsmTestStates.h"
#include "core/FsmManager.h"
#include "engine/log/Log.h"

using namespace fsmtest;

namespace {

class FsmTest : public ::testing::Test {
 protected:
  template <class S>
  S& state() {
    // The pointer is dereferenced unchecked, so S must be one of the machine's three states and
    // the machine must not be shut down yet.
    return *fsm->GetState<S>();
  }
  Log Take() { return std::exchange(log, {}); }

  Log log;
  Boss boss{log};
  FsmManager manager;
  // Declared last because its initialiser uses the boss and the manager. Creating it already logs
  // three Init entries, which is why many tests call Take before they act.
  std::shared_ptr<Fsm<Boss>> fsm = manager.CreateFsm(boss, std::make_unique<Idle>(),
                                                     std::make_unique<Attack>(), std::make_unique<Sprint>());
};

}  // namespace

TEST_F(FsmTest, StatesRunInitEnterUpdateLeaveAndDestroyInOrder) {
  EXPECT_EQ(Take(), (Log{"Idle.Init", "Attack.Init", "Sprint.Init"}));
  EXPECT_FALSE(fsm->isRunning());
  fsm->Update(0.1f, 0.1f);  // not started: no state runs
  EXPECT_TRUE(Take().empty());

  fsm->Start<Idle>();
  fsm->Update(0.25f, 0.5f);
  fsm->Update(0.25f, 0.5f);
  EXPECT_TRUE(fsm->isRunning());
  EXPECT_EQ(fsm->currentStateName(), "fsmtest::Idle");
  EXPECT_FLOAT_EQ(fsm->currentStateTime(), 0.5f);  // game time only

  fsm->ChangeState<Attack>();
  EXPECT_EQ(fsm->currentState(), &state<Attack>());
  EXPECT_EQ(fsm->currentStateTime(), 0.0f);
  fsm->ChangeState<Attack>();  // its own state: left and entered again
  EXPECT_EQ(Take(), (Log{"Idle.Enter", "Idle.Update", "Idle.Update", "Idle.Leave", "Attack.Enter",
                         "Attack.Leave", "Attack.Enter"}));

  fsm->Shutdown();
  fsm->Shutdown();  // once only
  // Only the current state is left, with the shutdown flag set; then every state is destroyed in
  // the order it was given, entered or not.
  EXPECT_EQ(Take(), (Log{"Attack.Leave(shutdown)", "Idle.Destroy", "Attack.Destroy", "Sprint.Destroy"}));
  EXPECT_TRUE(fsm->isDestroyed());
  EXPECT_FALSE(fsm->isRunning());
  EXPECT_EQ(fsm->fsmStateCount(), 0u);
  EXPECT_EQ(fsm->currentStateName(), "");
  EXPECT_EQ(fsm->currentStateTime(), 0.0f);
}

TEST_F(FsmTest, StatesAreFoundByTheirClass) {
  EXPECT_EQ(&fsm->owner(), &boss);
  EXPECT_EQ(fsm->ownerType(), typeid(Boss));
  EXPECT_EQ(fsm->fsmStateCount(), 3u);
  EXPECT_TRUE(fsm->HasState<Sprint>());
  EXPECT_FALSE(fsm->HasState<Recorder<Boss>>());  // the exact class, not a base
  EXPECT_EQ(fsm->GetState(typeid(Attack)), &state<Attack>());
  EXPECT_EQ(fsm->GetState(typeid(Roam)), nullptr);
  std::vector<FsmState<Boss>*> all{nullptr};
  fsm->GetAllStates(all);
  EXPECT_EQ(all, (std::vector<FsmState<Boss>*>{&state<Idle>(), &state<Attack>(), &state<Sprint>()}));
  EXPECT_EQ(fsm->GetAllStates(), all);
}

TEST_F(FsmTest, AMissingStateIsLoggedAndChangesNothing) {
  std::vector<std::unique_ptr<FsmState<Boss>>> onlyIdle;
  onlyIdle.push_back(std::make_unique<Idle>());
  // Built directly, not through the manager, which already holds a machine for Boss and would
  // refuse another.
  Fsm<Boss> small(boss, std::move(onlyIdle));
  Take();
  engine::log::LogCapture capture;

  // The template and the type_index style of call must behave alike, hence the same message twice.
  small.Start<Attack>();
  small.Start(typeid(Attack));
  EXPECT_EQ(capture.messages(), (std::vector<std::string>{"FSM State Start is null: fsmtest::Attack",
                                                          "FSM State Start is null: fsmtest::Attack"}));
  EXPECT_FALSE(small.isRunning());

  small.Start<Idle>();
  small.ChangeState<Attack>();
  EXPECT_TRUE(capture.Contains("FSM State Change is null: fsmtest::Attack"));
  EXPECT_EQ(small.currentStateName(), "fsmtest::Idle");
  EXPECT_EQ(Take(), (Log{"Idle.Enter"}));  // the current state was not left
}

TEST_F(FsmTest, AStateClassGivenTwiceIsRefusedBeforeAnyInit) {
  std::vector<std::unique_ptr<FsmState<Boss>>> twice;
  twice.push_back(std::make_unique<Idle>());
  twice.push_back(std::make_unique<Idle>());
  // Drops the fixture's own Init entries, so the empty log below proves that the duplicate was
  // found before either Idle was initialised.
  Take();
  auto make = [&] { Fsm<Boss> refused(boss, std::move(twice)); };
  EXPECT_THROW(make(), std::invalid_argument);
  EXPECT_TRUE(Take().empty());
}

TEST_F(FsmTest, ChangesFromUpdateAndEnterTakeEffectAtOnce) {
  // The two hooks use both routes to a change: the state's own ChangeState, which takes the
  // machine, and the machine's ChangeState.
  state<Idle>().onUpdate = [&](Fsm<Boss>& f) { state<Idle>().ChangeState<Attack>(f); };
  state<Attack>().onEnter = [&](Fsm<Boss>& f) { f.ChangeState<Sprint>(); };
  fsm->Start<Idle>();
  Take();
  fsm->Update(0.5f, 0.5f);
  // Attack asks for Sprint while it is being entered, yet it still gets its Leave before Sprint is
  // entered.
  EXPECT_EQ(Take(), (Log{"Idle.Update", "Idle.Leave", "Attack.Enter", "Attack.Leave", "Sprint.Enter"}));
  EXPECT_EQ(fsm->currentStateName(), "fsmtest::Sprint");
  // The 0.5 passed to this Update is not credited to the state that was entered during it.
  EXPECT_EQ(fsm->currentStateTime(), 0.0f);
}

// The change in progress would overwrite it, leaving a state entered that is never left.
TEST_F(FsmTest, AChangeAskedForWhileAStateIsLeftIsIgnored) {
  state<Idle>().onLeave = [&](Fsm<Boss>& f, bool) { f.ChangeState<Sprint>(); };
  // Start is tried as well as ChangeState. This one first runs during the shutdown below, where it
  // must not bring Idle back.
  state<Attack>().onLeave = [&](Fsm<Boss>& f, bool) { f.Start<Idle>(); };
  fsm->Start<Idle>();
  Take();
  engine::log::LogCapture capture;

  fsm->ChangeState<Attack>();
  EXPECT_EQ(Take(), (Log{"Idle.Leave", "Attack.Enter"}));
  EXPECT_EQ(fsm->currentStateName(), "fsmtest::Attack");
  EXPECT_TRUE(capture.Contains("FSM State change to fsmtest::Sprint inside OnLeave is ignored"));

  fsm->Shutdown();
  EXPECT_EQ(Take(), (Log{"Attack.Leave(shutdown)", "Idle.Destroy", "Attack.Destroy", "Sprint.Destroy"}));
  EXPECT_FALSE(fsm->isRunning());
}

TEST_F(FsmTest, AMachineDestroyedByTheStateBeingLeftEntersNothing) {
  // The fixture's own shared pointer keeps the machine object alive after the manager has let go
  // of it, so the calls further down are valid.
  state<Idle>().onLeave = [&](Fsm<Boss>& f, bool) { EXPECT_TRUE(manager.DestroyFsm(f)); };
  fsm->Start<Idle>();
  Take();

  fsm->ChangeState<Attack>();
  // Idle is left once, as part of the change; the destruction in the middle of it does not add a
  // Leave(shutdown).
  EXPECT_EQ(Take(), (Log{"Idle.Leave", "Idle.Destroy", "Attack.Destroy", "Sprint.Destroy"}));
  EXPECT_TRUE(fsm->isDestroyed());
  EXPECT_FALSE(manager.HasFsm<Boss>());

  engine::log::LogCapture capture;
  fsm->ChangeState<Attack>();
  fsm->Update(1, 1);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(capture.Contains("FSM is destroyed, state not changed to fsmtest::Attack"));
}

TEST_F(FsmTest, EventsReachTheCurrentStatesHandlersInSubscriptionOrder) {
  std::vector<std::string> got;
  int sender = 0;
  auto handler = [&](std::string name) {
    // The name is captured by copy because the parameter is gone once the factory returns. The
    // rest is captured by reference and lives as long as the test.
    return [&, name](Fsm<Boss>& f, void* s, const std::any& data) {
      EXPECT_EQ(&f, fsm.get());
      EXPECT_EQ(s, &sender);
      got.push_back(name + ":" + (data.has_value() ? std::to_string(std::any_cast<int>(data)) : "none"));
    };
  };
  Idle& idle = state<Idle>();
  auto first = idle.SubscribeEvent(1, handler("first"));
  idle.SubscribeEvent(1, handler("second"));
  idle.SubscribeEvent(2, handler("other"));
  // A null handler is not subscribed, and the id 0 reports that.
  EXPECT_EQ(idle.SubscribeEvent(1, nullptr), 0u);
  state<Attack>().SubscribeEvent(1, handler("attack"));

  fsm->FireEvent(&sender, 1, 5);  // no current state
  fsm->Start<Idle>();
  fsm->FireEvent(&sender, 1, 7);
  fsm->FireEvent(&sender, 1);
  fsm->FireEvent(&sender, 3, 7);  // nobody listens
  idle.UnsubscribeEvent(1, first);
  idle.UnsubscribeEvent(1, first);  // already gone
  fsm->FireEvent(&sender, 1, 8);
  fsm->ChangeState<Attack>();
  fsm->FireEvent(&sender, 1, 9);
  // The values tell the calls apart: 5 is absent because nothing was running, 8 reaches only the
  // second handler, and 9 goes to Attack, although Idle's second handler is still subscribed.
  EXPECT_EQ(got, (std::vector<std::string>{"first:7", "second:7", "first:none", "second:none", "second:8",
                                           "attack:9"}));
}

TEST_F(FsmTest, AHandlerMayUnsubscribeItselfOrChangeStateWhileTheEventRuns) {
  std::vector<std::string> got;
  Idle& idle = state<Idle>();
  // Declared before the subscription because the handler reads its own id through this variable,
  // which is filled in only when SubscribeEvent returns.
  FsmState<Boss>::EventHandlerId once = 0;
  once = idle.SubscribeEvent(4, [&](Fsm<Boss>&, void*, const std::any&) {
    got.push_back("once");
    idle.UnsubscribeEvent(4, once);
  });
  idle.SubscribeEvent(4, [&](Fsm<Boss>& f, void*, const std::any&) {
    got.push_back("then");
    f.ChangeState<Attack>();
  });
  fsm->Start<Idle>();
  fsm->FireEvent(nullptr, 4);
  fsm->ChangeState<Idle>();
  fsm->FireEvent(nullptr, 4);
  // The first event runs both handlers even though the first removes itself. After the return to
  // Idle the second event finds only the other handler, which moves the machine to Attack again.
  EXPECT_EQ(got, (std::vector<std::string>{"once", "then", "then"}));
  EXPECT_EQ(fsm->currentStateName(), "fsmtest::Attack");
}
