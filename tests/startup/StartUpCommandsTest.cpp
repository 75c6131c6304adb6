// The loading count, the speed-up command, the airdrop gifts of the login and the server time.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameTimerHelper.h"
#include "core/GameTimers.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergeSystem.h"
#include "engine/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Label.h"
#include "startup/GameManager.h"
#include "startup/Loading.h"

namespace {

using G = GameGlobalData;

class StartUpTest : public ::testing::Test {
 protected:
  ~StartUpTest() override {
    SingletonRegistry::ResetAll();
    ApplicationFacade::ResetForTests();
    G::ResetForTests();
  }
  void Send(const std::string& name, engine::mvc::Body body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  // The names sent from now on.
  std::vector<std::string>& Record() {
    ApplicationFacade::Instance().SetMonitor(
        [this](const engine::mvc::Notification& n) { sent.push_back(n.name()); });
    return sent;
  }
  engine::Runtime rt;
  std::vector<std::string> sent;
};

// The loading routine, stepped by hand against a load whose progress the test sets.
struct LoadingCase {
  const char* name;
  float first;  // the load's progress for the first `firstFrames` frames, then 0.9
  int firstFrames;
  int framesToActivate;  // frames after the wait until the activation is allowed
};

class LoadingCount : public StartUpTest, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingCount, CountsOneAFrameToAHundredThenActivates) {
  auto& txt = engine::Object::Create("txt");
  auto& label = txt.AddComponent<engine::Label>();
  Loading loading;
  loading.parTxt = txt.handle();
  auto load = std::make_shared<engine::SceneLoad>();
  loading.SetLoad(load);
  // The second passes before the load begins.
  int waitFrames = 0;
  while (loading.Step(1.0f / 60.0f) && load->allowSceneActivation) ++waitFrames;
  EXPECT_GE(waitFrames, 59);
  EXPECT_LE(waitFrames, 61);
  EXPECT_FALSE(load->allowSceneActivation);

