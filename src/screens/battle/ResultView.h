#pragma once
// The result screen that closes every battle: a title, the loot the battle collected (gold, and
// after a passed battle diamonds and plane gifts), an offer to multiply it by a rewarded video (x3
// or x6, or x3 by a share), the plain claim, and the way back: to the battle-ready screen after a
// virus battle, to the board after the others. Every way out is a claim that pays at least the
// plain amount, credited in whole when it is sent (the flying icons only show it).
// After a passed virus level it also shows the weapon the level unlocked or the next one to come,
// and after an endless run the distance and the best distance.
#include <map>
#include <string>
#include <vector>

#include "core/ui/ScreenView.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class ResultViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ResultViewComponent"; }
  VELMORA_BINDABLE(ResultViewComponent)
  VELMORA_BIND(engine::Image*, img_reward);
  VELMORA_BIND(engine::Button*, btnReward);
  VELMORA_BIND(engine::Button*, btnReward3);
  VELMORA_BIND(engine::Button*, btnReward6);
  VELMORA_BIND(engine::Button*, btnShare3);
  VELMORA_BIND(engine::Label*, txtShare);
  VELMORA_BIND(engine::Label*, txt_title);
  VELMORA_BIND(engine::Label*, txt_VenomTitle);
  VELMORA_BIND(engine::Object*, gold);
  VELMORA_BIND(engine::Object*, diamond);
  VELMORA_BIND(engine::Object*, box);
  VELMORA_BIND(engine::Label*, goldText);
  VELMORA_BIND(engine::Label*, diamondText);
  VELMORA_BIND(engine::Label*, boxText);
  VELMORA_BIND(engine::Label*, AdText);
  VELMORA_BIND(engine::Label*, txtAdsAni);
  VELMORA_BIND(engine::Label*, txtGet);
  VELMORA_BIND(engine::Label*, AdText6);
  VELMORA_BIND(engine::Label*, txtAdsAni6);
  VELMORA_BIND(engine::Image*, img_weaponimg);
  VELMORA_BIND(engine::Object*, obj_weapon);
  VELMORA_BIND(engine::Label*, txt_unlockweapon);
  VELMORA_BIND(engine::Label*, txt_lockweapon);
  VELMORA_BIND(engine::Object*, objDistance);
  VELMORA_BIND(engine::Object*, objDistanceEff);
  VELMORA_BIND(engine::Label*, txtBestDistance);
  VELMORA_BIND(engine::Label*, txtBestTip);
  VELMORA_BIND(engine::Label*, txtNewDistance);
  VELMORA_BIND(engine::Object*, obj_systemTips);
  VELMORA_BIND(engine::Label*, txtSystemTips);
};

namespace result {

// Where the reward row starts and how far apart its entries stand, by the number of entries.
struct RowLayout {
  float firstX;
  float step;
};
RowLayout Layout(int entries);

// What the multiplier offer shows for a draw r of 0..99: above 40 the times-3 video, or the share
// in its place when that video is not ready and the offer has come round often enough; else the
// times-6 video.
enum class Offer { Video3, Share3, Video6 };
Offer ChooseOffer(int r, bool video3Ready, int battleCount);
// The offer's counter: 1, 2, 3, 4, 5, 0, 1, ...
int NextBattleCount(int count);

}  // namespace result

class ResultView;

class ResultViewMediator : public ScreenMediator<ResultView> {
 public:
  static constexpr const char* NAME = "ResultViewMediator";
  static constexpr const char* kTag3 = "result3";
  static constexpr const char* kTag6 = "result6";

  explicit ResultViewMediator(ResultView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _isInit; }
  bool isPass() const { return isPass_; }
  int battleCount() const { return BattleCount; }
  int rewardTimes() const { return _rewardTimes; }
  // The reward list in display order ("gold", "diamond", "box").
  const std::vector<std::pair<std::string, double>>& rewards() const { return dic; }

  void ClickReward();
  void ClickReward3();
  void ClickReward6();
  void ClickShareReward3();
  // The video's answer.
  void AdCallback(bool rewarded);
  // The share's success.
  void ShareRewardCallback();

 protected:
  void AddCases(NameDispatch<>::Table& cases) override;

 private:
  ResultViewComponent& c();
  void Open(const engine::mvc::Notification& n);
  void Reset();
  void LevelTitle();
  void WeaponPanel();
  void RewardList();
  void LayoutRewards();
  void MultiplierOffer();
  void DelayPlainButton();
  void ShowDistance();
  void ShowBestDistance();
  // Reports a multiplied claim as the kind does and gives the multiple it pays.
  int ReportMultiplied(int times);
  void GetReward(int times);
  void Exit();

  bool isPass_ = false;
  bool _isInit = false;
  int _rewardTimes = 3;
  std::vector<std::pair<std::string, double>> dic;
  int BattleCount = 0;
  engine::Tween _dots3, _dots6, _fadeImage, _fadeText;
};

class ResultView : public ScreenView<ResultViewComponent> {
 public:
  ResultView() : ScreenView({"ui_resultview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
