#pragma once
// The luck wheel popup: six sectors, a spin by video or the one free spin, the stored spins and the
// count-down to the next. LuckDrawProxy settles a spin when it draws it (the spin spent, the prize
// paid); the disc then turns six times in 3 s and the reward panel shows the prize 0.2 s later.
// While a video or a turn is under way the popup cannot be closed nor spun again.
#include <memory>
#include <string>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/time/TimerService.h"
#include "screens/idle/IdleScreen.h"
#include "screens/idle/Popup.h"

struct LuckDrawStruct;
class LuckDrawProxy;

namespace engine {
class Button;
class Image;
class Label;
class Object;
class Transform;
}  // namespace engine

class LuckDrawViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "LuckDrawViewComponent"; }
  VELMORA_BINDABLE(LuckDrawViewComponent)
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(engine::Button*, btnRewardClose);
  VELMORA_BIND(engine::Button*, btnAds);
  VELMORA_BIND(engine::Button*, btnAdsFree);
  VELMORA_BIND(engine::Object*, tranTable);
  VELMORA_BIND(engine::Label*, txtTime);
  VELMORA_BIND(engine::Label*, txtReward);
  VELMORA_BIND(engine::Label*, txtFree);
  VELMORA_BIND(engine::Object*, objLuckDraw);
  VELMORA_BIND(engine::Object*, objReward);
  VELMORA_BIND(engine::Image*, imgReward);
  VELMORA_BIND(std::vector<engine::Label*>, txtRewards);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtFreeTip);
  VELMORA_BIND(engine::Label*, txtStart);
  VELMORA_BIND(engine::Label*, txtBtnFree);
  VELMORA_BIND(engine::Label*, txtADRewardAnim);
  VELMORA_BIND(engine::Label*, txtClose);
  VELMORA_BIND(engine::Label*, title_Tips);
};

class LuckDrawView;

class LuckDrawViewMediator : public ScreenMediator<LuckDrawView> {
 public:
  static constexpr const char* NAME = "LuckDrawViewMediator";
  static constexpr const char* kTag = "luckDraw";
  static constexpr float kTurnSeconds = 3.0f;
  static constexpr float kPanelDelay = 0.2f;
  static constexpr float kTurnDegrees = 2160;

  explicit LuckDrawViewMediator(LuckDrawView* view) : ScreenMediator(NAME, view) {}
  ~LuckDrawViewMediator() override;
  void OnRegister() override;
  bool isAds() const { return _isAds; }
  bool isInit() const { return _popup.isInit(); }

  // The text of a row, by its prize kind.
  static std::string GetRewardTxt(const LuckDrawStruct& row);

  void ClickAds();
  void ClickFree();
  void AdsCallback(bool isReward);
  void ClickRewardClose();
  void ClickClose();

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  LuckDrawViewComponent& c();
  LuckDrawProxy* proxy() const;
  void Init();
  void SetRefreshView();
  void SetTime(double seconds);
  void CheckIsFree();
  void OnTurning(int index);
  void SetRewardView(int index);
  void StopTimer();

  idle::PopupState _popup;
  idle::VideoButton _video;
  bool _isAds = false;
  std::string _goldText;
  engine::TimerHandle _turn;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class LuckDrawView : public ScreenView<LuckDrawViewComponent> {
 public:
  LuckDrawView() : ScreenView({"UI/ui_luckdrawview", 100, true, screen::DepthMove::Local1500}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
