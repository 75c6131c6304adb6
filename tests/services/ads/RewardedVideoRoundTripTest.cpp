// The rewarded-video round trip through the simulated network, whose events come on its own thread.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "engine/log/Log.h"
#include "services/ServicesFixture.h"
#include "services/VideoCommand.h"
#include "services/ads/AdAccount.h"
#include "services/ads/AdVideoAction.h"

using engine::device::AdEventKind;
using engine::device::AdFormat;
using engine::device::AdNetworkConfig;

namespace {

AdAccount Account() {
  return support::TestAdAccount();
}

// The defaults give a network that starts, fills, plays and rewards, so a test names only what
// goes wrong. The second field is fixed at 0.0, which leaves events due at once;
// BeforeTheStartUpAnswerNothingIsReady sets it to 30.0 to hold the answer back.
AdNetworkConfig Config(double fill = 1.0, bool startFails = false, bool playFails = false,
                       bool rewarded = true) {
  return {fill, 0.0, startFails, playFails, rewarded};
}

// What a screen's completion callback heard.
struct Answers {
  // Keeps every answer and not just the last, so that a callback run twice shows up as two
  // entries.
  std::vector<bool> results;
  bool offMainThread = false;
  AdAction::Completion Callback() {
    // Taken when the callback is made, which the tests do on the main thread, and compared with
    // the thread that later runs it. The callback points back to this object, so the object must
    // stay in place until the show has been answered.
    auto main = std::this_thread::get_id();
    return [this, main](bool ok) {
      results.push_back(ok);
      // Accumulates, so one answer on a wrong thread is not hidden by a later one on the right
      // thread.
      offMainThread |= std::this_thread::get_id() != main;
    };
  }
};

}  // namespace

class ThreadedRewardedVideo : public ServicesFixture {
 protected:
  void StartAds(const AdNetworkConfig& config) {
    // Configured before the start-up, because the start-up and the first loads already depend on
    // these settings.
    network().Configure(config);
    AdManager::Instance().StartUp(false, Account());
    Pump();
  }
  // Lets the network deliver what is due and the main thread take it, until both are quiet.
  void Pump() {
    // One round is not enough: an event handled on the main thread can make a new request of the
    // network, as when the start-up answer leads to the loads and a close leads to a reload. Each
    // round carries such a chain one step further.
    for (int i = 0; i < 4; ++i) {
      network().WaitIdle();
      rt->StepFrames(1);
    }
  }
  // Counts over the network's whole call log, including the loads made at start-up, so tests
  // compare with an earlier count or allow for that first load.
  int Calls(const std::string& what, const std::string& placement) {
    int n = 0;
    for (auto& c : network().calls()) n += c.what == what && c.placement == placement;
    return n;
  }
  AdManager& ads() { return AdManager::Instance(); }
};

TEST_F(ThreadedRewardedVideo, AVideoWatchedToItsRewardAnswersTrueOnceOnTheMainThread) {
  StartAds(Config());
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_EQ(notices->Count("AD_VIDEO_ONLOAD_NOTICE"), 2) << "both video placements announced";
  ASSERT_TRUE(ads().IsLoad("v1", "shopbuy"));

  Answers answers;
  ads().ShowVideo("v1", "shopbuy", answers.Callback());
  Pump();
  EXPECT_EQ(answers.results, std::vector<bool>{true});
  EXPECT_FALSE(answers.offMainThread);
  ASSERT_EQ(notices->Count("Video_Close"), 1);
  const auto* body = notices->Last<VideoCloseBody>("Video_Close");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->id, "v1");
  EXPECT_TRUE(body->isReward);
  // The close restarted the interstitial cool-down and reloaded the placement.
  EXPECT_EQ(InterstitialAdSManager::Instance().timestamp, std::trunc(clock().Now()));
  EXPECT_EQ(InterstitialAdSManager::Instance().curCloseUIViewTimes, 1);
  // One load at start-up and one after the close.
  EXPECT_EQ(Calls("loadVideo", "v1"), 2);
  EXPECT_TRUE(network().IsRewardedVideoReady("v1"));
}

