#pragma once
// The main screen. (Seam: no layout yet; its mediator starts the daily login work the first time
// the screen opens.)
#include "engine/mvc/Mediator.h"
#include "screens/SeamView.h"

class MainView : public SeamView {
 public:
  MainView() : SeamView("ui_mainview") {}
  void OnInit() override;
  void OnRemove() override;
};

class MainViewMediator : public engine::mvc::ViewMediator<MainView> {
 public:
  explicit MainViewMediator(MainView* view) : ViewMediator("MainViewMediator", view) {}
  std::vector<std::string> ListNotificationInterests() const override { return {"MAIN_VIEW_INIT"}; }
  void HandleNotification(const engine::mvc::Notification& n) override;

 private:
  bool _isLogin = false;
};
