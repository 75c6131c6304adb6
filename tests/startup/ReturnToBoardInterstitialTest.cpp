// The interstitial on the way back to the board ("GAME_MAIN"), in the real game: the battle
// interstitial is tried first, unless the battle was passed; only when none was shown that way, and
// only after a gold or endless battle, is the gold-and-endless gate tried. Adverts run in test mode
// (every interstitial loaded), so what decides is the gates alone.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/GameUtils.h"
#include "data/GameGlobalData.h"
#include "engine/settings/DataDir.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAdSManager.h"
#include "support/TempDir.h"

namespace {

using G = GameGlobalData;

struct Case {
  const char* name;
  LevelType battle;
  bool passed;
  int levelNumber;                 // the shown level (venomLevelID + 1)
  int shownBefore;                 // interstitials shown earlier in this run
  double sinceLast;                // seconds since the last interstitial or rewarded video
  std::vector<std::string> paths;  // the interstitials shown, by their analytics path
};

class ReturnToBoard : public ::testing::TestWithParam<Case> {
 protected:
  ReturnToBoard() : host(Config()) { engine::SetDataDir(dir.path()); }
  ~ReturnToBoard() override {
    if (host.running()) host.Quit();
    engine::SetDataDir({});
  }
  static app::HostConfig Config() {
    app::HostConfig cfg;
    cfg.startTime = 1800000000;
    return cfg;
  }
  // The paths of the interstitials reported to analytics, in order.
  std::vector<std::string> ShownPaths() const {
    std::vector<std::string> out;
    std::ifstream in(dir.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("bridge", "") == "ShowInterstitial") out.push_back(j["params"]["path"]);
    }
    return out;
  }

  TempDir dir;
  app::GameHost host;
};

TEST_P(ReturnToBoard, TriesTheBattleInterstitialFirstAndTheGoldOrEndlessOneOnlyInstead) {
  const Case& c = GetParam();
  host.Start();
  host.Frames(300);
  ASSERT_EQ(G::GameState, GameState::Main);
  ASSERT_TRUE(AdManager::Instance().isTest) << "no advert account: adverts in test mode";
  auto& facade = ApplicationFacade::Instance();
  facade.SendNotification("GAME_START", c.battle);
  host.Frames(30);
  ASSERT_TRUE(ShownPaths().empty());

  G::isPass = c.passed;
  G::venomLevelID = c.levelNumber - 1;
  auto& inter = InterstitialAdSManager::Instance();
  inter.intTimes = c.shownBefore;
  inter.timestamp = GameUtils::GetCurrentTime() - c.sinceLast;
  facade.SendNotification("GAME_MAIN");
  EXPECT_EQ(ShownPaths(), c.paths);
  EXPECT_EQ(inter.intTimes, c.shownBefore + static_cast<int>(c.paths.size()));
  EXPECT_EQ(G::GameState, GameState::Main);
}

using P = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Battles, ReturnToBoard,
    ::testing::Values(Case{"LevelLost", LevelType::Level, false, 6, 0, 60, P{"battle"}},
                      Case{"VirusLost", LevelType::Virus, false, 6, 0, 60, P{"battle"}},
                      Case{"LevelPassed", LevelType::Level, true, 6, 0, 600, P{}},
                      // One interstitial at most: the battle one shown, the gold one is not tried.
                      Case{"GoldLostBothGatesOpen", LevelType::Gold, false, 6, 0, 60, P{"battle"}},
                      Case{"GoldPassed", LevelType::Gold, true, 6, 0, 60, P{"goldBattle"}},
                      Case{"EndlessPassed", LevelType::Endless, true, 6, 0, 60, P{"endlessBattle"}},
                      // The battle gate is shut (too low a level, or too soon after the second interstitial):
                      // the gold-and-endless gate, with its own spacing, still shows one.
                      Case{"EndlessLostAtALowLevel", LevelType::Endless, false, 5, 0, 60, P{"endlessBattle"}},
                      Case{"GoldLostSeventySecondsAfterTheFirst", LevelType::Gold, false, 6, 1, 70,
                           P{"goldBattle"}},
                      Case{"GoldLostTooSoon", LevelType::Gold, false, 6, 0, 59, P{}},
                      Case{"GoldLostAfterFour", LevelType::Gold, false, 6, 4, 6000, P{}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
