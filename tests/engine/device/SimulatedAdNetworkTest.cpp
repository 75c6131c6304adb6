/*
 * Drives a simulated advert network through start, load and show, and compares the events its
 * listeners get with exact lists. The network calls back on a thread of its own, so a test calls
 * WaitIdle before it reads results or takes a step that depends on the last one. A config of five
 * values scripts the outcome of starts, loads and shows. The last tests check how that config is
 * put together from the settings file and the environment.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "engine/Runtime.h"
#include "engine/device/SimulatedAdNetwork.h"
#include "engine/settings/DataDir.h"
#include "support/TempDir.h"

using namespace engine::device;

namespace {

// Writes down every event with the thread it came on.
class Recorder : public RewardedVideoListener, public InterstitialListener {
 public:
  // Returns a copy made under the lock, so the caller can compare it while the network's thread
  // may still be adding events.
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> l(m_);
    return events_;
  }
  // Also false when no event came at all, so a network that stays silent can't pass the check.
  bool AllOffMainThread(std::thread::id main) {
    std::lock_guard<std::mutex> l(m_);
    for (auto id : threads_)
      if (id == main) return false;
    return !threads_.empty();
  }
  void OnVideoLoaded(const std::string& p) override { Add("loaded " + p); }
  // The error number is dropped and the message kept, because tests tell the reasons for a failed
  // load apart by it.
  void OnVideoLoadFailed(const std::string& p, int, const std::string& m) override {
    Add("loadFailed " + p + " " + m);
  }
  void OnVideoPlayStart(const std::string& p) override { Add("start " + p); }
  void OnVideoPlayEnd(const std::string& p) override { Add("end " + p); }
  void OnVideoPlayFailed(const std::string& p, int, const std::string&) override { Add("playFailed " + p); }
  void OnVideoReward(const std::string& p) override { Add("reward " + p); }
  void OnVideoClicked(const std::string& p) override { Add("clicked " + p); }
  // The flag at the end tells whether the reward was earned: "closed v1 1" or "closed v 0".
  void OnVideoClosed(const std::string& p, bool r) override { Add("closed " + p + (r ? " 1" : " 0")); }
  void OnInterstitialLoaded(const std::string& p) override { Add("i.loaded " + p); }
  void OnInterstitialShown(const std::string& p) override { Add("i.shown " + p); }
  void OnInterstitialShowFailed(const std::string& p) override { Add("i.showFailed " + p); }
  void OnInterstitialClosed(const std::string& p) override { Add("i.closed " + p); }

 private:
  // Each callback ends here. The event and its thread are added under one lock, so the two lists
  // stay the same length and in the same order.
  void Add(std::string e) {
    std::lock_guard<std::mutex> l(m_);
    events_.push_back(std::move(e));
    threads_.push_back(std::this_thread::get_id());
  }
  std::mutex m_;
  std::vector<std::string> events_;
  std::vector<std::thread::id> threads_;
};

}  // namespace

// Keeps the settings the network reads in a folder of its own.
struct TempDataDir {
  // The folder exists by now, since members are built before this body. A TempDataDir has to be
  // declared before the Runtime that is to read its settings.
  TempDataDir() { engine::SetDataDir(dir.path()); }
  ~TempDataDir() { engine::SetDataDir({}); }
  TempDir dir;
};

class ThreadedAdNetwork : public ::testing::Test {
 protected:
  void SetUp() override {
    // In order: fill rate, load delay, start fails, play fails, rewarded. Here each load is filled
    // without delay, nothing fails and the reward is given.
    net().Configure({1.0, 0.0, false, false, true});
    net().SetRewardedVideoListener(rec);
    net().SetInterstitialListener(rec);
  }
  SimulatedAdNetwork& net() { return rt.Get<SimulatedAdNetwork>(); }
  void StartAndWait(bool expectOk = true) {
    // Starts as the opposite of what is expected, so a callback that never runs fails the check
    // too.
    bool ok = !expectOk;
    net().Start("app", "key", [&](bool success, const std::string&) { ok = success; });
    // The callback writes to a local by reference, so the wait must end before this function
    // returns.
    net().WaitIdle();
    ASSERT_EQ(ok, expectOk);
  }

  // Declared before the runtime, so the settings folder is in place when the runtime is built and
  // outlives it on the way down.
  TempDataDir data;
  engine::Runtime rt;
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
};

TEST_F(ThreadedAdNetwork, LoadsAndPlaysARewardedVideoOnItsOwnThread) {
  StartAndWait();
  net().LoadRewardedVideo("v1", {{"rv", "1"}});
  net().WaitIdle();
  EXPECT_TRUE(net().IsRewardedVideoReady("v1"));
  net().ShowRewardedVideo("v1");
  net().WaitIdle();
  EXPECT_FALSE(net().IsRewardedVideoReady("v1")) << "a shown advert is used up";
  // The reward comes before the end of the video, and the close repeats it as a flag.
  EXPECT_EQ(rec->events(),
            (std::vector<std::string>{"loaded v1", "start v1", "reward v1", "end v1", "closed v1 1"}));
  EXPECT_TRUE(rec->AllOffMainThread(std::this_thread::get_id()));
}

TEST_F(ThreadedAdNetwork, ScriptedBehaviour) {
  struct Case {
    const char* name;
    AdNetworkConfig config;
    std::vector<std::string> expected;
  };
  // A load that failed leaves nothing to show, so the two cases with a failed load end in
  // "playFailed" as well, although their config doesn't ask for play to fail.
  const Case cases[] = {
      {"no reward", {1.0, 0.0, false, false, false}, {"loaded v", "start v", "end v", "closed v 0"}},
      {"play failure", {1.0, 0.0, false, true, true}, {"loaded v", "playFailed v"}},
      {"no fill", {0.0, 0.0, false, false, true}, {"loadFailed v no fill", "playFailed v"}},
      {"start-up failure", {1.0, 0.0, true, false, true}, {"loadFailed v start-up failed", "playFailed v"}},
  };
  for (const auto& c : cases) {
    // A runtime and a recorder for each case keep its events and its started state out of the next
    // one.
    TempDataDir localData;
    engine::Runtime local;
    auto& n = local.Get<SimulatedAdNetwork>();
    auto r = std::make_shared<Recorder>();
    n.Configure(c.config);
    n.SetRewardedVideoListener(r);
    // The callback may be null; the outcome then shows in the answers to later loads.
    n.Start("app", "key", nullptr);
    n.WaitIdle();
    n.LoadRewardedVideo("v", {});
    n.WaitIdle();
    n.ShowRewardedVideo("v");
    n.WaitIdle();
    EXPECT_EQ(r->events(), c.expected) << c.name;
  }
}

TEST_F(ThreadedAdNetwork, AStartWithoutIdOrKeyFails) {
  // Starts true, so the check passes only if the callback ran and reported a failure.
  bool ok = true;
  net().Start("", "key", [&](bool success, const std::string&) { ok = success; });
  net().WaitIdle();
  EXPECT_FALSE(ok);
}

TEST_F(ThreadedAdNetwork, LoadsFailBeforeTheStartAndWaitForItsAnswer) {
  net().LoadRewardedVideo("v", {});
  net().WaitIdle();
  net().Configure({1.0, 0.05, false, false, true});
  net().Start("app", "key", nullptr);
  // Asked for right after Start with no wait between, so this load has to be held until the start
  // is answered instead of failing as "v" did.
  net().LoadRewardedVideo("w", {});
  net().WaitIdle();
  EXPECT_EQ(rec->events(), (std::vector<std::string>{"loadFailed v not started", "loaded w"}));
}

TEST_F(ThreadedAdNetwork, ALoadInProgressIsAnsweredOnce) {
  StartAndWait();
  // The delay keeps the first load open while the second comes in; the two requests share one
  // answer.
  net().Configure({1.0, 0.05, false, false, true});
  net().LoadRewardedVideo("v", {});
  net().LoadRewardedVideo("v", {});
  net().WaitIdle();
  EXPECT_EQ(rec->events(), (std::vector<std::string>{"loaded v"}));
}

TEST_F(ThreadedAdNetwork, InterstitialsShowAndClose) {
  StartAndWait();
  // Nothing is loaded yet, so this show fails. The load follows without a wait, and the expected
  // list has both answers in the order of the calls.
  net().ShowInterstitial("i");
  net().LoadInterstitial("i", {});
  net().WaitIdle();
  EXPECT_TRUE(net().IsInterstitialReady("i"));
  EXPECT_FALSE(net().IsRewardedVideoReady("i")) << "formats are kept apart";
  net().ShowInterstitial("i");
  net().WaitIdle();
  EXPECT_EQ(rec->events(),
            (std::vector<std::string>{"i.showFailed i", "i.loaded i", "i.shown i", "i.closed i"}));
}

TEST_F(ThreadedAdNetwork, EmittedEventsArriveLikeTheNetworksOwn) {
  // Works without a Start: the event goes straight to the listeners, still on the network's own
  // thread.
  net().Emit({AdFormat::Video, AdEventKind::Closed, "v", true});
  net().Emit({AdFormat::Video, AdEventKind::Clicked, "v"});
  net().WaitIdle();
  EXPECT_EQ(rec->events(), (std::vector<std::string>{"closed v 1", "clicked v"}));
  EXPECT_TRUE(rec->AllOffMainThread(std::this_thread::get_id()));
}

TEST_F(ThreadedAdNetwork, RecordsWhatTheGameAskedButNeverTheKey) {
  net().SetChannel("releaseAndoird");
  net().Start("app-id", "secret-key", nullptr);
  net().LoadRewardedVideo("v", {{"age", "22"}});
  net().WaitIdle();
  auto calls = net().calls();
  // The channel, the start and the load are recorded. Configure and the listener setters called in
  // SetUp are not, or there would be more than three.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].data.at("channel"), "releaseAndoird");
  EXPECT_EQ(calls[1].what, "start");
  // The start is recorded with no data, so neither the id nor the key can be read back from the
  // calls.
  EXPECT_TRUE(calls[1].data.empty());
  EXPECT_EQ(calls[2].what, "loadVideo");
  EXPECT_EQ(calls[2].data.at("age"), "22");
}

TEST(AdNetworkSettings, TheEnvironmentScriptsTheNetwork) {
  TempDataDir data;
  // The file and the variables must be in place before the Runtime below is built. Both give a
  // fill rate, 0.25 and 0.5, to show which one wins.
  std::ofstream(data.dir / "settings.json") << R"({"adFillRate": 0.25, "adRewarded": false})";
  ScopedEnv fill("VELMORA_AD_FILL_RATE", "0.5");
  ScopedEnv delay("VELMORA_AD_LOAD_DELAY", "2");
  // Both "true" here and "1" below are read as true.
  ScopedEnv start("VELMORA_AD_START_FAILS", "true");
  ScopedEnv play("VELMORA_AD_PLAY_FAILS", "1");
  engine::Runtime rt;
  auto c = rt.Get<SimulatedAdNetwork>().config();
  EXPECT_EQ(c.fillRate, 0.5) << "the environment wins over the file";
  EXPECT_EQ(c.loadDelay, 2.0);
  EXPECT_TRUE(c.startFails);
  EXPECT_TRUE(c.playFails);
  EXPECT_FALSE(c.rewarded) << "from the file";
}

TEST(AdNetworkSettings, ValuesOutOfRangeAreBroughtIn) {
  TempDataDir data;
  std::ofstream(data.dir / "settings.json") << R"({"adFillRate": 7, "adLoadDelay": -3})";
  engine::Runtime rt;
  auto c = rt.Get<SimulatedAdNetwork>().config();
  // 7 is brought down to the top of the range, 1, and the delay of -3 up to 0.
  EXPECT_EQ(c.fillRate, 1.0);
  EXPECT_EQ(c.loadDelay, 0.0);
}