TEST_F(ThreadedRewardedVideo, AVideoClosedWithoutTheRewardAnswersFalse) {
  // The video plays and closes, but the network does not grant the reward.
  StartAds(Config(1.0, false, false, false));
  Answers answers;
  ads().ShowVideo("v1", "offline", answers.Callback());
  Pump();
  EXPECT_EQ(answers.results, std::vector<bool>{false});
  ASSERT_EQ(notices->Count("Video_Close"), 1);
  const auto* body = notices->Last<VideoCloseBody>("Video_Close");
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->isReward);
  EXPECT_EQ(InterstitialAdSManager::Instance().timestamp, 0) << "no reward, no cool-down";
  EXPECT_EQ(InterstitialAdSManager::Instance().curCloseUIViewTimes, 0);
}

TEST_F(ThreadedRewardedVideo, NothingLoadedIsNotReadyAndAShowAnswersFalse) {
  // With a fill of 0.0 the start-up succeeds and only the loads fail, so InitAd is true although
  // no video is ready.
  StartAds(Config(0.0));
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_FALSE(ads().IsLoad("v1", "shopbuy"));
  Answers answers;
  ads().ShowVideo("v1", "shopbuy", answers.Callback());
  Pump();
  EXPECT_EQ(answers.results, std::vector<bool>{false});
  // Nothing was played, so there is no close to announce; the callback is the only thing that
  // hears of the failure.
  EXPECT_EQ(notices->Count("Video_Close"), 0);
}

TEST_F(ThreadedRewardedVideo, APlayFailureAnswersFalseAndReloadsFifteenSecondsLater) {
  // The video loads but fails when it is played.
  StartAds(Config(1.0, false, true));
  Answers answers;
  ads().ShowVideo("v1", "speedup", answers.Callback());
  Pump();
  EXPECT_EQ(answers.results, std::vector<bool>{false});
  EXPECT_EQ(notices->Count("Video_Close"), 0);
  // Counted after the failure has been handled. The steps then stop at 14.5 and 15.5 seconds, on
  // either side of the fifteen-second delay.
  int before = Calls("loadVideo", "v1");
  rt->StepSeconds(14.5);
  EXPECT_EQ(Calls("loadVideo", "v1"), before);
  rt->StepSeconds(1.0);
  EXPECT_EQ(Calls("loadVideo", "v1"), before + 1);
}

TEST_F(ThreadedRewardedVideo, ASecondCloseForTheSameShowAnswersNothing) {
  StartAds(Config());
  Answers answers;
  ads().ShowVideo("v1", "shopbuy", answers.Callback());
  Pump();
  // A second close for a show already answered. It carries a reward, so if it were taken it would
  // add a true answer and another notice.
  network().Emit({AdFormat::Video, AdEventKind::Closed, "v1", true});
  Pump();
  EXPECT_EQ(answers.results, std::vector<bool>{true});
  EXPECT_EQ(notices->Count("Video_Close"), 1);
  EXPECT_EQ(Calls("loadVideo", "v1"), 3) << "every close still reloads";
}

TEST_F(ThreadedRewardedVideo, ALateCloseOfAnEarlierShowDoesNotAnswerTheScreenThatMovedOn) {
  StartAds(Config(1.0, false, true));
  Answers first, second;
  ads().ShowVideo("v1", "revive", first.Callback());
  Pump();
  ASSERT_EQ(first.results, std::vector<bool>{false});

  // From here on videos play again, so the show of v2 can succeed while the failed show of v1 is
  // already over.
  network().Configure(Config());
  ads().ShowVideo("v2", "luckDraw", second.Callback());
  network().Emit({AdFormat::Video, AdEventKind::Closed, "v1", true});  // stale, for the failed show
  Pump();
  EXPECT_EQ(first.results, std::vector<bool>{false});
  EXPECT_EQ(second.results, std::vector<bool>{true});
  EXPECT_EQ(notices->Count("Video_Close"), 1);
}

TEST_F(ThreadedRewardedVideo, ANewShowAnswersTheUnansweredOneFalseFirst) {
  StartAds(Config());
  Answers first, second;
  ads().ShowVideo("v1", "shopbuy", first.Callback());
  // Asked for before any pumping, so the first show is still waiting for its close.
  ads().ShowVideo("v2", "shopbuy", second.Callback());
  // Checked before Pump: the first screen gets its answer inside the second ShowVideo call, not
  // from an event of the network.
  EXPECT_EQ(first.results, std::vector<bool>{false});
  Pump();
  EXPECT_EQ(first.results, std::vector<bool>{false}) << "the close of v1 does not answer the show of v2";
  EXPECT_EQ(second.results, std::vector<bool>{true});
}

