#pragma once
// The real game, as the executable starts it, on a fresh store in a temporary folder and in one
// system language; a test steps it (headless or through the window) up to its main screen.
#include <gtest/gtest.h>

#include <string>

#include "app/GameHost.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/settings/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace rendertest {

inline constexpr const char* kMainView = "MainCanvas/LayerUI_50/ui_mainview(Clone)";
inline constexpr const char* kTopBanner = "MainCanvas/LayerUI_50/ui_topbannerview(Clone)";

class RealGame {
 public:
  // A noon on the game's clock: the main screen shows its day backdrop.
  static constexpr double kStart = 1800014400;

  RealGame(const std::string& language, bool clockFollowsFrames)
      : language_("LANGUAGE", language), host(Config(clockFollowsFrames)) {
    engine::SetDataDir(dir.path());
  }
  ~RealGame() {
    if (host.running()) host.Quit();
    engine::SetDataDir({});
  }

  // An active object at that path, or none.
  engine::Object* Find(const std::string& path) {
    engine::Object* o = host.runtime().scene().Find(path);
    return o && o->activeInHierarchy() ? o : nullptr;
  }
  engine::Object& Get(const std::string& path) {
    engine::Object* o = Find(path);
    if (!o) throw std::runtime_error("no active object at " + path);
    return *o;
  }
  // A store whose new-player guide is over, for a look at the main screen itself (the guide darkens
  // all but its step's target). Before the start.
  void GuideDone() {
    engine::PreferenceStore(dir.path() / engine::PreferenceStore::kFileName)
        .SetInt("PlayerNewGuideIndex", -1);
  }
  // Whether the main screen is up over a board with its first plane.
  bool OnMainScreen() {
    return Find(std::string(kMainView) + "/btn_buy") &&
           Find(std::string(kTopBanner) + "/bar/gold/txt_gold") && Find("LayerUI_70/place_0/plane_1");
  }
  // Starts the game unless it runs, and runs `frame` until the main screen is up (false when it
  // does not come within 1200 frames), then a few more so that what start-up began has settled.
  template <class Frame>
  bool UpToMainScreen(Frame frame) {
    if (!host.running()) host.Start();
    for (int i = 0; i < 1200 && !OnMainScreen(); ++i) frame();
    for (int i = 0; i < 10; ++i) frame();
    return OnMainScreen();
  }

 private:
  static app::HostConfig Config(bool clockFollowsFrames) {
    app::HostConfig cfg;
    cfg.startTime = kStart;
    cfg.clockFollowsFrames = clockFollowsFrames;
    cfg.utcOffset = 0;  // noon whatever the machine's zone
    return cfg;
  }

  ScopedEnv language_;
  TempDir dir;

 public:
  app::GameHost host;
};

}  // namespace rendertest
