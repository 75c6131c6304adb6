/*
 * Checks the notification facade as it stands after its first use: which names reach which command
 * class, which proxies answer to a name, and in what order nested sends run. The facade is one
 * process-wide object made on demand, so the fixture discards it around each test and the next
 * Instance() call builds a new one with its commands and proxies in place. The tests watch it from
 * outside, through a monitor that hears the names sent or through mediators that write to a trace.
 * The last two cover its lifetime: the same object until a reset, and one object when two threads
 * ask first.
 */
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameTimerHelper.h"
#include "core/GameTimers.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "economy/CoinCommand.h"
#include "economy/GoldLevelProxy.h"
#include "economy/LuckDrawProxy.h"
#include "economy/SceneProxy.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "services/VideoCommand.h"
#include "startup/GameCommand.h"
#include "startup/LoginCommand.h"
#include "startup/TimerCommand.h"

using engine::mvc::Mediator;
using engine::mvc::Notification;

namespace {

class ApplicationFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override { ApplicationFacade::ResetForTests(); }
  void TearDown() override { ApplicationFacade::ResetForTests(); }
};

// C cannot be deduced from the names, so callers spell it out. EXPECT rather than ASSERT lets one
// run report each missing name.
template <class C>
void ExpectCommandFor(std::initializer_list<const char*> names) {
  for (const char* name : names) EXPECT_TRUE(ApplicationFacade::Instance().HasCommand<C>(name)) << name;
}

}  // namespace

TEST_F(ApplicationFacadeTest, RegistersEveryCommandOfTheTable) {
  ExpectCommandFor<CoinCommand>({"COIN_OFFLINE_ADD", "COIN_OFFLINE_ADD_ANIM", "GOLD_UPDATE",
                                 "GOLD_UPDATE_ANIM", "DIAMOND_UPDATE", "DIAMOND_UPDATE_ANIM", "COIN_ADD_ANIM",
                                 "PLANE_GIFT_ADD", "TEMP_GOLD_ADD", "TEMP_DIAMOND_ADD",
                                 "TEMP_PLANE_GIFT_ADD"});
  ExpectCommandFor<TimerCommand>({"TIMER_SPEED_UP", "TIMER_SPEED_UP_INT", "TIMER_EARNING_RATE_UP"});
  ExpectCommandFor<GameCommand>({"GAME_START", "GAME_FAIL", "GAME_CONTINUE", "GAME_RESULT", "GAME_MAIN",
                                 "GAME_BATTLEREADY", "GAME_SUCCESS", "GAME_PAUSE"});
  ExpectCommandFor<LoginCommand>({"MAIN_LOGIN", "MAIN_LOGIN_Background", "PLANE_GIFT_AIRDROP_INIT"});
  ExpectCommandFor<VideoCommand>({"Video_Close"});
  // Names are exact: case matters.
  EXPECT_FALSE(ApplicationFacade::Instance().HasCommand<LoginCommand>("MAIN_LOGIN_BACKGROUND"));
  EXPECT_FALSE(ApplicationFacade::Instance().HasCommand<VideoCommand>("VIDEO_CLOSE"));
}

TEST_F(ApplicationFacadeTest, EarningRateUpIsTakenAndChangesNothing) {
  engine::Runtime rt;
  // Marks that a started or ended speed-up would move: ending one, for instance, leaves 0 and 1.
  GameGlobalData::speedupTime = 30;
  GameGlobalData::speedUpRate = 2;
  ApplicationFacade& f = ApplicationFacade::Instance();
  std::vector<std::string> sent;
  f.SetMonitor([&](const Notification& n) { sent.push_back(n.name()); });
  engine::log::LogCapture capture;
  f.SendNotification("TIMER_EARNING_RATE_UP");
  // The monitor also hears the name sent by the test itself, so one entry means the command sent
  // nothing further.
  EXPECT_EQ(sent, std::vector<std::string>{"TIMER_EARNING_RATE_UP"}) << "nothing sent on from it";
  EXPECT_TRUE(capture.messages().empty()) << "a name its command answers";
  EXPECT_EQ(GameGlobalData::speedupTime, 30);
  EXPECT_EQ(GameGlobalData::speedUpRate, 2);
  EXPECT_FALSE(GameTimerHelper::Instance().HasTimer(GameTimers::GAMETIMER_SPEED_UP)) << "no count-down";
  // The monitor refers to the local list, so it has to go before the list does.
  f.SetMonitor({});
  // The fixture resets the facade only; without these two calls the 30 and 2 would carry over into
  // later tests.
  GameGlobalData::ResetForTests();
  GameTimerHelper::ResetForTests();
}

