#pragma once
// The main screen, over the merge board: the buy button with the price of the next plane, the sale
// zone, the earning rate and buff countdown, the battle plane as a turning model, the strip of virus
// levels, the four battle entries with their free counts, the weapon and auto-merge buttons, the
// notice dots and the drawer of secondary buttons. Opened once at start-up with "MAIN_VIEW_INIT".
//
// Displays are refreshed only on the notifications the mediator lists, never every frame.
#include <string>

#include "data/GameEnums.h"
#include "economy/NoticeManager.h"
#include "engine/scene/Handle.h"
#include "engine/time/TimerService.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/MainViewComponent.h"

namespace engine {
struct PointerEventData;
}

class MainView : public ScreenView<MainViewComponent> {
 public:
  MainView() : ScreenView({"ui_mainview", 50, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};

class MainViewMediator : public ScreenMediator<MainView> {
 public:
  static constexpr const char* NAME = "MainViewMediator";
  static constexpr const char* kPlaneAtlas = "Sprite/sprites_plane";
  static constexpr const char* kSceneAtlas = "Sprite/sprite_scene";
  static constexpr const char* kWeaponAtlas = "Sprite/sprite_weapon";
  static constexpr const char* kModelPath = "Aircrafts/Aircraft_";
  static constexpr int kGoldLevelOpen = 21;  // shown level of the gold entry
  static constexpr int kFreeEntries = 2;     // free gold and endless entries
  static constexpr float kDrawerSeconds = 0.3f;
  static constexpr float kVideoStartDelay = 0.1f;
  static constexpr float kOfferDelay = 1.0f;

  explicit MainViewMediator(MainView* view) : ScreenMediator(NAME, view) {}
  ~MainViewMediator() override;
  void OnRegister() override;

  // The player's actions.
  // Whether a plane (or the plane-up offer) was paid for.
  bool ClickBuy();
  void StartLevel(const engine::PointerEventData* press);
  void StartGoldLevel(const engine::PointerEventData* press);
  void ClickEndless();
  void StartVirus();
  void ClickWeapon();
  // Opens the speed-up popup.
  void ClickSpeedAdd();
  void ClickStorage();

  engine::Object* planeModel() const { return _objPlane.get(); }
  const std::string& earningTimeText() const { return str; }

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  MainViewComponent& c() const { return *view()->component; }

  void InitSequence();
  void SetBuyVisible(bool buy);
  void SetBuyBtn(int id);
  void SetBuyPriceColour(int id);
  void SetEarning();
  void SetSpeed();
  void SetEarningCountDown(double t);
  void SetGoldFx(bool show);
  void SetLevel();
  void SetBackdrop();
  void SetGoldLevelState();
  void SetGoldLevelTime(double seconds);
  void SetEndlessState();
  void SetWeaponBtn();
  void SetAutoMergeBtns(int remaining);
  void SetAutoMergeHolder();
  void SetLuckDrawBtn();
  void ShowNotice(NoticeManager::NoticeType type, bool show);
  void SetPlaneModel(int planeId);
  void CheckFreeLuckDraw();
  void CheckPendingRewardTip();
  void CheckFreeAutoMerge();
  void GuideAtInit();
  // A battle entry paid with the common video: the no-video toast, or `enter` shortly after a
  // watched video.
  void EnterAfterVideo(const std::string& tag, std::function<void()> enter);
  // Runs `action` after `seconds` of game time, unless the screen is gone by then.
  void After(float seconds, std::function<void()> action);

  engine::Handle<engine::Object> _objPlane;
  engine::TimerHandle _rotateTime;
  std::string str;  // the last earning-buff countdown text
};
