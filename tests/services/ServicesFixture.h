#pragma once
// A fresh engine and fresh managers for each test, with the data directory in a temporary folder
// and a wall clock the test moves. The runtime goes first at the end, so the advert network's and
// the HTTP client's threads are stopped before the managers they call into are reset.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/device/DesktopBridge.h"
#include "engine/device/SimulatedAdNetwork.h"
#include "engine/mvc/Mediator.h"
#include "engine/settings/DataDir.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/analytics/AnalyzeSdk.h"
#include "services/native/CallbackHandler.h"
#include "services/native/SdkUtils.h"
#include "support/ServiceState.h"
#include "support/TempDir.h"

// Writes down the notifications the services send.
class NoticeRecorder : public engine::mvc::Mediator {
 public:
  NoticeRecorder() : Mediator("NoticeRecorder") {}
  std::vector<std::string> ListNotificationInterests() const override {
    return {"AD_VIDEO_ONLOAD_NOTICE", "Video_Close"};
  }
  void HandleNotification(const engine::mvc::Notification& n) override { notices.push_back(n); }
  std::vector<engine::mvc::Notification> notices;
  // The body of the last notification of that name, when it is a T.
  template <class T>
  const T* Last(const std::string& name) const {
    for (auto it = notices.rbegin(); it != notices.rend(); ++it)
      if (it->name() == name) return it->As<T>();
    return nullptr;
  }
  int Count(const std::string& name) const {
    int c = 0;
    for (auto& n : notices) c += n.name() == name;
    return c;
  }
};

class ServicesFixture : public ::testing::Test {
 protected:
  static constexpr double kStart = 1'700'000'000;

  void SetUp() override {
    engine::SetDataDir(dir.path());
    ResetManagers();
    rt = std::make_unique<engine::Runtime>();
    rt->SetClock(std::make_unique<engine::ManualClock>(kStart));
    auto rec = std::make_unique<NoticeRecorder>();
    notices = rec.get();
    ApplicationFacade::Instance().RegisterMediator(std::move(rec));
  }
  void TearDown() override {
    rt.reset();
    ResetManagers();
    engine::SetDataDir({});
  }
  static void ResetManagers() {
    support::ResetServiceManagers();
    GameGlobalData::gold = 0;
    GameGlobalData::diamond = 0;
    GameGlobalData::venomLevelID = 0;
    GameGlobalData::unlockID = 0;
    GameGlobalData::serverTime = 0;
    GameGlobalData::_tempTimeMainStart = GameGlobalData::_tempTimeGameStart = 0;
    GameGlobalData::_tempTimeMain = GameGlobalData::_tempTimeGame = 0;
  }

  engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(rt->clock()); }
  engine::device::SimulatedAdNetwork& network() { return rt->Get<engine::device::SimulatedAdNetwork>(); }
  engine::device::DesktopBridge& bridge() { return rt->Get<engine::device::DesktopBridge>(); }

  // The analytics file, one JSON object a line.
  std::vector<nlohmann::ordered_json> AnalyticsLines() const {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(dir.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
  }
  // The names of the events of one channel ("event" for the SDK, "bridge" for the native side).
  std::vector<std::string> Events(const std::string& channel) const {
    std::vector<std::string> out;
    for (auto& j : AnalyticsLines())
      if (j.contains(channel)) out.push_back(j[channel]);
    return out;
  }

  TempDir dir;
  std::unique_ptr<engine::Runtime> rt;
  NoticeRecorder* notices = nullptr;
};