  int frames = 0, last = 0;
  while (!load->allowSceneActivation && frames < 1000) {
    load->progress = frames < GetParam().firstFrames ? GetParam().first : 0.9f;
    loading.Step(1.0f / 60.0f);
    ++frames;
    ASSERT_LE(loading.shown(), last + 1) << "one step a frame at most";
    last = loading.shown();
  }
  EXPECT_EQ(loading.shown(), 100);
  EXPECT_EQ(label.text(), "100");
  EXPECT_EQ(frames, GetParam().framesToActivate);
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadingCount,
                         ::testing::Values(
                             // Ready at once: 100 frames of counting and one more to let it through.
                             LoadingCase{"ReadyAtOnce", 0.9f, 0, 101},
                             // Half-way first: counts to 50, waits a frame, reads again.
                             LoadingCase{"HalfWayFirst", 0.5f, 51, 102}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(StartUpTest, TheLoaderSwapsScenesOnlyOnceActivationIsAllowed) {
  auto& loader = rt.Get<engine::SceneLoader>();
  loader.Register("A", [] { engine::Object::Create("a"); });
  loader.Register("B", [] { engine::Object::Create("b"); });
  loader.LoadScene("A");
  auto load = loader.LoadSceneAsync("B");
  ASSERT_TRUE(load);
  load->allowSceneActivation = false;
  rt.StepFrames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_NE(rt.scene().Find("a"), nullptr);
  load->allowSceneActivation = true;
  rt.StepFrames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(rt.scene().Find("a"), nullptr);
  EXPECT_NE(rt.scene().Find("b"), nullptr);
  EXPECT_EQ(loader.activeScene(), "B");
  EXPECT_EQ(loader.LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(StartUpTest, ASpeedUpKeepsAllItsSecondsAndTheRunningMultiplier) {
  G::speedUpRate = 1;
  Send("TIMER_SPEED_UP", std::vector<int>{150, 3});
  EXPECT_EQ(G::speedupTime, 150) << "no game time has passed";
  EXPECT_EQ(G::speedUpRate, 3);
  EXPECT_EQ(MergeSystem::Instance().earningSpeedRate(), 3);
  EXPECT_TRUE(GameTimerHelper::Instance().HasTimer(GameTimers::GAMETIMER_SPEED_UP));
  Send("TIMER_SPEED_UP", std::vector<int>{100, 2});
  EXPECT_EQ(G::speedupTime, 250);
  EXPECT_EQ(G::speedUpRate, 3) << "a second speed-up only adds time";
}

TEST_F(StartUpTest, TheSpeedUpLeftFollowsGameTimeOnly) {
  G::speedUpRate = 1;
  Send("TIMER_SPEED_UP", std::vector<int>{150, 2});
  struct Step {
    double seconds;   // game time to run
    int messages;     // "TIMER_SPEED_UP_INT" sent after it
    double expected;  // speed-up seconds left then
  };
  const Step steps[] = {
      {0.5, 3, 150},  // half a second: nothing off, however often the main screen asks
      {0.5, 0, 149},  // the first whole second
      {9, 1, 140},   {0.25, 2, 140}, {0.75, 0, 139},  // the asking did not restart the running second
  };
  for (const Step& s : steps) {
    rt.StepSeconds(s.seconds);
    for (int i = 0; i < s.messages; ++i) Send("TIMER_SPEED_UP_INT");
    EXPECT_EQ(G::speedupTime, s.expected) << "after " << rt.time().time() << " s";
  }
  rt.time().SetTimeScale(0);
  rt.StepSeconds(5);
  Send("TIMER_SPEED_UP_INT");
  EXPECT_EQ(G::speedupTime, 139) << "frozen game time takes nothing off";
}

TEST_F(StartUpTest, ASpeedUpBodyThatIsNotTwoIntegersChangesNothing) {
  G::speedUpRate = 1;
  auto& sent = Record();
  Send("TIMER_SPEED_UP", std::vector<int>{150});
  Send("TIMER_SPEED_UP", 150);
  EXPECT_EQ(G::speedupTime, 0);
  EXPECT_EQ(G::speedUpRate, 1);
  EXPECT_EQ(sent, (std::vector<std::string>{"TIMER_SPEED_UP", "TIMER_SPEED_UP"}));
}

TEST_F(StartUpTest, TheCountDownEndsTheSpeedUpAndStillTellsTheMainScreen) {
  G::speedUpRate = 1;
  Send("TIMER_SPEED_UP", std::vector<int>{3, 2});
  EXPECT_EQ(G::speedupTime, 3);
  auto& sent = Record();
  for (double left : {2, 1}) {
    rt.StepSeconds(1.0);
    EXPECT_EQ(G::speedupTime, left);
    EXPECT_EQ(G::speedUpRate, 2);
  }
  rt.StepSeconds(1.0);
  EXPECT_EQ(G::speedupTime, 0);
  EXPECT_EQ(G::speedUpRate, 1);
  EXPECT_EQ(MergeSystem::Instance().earningSpeedRate(), 1);
  // The end also has the banner show the gold a second at the plain rate again.
  EXPECT_EQ(sent, (std::vector<std::string>{"MAIN_VIEW_SET_SPEED_UP", "MAIN_VIEW_SET_SPEED_UP",
                                            "TOP_BANNER_UPDATE_SECOND_GOLD", "MAIN_VIEW_SET_SPEED_UP"}));
  rt.StepSeconds(3.0);
  EXPECT_EQ(sent.size(), 4u) << "the count-down stopped";
  EXPECT_TRUE(GameTimerHelper::Instance().HasTimer(GameTimers::GAMETIMER_SPEED_UP)) << "the key stays";
}

TEST_F(StartUpTest, ACountDownWithNothingLeftNeverGoesBelowNothing) {
  G::speedUpRate = 1;
  Send("TIMER_SPEED_UP_INT");
  rt.StepSeconds(1.0);
  EXPECT_EQ(G::speedupTime, 0);
  Send("TIMER_SPEED_UP", std::vector<int>{150, 2});
  EXPECT_EQ(G::speedupTime, 150);
}

TEST_F(StartUpTest, TheLoginQueuesOneBoardGiftPerSavedAirdropGift) {
  for (std::size_t n : {0u, 3u}) {
    MergeSystem::ResetForTests();
    MergeSystem::Instance().InitGift({}, std::make_unique<PlaneMGiftHelper>());
    G::planeAirdropGift.assign(n, 7);
    auto& sent = Record();
    sent.clear();
    Send("MAIN_LOGIN");
    // The day's first login also finishes the login task, which says so with a toast.
    std::erase(sent, std::string("TIP_VIEW_SHOW"));
    EXPECT_EQ(sent, (std::vector<std::string>{"MAIN_LOGIN", "PLANE_GIFT_AIRDROP_INIT"}));
    const auto queue = MergeSystem::Instance().giftMgr()->giftHelper()->weights();
    EXPECT_EQ(queue.size(), n);
    for (int w : queue) EXPECT_EQ(w, static_cast<int>(PlaneMGiftHelper::CacheWeight::Airdrop));
  }
}

TEST_F(StartUpTest, TheReturnFromTheBackgroundRefreshesTheGoldLevelState) {
  auto& sent = Record();
  Send("MAIN_LOGIN_Background");
  EXPECT_EQ(sent, (std::vector<std::string>{"MAIN_LOGIN_Background", "MAIN_VIEW_GOLD_LEVEL_STATE"}));
}

// The start-up's entry takes the time as the native message does (the bad texts are tested there).
TEST_F(StartUpTest, TheServerTimeIsTakenOnlyWhenItIsATime) {
  const std::pair<const char*, double> cases[] = {{"", 5},    {"12x", 5}, {"nan", 5},
                                                  {"inf", 5}, {"-1", 5},  {"1800000000.5", 1800000000.5}};
  for (auto [text, expected] : cases) {
    G::serverTime = 5;
    GameManager::GetServerTimeCallback(text);
    EXPECT_EQ(G::serverTime, expected) << "'" << text << "'";
  }
}

}  // namespace