TEST_F(ApplicationFacadeTest, ProxiesAreRetrievedByTheirClassName) {
  ApplicationFacade& f = ApplicationFacade::Instance();
  EXPECT_NE(f.RetrieveProxy<LuckDrawProxy>("LuckDrawProxy"), nullptr);
  EXPECT_NE(f.RetrieveProxy<SceneProxy>("SceneProxy"), nullptr);
  auto* gold = f.RetrieveProxy<GoldLevelProxy>("GoldLevelProxy");
  // ASSERT, because gold is dereferenced below.
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(f.RetrieveProxy("GoldLevelProxy"), gold);
  EXPECT_EQ(gold->facade(), &f);
  // Near misses: a shortened name, another case, a trailing space and an empty name.
  for (const char* other : {"GoldLevel", "goldlevelproxy", "GoldLevelProxy ", ""})
    EXPECT_EQ(f.RetrieveProxy(other), nullptr) << '"' << other << '"';
}

TEST_F(ApplicationFacadeTest, NameSentInsideAMediatorIsHandledBeforeItGoesOn) {
  std::vector<std::string> trace;
  struct Recorder : Mediator {
    Recorder(std::string name, std::string interest, std::vector<std::string>& t, std::string sends)
        : Mediator(std::move(name)), interest_(std::move(interest)), trace_(t), sends_(std::move(sends)) {}
    std::vector<std::string> ListNotificationInterests() const override { return {interest_}; }
    void HandleNotification(const Notification& n) override {
      trace_.push_back(name() + " begins " + n.name());
      // Sent between the two trace entries, so a facade that queued names would put
      // "MainViewMediator ends" before "TopBannerMediate begins". The second recorder has an empty
      // sends_, which ends the chain.
      if (!sends_.empty()) SendNotification(sends_, 5);
      trace_.push_back(name() + " ends " + n.name());
    }
    std::string interest_;
    // Refers to a local of the test body, so no name a recorder listens for may be sent once the
    // body has returned.
    std::vector<std::string>& trace_;
    std::string sends_;
  };
  ApplicationFacade& f = ApplicationFacade::Instance();
  f.RegisterMediator(std::make_unique<Recorder>("MainViewMediator", "MAIN_VIEW_INIT", trace, "SET_GOLD"));
  f.RegisterMediator(std::make_unique<Recorder>("TopBannerMediate", "SET_GOLD", trace, ""));
  f.SendNotification("MAIN_VIEW_INIT");
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "MainViewMediator begins MAIN_VIEW_INIT", "TopBannerMediate begins SET_GOLD",
                       "TopBannerMediate ends SET_GOLD", "MainViewMediator ends MAIN_VIEW_INIT"}));
}

TEST_F(ApplicationFacadeTest, OneFacadeUntilReset) {
  ApplicationFacade* first = &ApplicationFacade::Instance();
  EXPECT_EQ(&ApplicationFacade::Instance(), first);
  // A marker for the old facade. Comparing addresses after the reset would prove nothing, since
  // the new object may land where the old one was.
  ApplicationFacade::Instance().RegisterProxy(std::make_unique<engine::mvc::Proxy>("Extra"));

  ApplicationFacade::ResetForTests();
  ApplicationFacade& fresh = ApplicationFacade::Instance();
  EXPECT_EQ(fresh.RetrieveProxy("Extra"), nullptr);
  EXPECT_NE(fresh.RetrieveProxy("GoldLevelProxy"), nullptr);
}

TEST_F(ApplicationFacadeTest, TwoFirstCallsOnTwoThreadsMakeOneFacade) {
  // Repeated so that the two first calls really overlap now and then; a second facade would also be
  // reported as a leak by the sanitizer build.
  for (int round = 0; round < 50; ++round) {
    // Runs while no other thread exists, and makes both calls below first calls again.
    ApplicationFacade::ResetForTests();
    // Holds each thread until both have arrived, so the time taken to start a thread does not put
    // the calls in sequence.
    std::latch start(2);
    ApplicationFacade* seen[2] = {nullptr, nullptr};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
      threads.emplace_back([&, i] {
        start.arrive_and_wait();
        // Each thread writes its own slot, so no lock is needed; the joins make both writes
        // visible to the checks.
        seen[i] = &ApplicationFacade::Instance();
      });
    // Joined before any ASSERT: a failing one returns at once, and destroying a thread still
    // joinable would terminate the program.
    for (auto& t : threads) t.join();
    ASSERT_NE(seen[0], nullptr);
    ASSERT_EQ(seen[0], seen[1]) << "round " << round;
    ASSERT_EQ(&ApplicationFacade::Instance(), seen[0]);
  }
}
