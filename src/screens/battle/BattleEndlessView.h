#pragma once
// The endless run's display: the distance flown, the title, the loot so far, the boss warning, the
// power-up badges and the pause button. The mediator stays registered once made, so every handler
// but the badges' tests that the running battle is the endless run. The first-entry panel is
// hidden at every start and nothing shows it, so it has no handler of its own.
#include <string>

#include "core/ui/ScreenView.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/battle/BattleView.h"

class ButtonWarp;
class UIImageWithText;

class BattleEndlessViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "BattleEndlessViewComponent"; }
  VELMORA_BINDABLE(BattleEndlessViewComponent)
  VELMORA_BIND(engine::Object*, objGaming);
  VELMORA_BIND(engine::Object*, objMainFirstEnter);
  VELMORA_BIND(BattleViewItem*, itemDoubleAtk);
  VELMORA_BIND(BattleViewItem*, itemDoubleGold);
  VELMORA_BIND(BattleViewItem*, itemMagnet);
  VELMORA_BIND(BattleViewItem*, itemRush);
  VELMORA_BIND(BattleViewItem*, itemShield);
  VELMORA_BIND(engine::Button*, btnPause);
  VELMORA_BIND(engine::Label*, txtDistance);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Object*, bossTipsGameObject);
  VELMORA_BIND(engine::CanvasGroup*, bossIconCanvasGroup);
  VELMORA_BIND(engine::Image*, imgBossBg);
  VELMORA_BIND(UIImageWithText*, imgGold);
  VELMORA_BIND(UIImageWithText*, imgDiamond);
  VELMORA_BIND(UIImageWithText*, imgPlaneGift);
  VELMORA_BIND(engine::Label*, txtdoubleatk);
  VELMORA_BIND(engine::Label*, txtdoublegold);
  VELMORA_BIND(engine::Label*, txtmagnet);
  VELMORA_BIND(engine::Label*, txtrush);
  VELMORA_BIND(engine::Label*, txtshield);
  VELMORA_BIND(engine::Object*, objBgCn);
  VELMORA_BIND(engine::Object*, objBgEn);
  VELMORA_BIND(engine::Label*, txtFirstEnter);
  VELMORA_BIND(ButtonWarp*, btnFirstEnter);
  VELMORA_BIND(engine::Image*, img_bossTips);
};

namespace endlessview {
// The distance as shown: rounded to the nearest whole number, halves to the even neighbour.
std::string DistanceText(float distance);
}  // namespace endlessview

class BattleEndlessView;

class BattleEndlessViewMediator : public ScreenMediator<BattleEndlessView> {
 public:
  static constexpr const char* NAME = "BattleEndlessViewMediator";
  explicit BattleEndlessViewMediator(BattleEndlessView* view);

  const std::vector<int>& visibleItems() const { return _badges.visible(); }

 protected:
  void AddCases(NameDispatch<>::Table& cases) override;

 private:
  BattleEndlessViewComponent& c();
  void Init();
  void SetDistance(float distance);
  void SetBossTipsOpen(bool open);

  BadgeColumn _badges{battleview::kBadgeStep};
  engine::Tween _bossFlash;
};

class BattleEndlessView : public ScreenView<BattleEndlessViewComponent> {
 public:
  BattleEndlessView() : ScreenView({"UI/BattleView/ui_battleendless", 90, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
  void BeforeMediator() override;
};
