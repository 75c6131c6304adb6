#pragma once
// The gold level's display. Its Gaming page shows the loot so far, the clock with its needle (told
// the seconds left each second by the gold spawner), a short flash when a time pickup adds time,
// the power-up badges and the pause button; its Main page is the gold level's entry page with its
// name and an enter button that starts the gold battle. The mediator stays registered once made,
// so the loot handlers test the battle kind; badge starts and clock ticks are drawn whatever it is.
#include <string>

#include "core/ui/ScreenView.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "screens/battle/BattleView.h"

class UIImageWithText;

class BattleGoldViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "BattleGoldViewComponent"; }
  VELMORA_BINDABLE(BattleGoldViewComponent)
  VELMORA_BIND(engine::Object*, objMain);
  VELMORA_BIND(engine::Object*, objGaming);
  VELMORA_BIND(engine::Button*, btnEnter);
  VELMORA_BIND(UIImageWithText*, imgGold);
  VELMORA_BIND(UIImageWithText*, imgDiamond);
  VELMORA_BIND(UIImageWithText*, imgPlaneGift);
  VELMORA_BIND(engine::Label*, txtTime);
  VELMORA_BIND(engine::RectTransform*, tranNeedle);
  VELMORA_BIND(BattleViewItem*, itemDoubleAtk);
  VELMORA_BIND(BattleViewItem*, itemDoubleGold);
  VELMORA_BIND(BattleViewItem*, itemMagnet);
  VELMORA_BIND(BattleViewItem*, itemRush);
  VELMORA_BIND(BattleViewItem*, itemShield);
  VELMORA_BIND(engine::Button*, btnPause);
  VELMORA_BIND(engine::CanvasGroup*, canvasGroupAddTime);
  VELMORA_BIND(engine::Label*, txtGameName);
  VELMORA_BIND(engine::Label*, txtMainBtn);
  VELMORA_BIND(engine::Label*, txtdoubleatk);
  VELMORA_BIND(engine::Label*, txtdoublegold);
  VELMORA_BIND(engine::Label*, txtmagnet);
  VELMORA_BIND(engine::Label*, txtrush);
  VELMORA_BIND(engine::Label*, txtshield);
  VELMORA_BIND(engine::Object*, objBgCn);
  VELMORA_BIND(engine::Object*, objBgEn);
};

namespace goldview {
// The needle's angle in degrees for `seconds` left, in whole numbers: 90 at 0, 450 at 60.
int NeedleDegrees(int seconds);
}  // namespace goldview

class BattleGoldView;

class BattleGoldViewMediator : public ScreenMediator<BattleGoldView> {
 public:
  static constexpr const char* NAME = "BattleGoldViewMediator";
  explicit BattleGoldViewMediator(BattleGoldView* view);

  const std::vector<int>& visibleItems() const { return _badges.visible(); }

 protected:
  void AddCases(NameDispatch<>::Table& cases) override;

 private:
  BattleGoldViewComponent& c();
  void SetGaming();
  void SetMain();
  void SetTime(int seconds);
  void SetAddTime(bool play);
  // The extra time's flash: the bar grows to full height, then fades, then is reset.
  engine::Sequence AddTimeFlash(engine::CanvasGroup& group);

  BadgeColumn _badges{battleview::kBadgeStep};
  engine::Sequence _addTime;
};

class BattleGoldView : public ScreenView<BattleGoldViewComponent> {
 public:
  // The body of its init notification: the entry page or the battle page.
  enum class Type { Main = 0, Gaming = 1 };
  BattleGoldView() : ScreenView({"UI/BattleView/ui_battlegoldview", 90, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
  void BeforeMediator() override;
};
