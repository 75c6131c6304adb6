/*
 * Builds and clears the shared managers around each idle-screen test and provides the helpers to
 * drive and observe them. The constructor registers the component types, resets the managers and
 * only then spawns the layers, which a later reset would drop. A test registers a view, shows it
 * through the screen manager, sends notifications through the facade and steps frames. A Recorder
 * sits in the same facade as a mediator and keeps copies of the notices it listens for. Views,
 * mediators and recorders belong to the managers, so references to them end with the next reset.
 */
#pragma once
// A run as start-up leaves it for the idle screens: a 1080 x 1920 screen with the main camera and
// canvas, every template type registered, fresh facade, screen manager and advert manager, the UI
// layers of the game and the sprite layer 70 carrying the dimmer. A recorder writes down the
// notifications a test asks to watch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LanguageConfig.h"
#include "core/base/ApplicationFacade.h"
#include "core/base/Singleton.h"
#include "core/res/SpriteResHelper.h"
#include "core/ui/UIViewManager.h"
#include "core/widgets/WidgetTypes.h"
#include "data/GameGlobalData.h"
#include "data/TestData.h"
#include "engine/anim/AnimTypes.h"
#include "engine/mvc/Mediator.h"
#include "engine/sprite/SpriteTypes.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiTypes.h"
#include "screens/idle/IdleScreenTypes.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"

namespace idletest {

// Each recorder has the same mediator name, so pass all the names a test needs in one Watch call.
class Recorder : public engine::mvc::Mediator {
 public:
  explicit Recorder(std::vector<std::string> names) : Mediator("TestRecorder"), names_(std::move(names)) {}
  std::vector<std::string> ListNotificationInterests() const override { return names_; }
  void HandleNotification(const engine::mvc::Notification& n) override { notices.push_back(n); }

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& n : notices) out.push_back(n.name());
    return out;
  }
  int Count(const std::string& name) const {
    int c = 0;
    for (auto& n : notices) c += n.name() == name;
    return c;
  }
  // Searches from the newest notice back and gives null when none has the name. Use the result
  // before more notices arrive, since a growing vector can move its elements.
  template <class T>
  const T* Last(const std::string& name) const {
    for (auto it = notices.rbegin(); it != notices.rend(); ++it)
      if (it->name() == name) return it->As<T>();
    return nullptr;
  }

  std::vector<engine::mvc::Notification> notices;

 private:
  std::vector<std::string> names_;
};

class IdleScreenFixture : public uitest::UiFixture {
 protected:
  IdleScreenFixture() {
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    engine::RegisterSpriteTypes();
    RegisterWidgetTypes();
    RegisterIdleScreenTypes();
    ResetManagers();
    UIViewManager& m = UIViewManager::Instance();
    for (int layer : {20, 50, 60, 80, 90, 100, 110, 130}) m.SpawnLayer(layer, layer, UIViewManager::Type::UI);
    for (int layer : {70, 75, 85, 120}) m.SpawnLayer(layer, layer, UIViewManager::Type::Sprite);
    m.SetSpriteMark(70);
  }
  ~IdleScreenFixture() override { ResetManagers(); }

  static void ResetManagers() {
    SingletonRegistry::ResetAll();
    ApplicationFacade::ResetForTests();
    LanguageConfig::ResetForTests();
    GameGlobalData::ResetForTests();
    TestData::ResetForTests();
  }

  // Watches these notifications from now on.
  Recorder& Watch(std::vector<std::string> names) {
    // The facade takes ownership, so the reference is taken before the move; it stays usable until
    // the facade is reset.
    auto rec = std::make_unique<Recorder>(std::move(names));
    Recorder& r = *rec;
    ApplicationFacade::Instance().RegisterMediator(std::move(rec));
    return r;
  }
  static void Send(const std::string& name, engine::mvc::Body body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  // The added half rounds to the nearest frame at 60 a second: 1.15 s gives 69 frames, even if the
  // product falls just below 69.
  void Seconds(double s) { rt.StepFrames(static_cast<int>(s * 60.0 + 0.5)); }
  bool DimmerOn() const {
    engine::Object* mark = UIViewManager::Instance().spriteMark();
    return mark && mark->activeSelf();
  }
  // Null when the view is not registered or is of another type.
  template <class T>
  static T* Registered() {
    return dynamic_cast<T*>(UIViewManager::Instance().GetView(UIViewManager::KeyOf<T>()));
  }
  template <class T>
  static T& Register() {
    UIViewManager::Instance().RegisterView(std::make_shared<T>());
    return *Registered<T>();
  }
};

}  // namespace idletest
