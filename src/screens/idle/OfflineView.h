#pragma once
// The offline earnings popup: shows the time away and the gold the parked planes earned meanwhile
// (the offline manager's count, made just before "OFFLINE_VIEW_INIT" with the seconds away) and pays
// it once with the collect button, or three times after a rewarded video. It is left only by a
// collect: a video that ends without its reward keeps it open with both buttons, so the absence's
// gold is never lost to a failed video.
#include <string>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class OfflineViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "OfflineViewComponent"; }
  VELMORA_BINDABLE(OfflineViewComponent)
  VELMORA_BIND(engine::Button*, btnClose);  // not wired: a collect is the way out
  VELMORA_BIND(engine::Button*, btnGet);
  VELMORA_BIND(engine::Button*, btnGetAds);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtEarning);
  VELMORA_BIND(engine::Label*, txtOffline);
  VELMORA_BIND(engine::Label*, txtAds);
  VELMORA_BIND(engine::Label*, txtAdsAni);
  VELMORA_BIND(engine::Label*, txtGet);
  VELMORA_BIND(engine::Label*, txtTips);
};

class OfflineView;

class OfflineViewMediator : public ScreenMediator<OfflineView> {
 public:
  static constexpr const char* NAME = "OfflineViewMediator";
  static constexpr const char* kTag = "offline";

  explicit OfflineViewMediator(OfflineView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _popup.isInit(); }
  // The sentence about `seconds` away: whole hours (days not split off) and the minutes left.
  static std::string OfflineTimeText(int seconds);

  void ClickGet();
  void ClickGetAds();
  // The video's answer.
  void AdContinueCallback(bool isReward);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  OfflineViewComponent& c();
  void Open(int seconds);
  void ClickClose();

  idle::PopupState _popup;
  idle::VideoButton _video;
};

class OfflineView : public ScreenView<OfflineViewComponent> {
 public:
  OfflineView() : ScreenView({"ui_offlineview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
