#pragma once
// The virus battle's display: the level strip with its boss icon, the level's progress (rounded
// down), the loot won so far, the icons of the pickups working now (each goes when its pickup's time
// is out), the last-wave or boss warning, the mark shown while the finger is lifted (faded on real
// time, since the game then runs at a tenth of its speed), the boss-skill flash and the pause
// button. It only draws what the battle announces.
#include <functional>
#include <string>
#include <vector>

#include "battle/virus/ResourcePath.h"
#include "core/ui/ScreenView.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/battle/BattleView.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class Object;
class RectTransform;
}  // namespace engine
class UIItemIcon;

class VenomBattleViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "VenomBattleViewComponent"; }
  VELMORA_BINDABLE(VenomBattleViewComponent)
  VELMORA_BIND(engine::Label*, txtGold);
  VELMORA_BIND(engine::Label*, txtDiamond);
  VELMORA_BIND(engine::Object*, GoldIcon);
  VELMORA_BIND(engine::Label*, txtPreLevel);
  VELMORA_BIND(engine::Label*, txtCurLevel);
  VELMORA_BIND(engine::Label*, txtNextLevel);
  VELMORA_BIND(engine::Object*, BossProessIcon);
  VELMORA_BIND(engine::Label*, txtProgress);
  VELMORA_BIND(engine::RectTransform*, imgProgress);
  VELMORA_BIND(engine::Object*, obj_lastObj);
  VELMORA_BIND(engine::Image*, bg_commonImg);
  VELMORA_BIND(engine::Image*, tips_commonImg);
  VELMORA_BIND(engine::Object*, BossTipsGameObject);
  VELMORA_BIND(engine::Image*, tips_bossImg);
  VELMORA_BIND(engine::CanvasGroup*, BossIconCanvasGroup);
  VELMORA_BIND(engine::Image*, imgMark_0);
  VELMORA_BIND(engine::Image*, img_bossSkill);
  VELMORA_BIND(UIItemIcon*, uIItemIconContent);
  VELMORA_BIND(engine::Button*, btnPause);
  // The power-up badges of the normal display; the shield's never shows here.
  VELMORA_BIND(BattleViewItem*, itemDoubleAtk);
  VELMORA_BIND(BattleViewItem*, itemDoubleGold);
  VELMORA_BIND(BattleViewItem*, itemMagnet);
  VELMORA_BIND(BattleViewItem*, itemRush);
  VELMORA_BIND(BattleViewItem*, itemShield);
  VELMORA_BIND(engine::Label*, txtdoubleatk);
  VELMORA_BIND(engine::Label*, txtdoublegold);
  VELMORA_BIND(engine::Label*, txtmagnet);
  VELMORA_BIND(engine::Label*, txtrush);
  VELMORA_BIND(engine::Label*, txtshield);
};

class VenomBattleView;

class VenomBattleViewMediator : public ScreenMediator<VenomBattleView> {
 public:
  static constexpr const char* NAME = "VenomBattleViewMediator";
  static constexpr const char* kIconTemplate = "VenomUI/ui_battleview_itemicon";
  // The most icons shown at once: one for each pickup kind (a kind caught again restarts its own)
  // and one for the boss's skill.
  static constexpr int kIconsAtOnce = static_cast<int>(ResourcePath::ITEM_LIST.size()) + 1;
  static constexpr float kBarWidth = 709;
  static constexpr float kBarHeight = 25;
  // The badges stand closer than on the normal display.
  static constexpr float kBadgeStep = 140;

  explicit VenomBattleViewMediator(VenomBattleView* view);

  // The strip's three numbers and whether the current cell shows the boss icon instead.
  struct Strip {
    bool preShown;
    int pre, next;
    std::string cur;
    bool boss;
  };
  static Strip StripFor(int venomLevelID, int maxVenomLevel);
  // The progress text: the fraction in whole percent, rounded down.
  static int ProgressPercent(float p);

  void Reset();
  void SetProgress(float p);
  void SetBossTipsOpen(bool open);
  void SetMark(bool isMark);
  void SetBossSkill(bool enable);
  bool isMark() const { return _isMark; }
  const std::vector<int>& visibleItems() const { return _badges.visible(); }

 protected:
  void AddCases(NameDispatch<>::Table& cases) override;

 private:
  void SetLevelStrip();
  void SetLoot();
  void AddItemIcon(const engine::mvc::Notification& n);

  bool _isMark = false;
  BadgeColumn _badges{kBadgeStep};
  engine::Tween _markFade, _skillFade, _tipFadeBg, _tipFade, _bossIconFade;
};

class VenomBattleView : public ScreenView<VenomBattleViewComponent> {
 public:
  VenomBattleView() : ScreenView({"ui_venombattleview", 90, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
