#pragma once
// A run as start-up leaves it for the screens: the UI fixture's screen, "MainCamera" and "MainCanvas",
// the UI and sprite component types, a fresh facade, screen manager and analytics record, and the
// UI layers 20 and 100 and sprite layer 70 with the click blocker on it. The screens come from the
// real assets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fstream>
#include <nlohmann/json.hpp>
#include "core/base/ApplicationFacade.h"
#include "core/ext/GameExtensions.h"
#include "core/ui/UIView.h"
#include "core/ui/UIViewManager.h"

#include "data/GameGlobalData.h"
#include "engine/Runtime.h"
#include "engine/mvc/Mediator.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/settings/DataDir.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiTypes.h"
#include "services/analytics/AnalyzeManager.h"
#include "services/analytics/AnalyzeSdk.h"
#include "support/TempDir.h"

namespace screentest {

// The widget holder of the sample screen.
class SampleViewHolder : public engine::Behaviour {
 public:
  engine::Button* btnClose = nullptr;
  engine::Label* txtTitle = nullptr;
};

inline void RegisterSampleTypes() {
  engine::res::ComponentRegistry::Instance()
      .Register<SampleViewHolder>("SampleViewHolder")
      .Bind("btnClose", &SampleViewHolder::btnClose)
      .Bind("txtTitle", &SampleViewHolder::txtTitle);
}

// Everything the screens and their mediators did, in order.
using Journal = std::vector<std::string>;

class SampleMediator : public engine::mvc::Mediator {
 public:
  SampleMediator(std::string name, Journal& journal) : Mediator(std::move(name)), journal_(journal) {}
  std::vector<std::string> ListNotificationInterests() const override { return {"SAMPLE_VIEW_INIT"}; }
  void HandleNotification(const engine::mvc::Notification& n) override {
    journal_.push_back("notified " + n.name());
  }

 private:
  Journal& journal_;
};

// A screen as every screen of the game is written: its template on a layer, its holder fetched and
// its mediator registered at init and removed at removal.
class SampleViewBase : public UIView {
 public:
  SampleViewBase(Journal& journal, std::string path, int layer, bool animated)
      : journal_(journal), path_(std::move(path)), layer_(layer), animated_(animated) {}

  void OnRegister() override { journal_.push_back("register"); }
  void OnLoad(Callback callback) override {
    journal_.push_back("load");
    UIView::OnLoad(callback);
    CreateView(path_, &UIViewManager::Instance().GetLayerTran(layer_));
  }
  void OnInit() override {
    journal_.push_back("init");
    UIView::OnInit();
    IsNeedShowAnim = animated_;
    holder = Root() ? Root()->GetComponent<SampleViewHolder>() : nullptr;
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<SampleMediator>(kMediator, journal_));
    if (holder)
      GameExtensions::AddListenerWithSound(
          holder->btnClose,
          [this] {
            journal_.push_back("close clicked");
            OnHide(nullptr);
          },
          "Sound/button");
  }
  void OnRemove() override {
    journal_.push_back("remove");
    ApplicationFacade::Instance().RemoveMediator(kMediator);
  }

  static constexpr const char* kMediator = "SampleMediator";
  SampleViewHolder* holder = nullptr;

 private:
  Journal& journal_;
  std::string path_;
  int layer_;
  bool animated_;
};

// Distinct types, so each registers under a name of its own.
class SampleView : public SampleViewBase {
 public:
  explicit SampleView(Journal& j, bool animated = false)
      : SampleViewBase(j, "Test/ui_sampleview", 100, animated) {}
};
class AnimatedSampleView : public SampleViewBase {
 public:
  explicit AnimatedSampleView(Journal& j) : SampleViewBase(j, "Test/ui_sampleview", 100, true) {}
};
class MissingView : public SampleViewBase {
 public:
  explicit MissingView(Journal& j) : SampleViewBase(j, "Test/ui_nosuchview", 100, false) {}
};
class BrokenView : public SampleViewBase {
 public:
  explicit BrokenView(Journal& j) : SampleViewBase(j, "Test/ui_brokenview", 100, false) {}
};

class ScreenFixture : public uitest::UiFixture {
 protected:
  ScreenFixture() {
    engine::RegisterUiTypes();
    engine::RegisterSpriteTypes();
    RegisterSampleTypes();
    ApplicationFacade::ResetForTests();
    UIViewManager::ResetForTests();
    // Screen opens and closes are analytics events; the sink writes them to the data directory.
    engine::SetDataDir(dataDir.path());
    AnalyzeManager::ResetForTests();
    AnalyzeSdk::ResetForTests();
    AnalyzeSdk::Instance().StartUp(false, "test-key", "test");
    GameGlobalData::IsMatchTopScreen = false;
    GameGlobalData::IsGameTest = false;

    canvas = root;

    UIViewManager& m = manager();
    for (int layer : {20, 100}) m.SpawnLayer(layer, layer, UIViewManager::Type::UI);
    m.SpawnLayer(70, 70, UIViewManager::Type::Sprite);
    m.SetSpriteMark(70);
  }
  ~ScreenFixture() override {
    UIViewManager::ResetForTests();
    ApplicationFacade::ResetForTests();
    GameGlobalData::IsMatchTopScreen = false;
    GameGlobalData::IsGameTest = false;
    AnalyzeSdk::ResetForTests();
    AnalyzeManager::ResetForTests();
    engine::SetDataDir({});
  }

  // The screen reports sent to analytics so far, in order ("open ui_sampleview").
  std::vector<std::string> SentReports() const {
    std::vector<std::string> out;
    std::ifstream in(dataDir.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      if (!j.contains("event") || !j.contains("params")) continue;
      std::string event = j["event"];
      if (event == "UIViewOpen" || event == "UIViewClose")
        out.push_back((event == "UIViewOpen" ? "open " : "close ") +
                      j["params"].value("path", std::string()));
    }
    return out;
  }

  static UIViewManager& manager() { return UIViewManager::Instance(); }

  TempDir dataDir;
  engine::Object* canvas = nullptr;  // "MainCanvas"
  Journal journal;
};

}  // namespace screentest