TEST_F(ThreadedRewardedVideo, ShowingAPlacementThatIsNotReadyPlaysTheOtherOne) {
  StartAds(Config());
  // Goes to the network directly, so the manager has no show waiting when that close arrives.
  network().ShowRewardedVideo("v2");  // used up; its own close comes later and answers nothing
  Answers answers;
  ads().ShowVideo("v2", "revive", answers.Callback());
  Pump();
  EXPECT_EQ(Calls("showVideo", "v1"), 1);
  EXPECT_EQ(answers.results, std::vector<bool>{true}) << "the close of v1 answers the show";
}

TEST_F(ThreadedRewardedVideo, ReadinessFallsBackToTheOtherVideoAndReloadsTheMissingOne) {
  StartAds(Config());
  network().ShowRewardedVideo("v1");
  // Taken after the direct show, so the one extra load below can only come from IsLoad. The
  // question has a side effect: v2 makes the answer true, and the missing v1 is requested again.
  int loads = Calls("loadVideo", "v1");
  EXPECT_TRUE(ads().IsLoad("v1", "shopbuy"));
  EXPECT_EQ(Calls("loadVideo", "v1"), loads + 1);
}

TEST_F(ThreadedRewardedVideo, AFailedStartUpKeepsTheAdvertsClosed) {
  StartAds(Config(1.0, true));
  EXPECT_FALSE(GameGlobalData::InitAd);
  EXPECT_FALSE(ads().IsLoad("v1", "shopbuy"));
  EXPECT_TRUE(Events("event").empty()) << "no fill report before the adverts are open";
}

TEST_F(ThreadedRewardedVideo, BeforeTheStartUpAnswerNothingIsReady) {
  // The start-up answer is due after 30 seconds and only two frames pass, so the manager is asked
  // while it is still waiting.
  network().Configure({1.0, 30.0, false, false, true});
  ads().StartUp(false, Account());
  rt->StepFrames(2);
  EXPECT_FALSE(ads().IsLoad("v1", "shopbuy"));
}

TEST_F(ThreadedRewardedVideo, TheAdapterGivesTheNetworkItsSettingsOnce) {
  StartAds(Config());
  int settings = 0;
  for (auto& c : network().calls()) {
    if (c.what == "videoSettings") {
      ++settings;
      EXPECT_EQ(c.placement, "v1");
      // Compared as text, so the order of the keys and the absence of spaces count as well as the
      // values.
      EXPECT_EQ(c.data.at("15"), R"({"requirePermission":true,"orientation":1,"supportDeepLink":true,)"
                                 R"("rewardName":"金币","rewardCount":1})");
      EXPECT_EQ(c.data.at("2"), "{}");
    }
    if (c.what == "loadVideo") {
      // The whole map is compared, so an extra key fails the test as surely as a missing one.
      EXPECT_EQ(c.data, (std::map<std::string, std::string>{{"age", "22"}, {"rv", "1"}, {"sex", "lady"}}));
    }
    if (c.what == "loadInterstitial") {
      EXPECT_EQ(c.data.at("interstitial"), "3");
    }
    if (c.what == "channel") {
      EXPECT_EQ(c.data.at("channel"), "releaseAndoird");
    }
  }
  EXPECT_EQ(settings, 1);
}

TEST_F(ThreadedRewardedVideo, TwoLoadFailuresWithinTheDelayLeaveOneReload) {
  StartAds(Config(0.0));  // both placements fail to load at start
  // Both failures have been handled by now, so any load counted later comes from the delayed
  // reload.
  int v1 = Calls("loadVideo", "v1"), v2 = Calls("loadVideo", "v2");
  rt->StepSeconds(15.5);
  EXPECT_EQ(Calls("loadVideo", "v1"), v1) << "the reload of v1 was replaced by that of v2";
  EXPECT_EQ(Calls("loadVideo", "v2"), v2 + 1);
}

TEST_F(ThreadedRewardedVideo, InterstitialsAreShownAndReloadedAfterTheirClose) {
  StartAds(Config());
  ASSERT_TRUE(ads().IsLoad("inter", "battlefail"));
  Answers answers;
  ads().ShowInterstitial("inter", "battlefail", answers.Callback());
  Pump();
  EXPECT_EQ(answers.results, std::vector<bool>{true});
  // The load at start-up and the one that follows the close.
  EXPECT_EQ(Calls("loadInterstitial", "inter"), 2);
}

// An interstitial that cannot play (none loaded, or the network fails to play it) answers false on
// the main thread and is loaded again fifteen seconds later.
TEST_F(ThreadedRewardedVideo, AnInterstitialThatFailsAnswersFalseAndReloads) {
  struct Case {
    const char* name;
    AdNetworkConfig config;
    bool ready;  // what IsLoad says before the show
  };
  // The two ways to fail differ in what IsLoad says beforehand: with no fill it is false, while a
  // play failure comes to light only once the show has been asked for.
  const Case cases[] = {{"nothing loaded", Config(0.0), false},
                        {"the play fails", Config(1.0, false, true), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case its own runtime and managers. The calls still pair up, because gtest's SetUp
    // is undone by the first TearDown and the last SetUp by gtest's own.
    TearDown();
    SetUp();
    StartAds(c.config);
    EXPECT_EQ(ads().IsLoad("inter", "battlefail"), c.ready);
    Answers answers;
    ads().ShowInterstitial("inter", "battlefail", answers.Callback());
    Pump();
    EXPECT_EQ(answers.results, std::vector<bool>{false});
    EXPECT_FALSE(answers.offMainThread);
    int loads = Calls("loadInterstitial", "inter");
    rt->StepSeconds(14.5);
    EXPECT_EQ(Calls("loadInterstitial", "inter"), loads);
    rt->StepSeconds(1.0);
    EXPECT_EQ(Calls("loadInterstitial", "inter"), loads + 1) << "loaded again after 15 s";

    // The rules ask the same question first: with nothing loaded no interstitial is asked for or
    // counted.
    GameGlobalData::AD_INTER = "inter";
    auto& inter = InterstitialAdSManager::Instance();
    if (!c.ready) {
      EXPECT_FALSE(inter.ShowInterstitialAds("battle"));
      EXPECT_EQ(inter.intTimes, 0);
    }
  }
}

class RewardedVideoWithoutSdk : public ServicesFixture {};

TEST_F(RewardedVideoWithoutSdk, TestModeCountsEveryVideoAsWatchedAtOnce) {
  auto& ads = AdManager::Instance();
  // Test mode gets by with an empty account: the network receives no call and InitAd stays false,
  // yet every placement counts as loaded.
  ads.StartUp(true, AdAccount{});
  EXPECT_TRUE(ads.isTest);
  EXPECT_TRUE(ads.IsLoad("anything", "shopbuy"));
  std::vector<bool> results;
  ads.ShowVideo("anything", "shopbuy", [&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(results, std::vector<bool>{true}) << "answered before ShowVideo returns";
  rt->StepFrames(2);
  EXPECT_EQ(notices->Count("Video_Close"), 0);
  EXPECT_TRUE(network().calls().empty());
  EXPECT_FALSE(GameGlobalData::InitAd);
}

TEST_F(RewardedVideoWithoutSdk, AnUnregisteredPlacementIsNotReadyAndSaysWhy) {
  auto& ads = AdManager::Instance();
  // Supplies the arguments but registers no placement. InitAd is then set by hand, since IsLoad
  // answers false while the adverts are closed and the lookup of the placement would not be what
  // is tested.
  ads.InitSdk("a", "b", "c", "d");
  GameGlobalData::InitAd = true;
  engine::log::LogCapture log;
  EXPECT_FALSE(ads.IsLoad("nope", "shopbuy"));
  EXPECT_TRUE(log.Contains("IsLoad is not contain:, path : shopbuy"));
  EXPECT_FALSE(log.Contains("nope")) << "placement ids stay out of the log";
}

TEST_F(RewardedVideoWithoutSdk, RegistrationBeforeTheArgumentsIsRefused) {
  engine::log::LogCapture log;
  // InitSdk has not run here, so there are no arguments to build the listener from; the attempt is
  // logged and nothing is registered under v1.
  AdManager::Instance().InitVideo<AdVideoAction>({"v1"});
  EXPECT_TRUE(log.Contains("AdArgs参数为空,请先执行InitSdkID"));
  EXPECT_EQ(AdManager::Instance().Listener("v1"), nullptr);
}
