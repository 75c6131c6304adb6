#pragma once
// The heads-up layer of a normal or boss level: the level strip (previous, current and next level,
// the boss mark), the progress bar with its percentage, the loot so far, one badge per running
// power-up in a column, the flashing boss warning and the pause button. It draws only what the
// battle announces and sends only "GAME_PAUSE". The mediator stays registered once made, so the
// hidden display still follows what it listens to.
#include <map>
#include <string>
#include <vector>

#include "core/LanguageConfig.h"
#include "core/ui/ScreenView.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CountDownComponent;
namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine

// A power-up's badge: its count-down and the radial fill that drains with it.
class BattleViewItem : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "BattleViewItem"; }
  VELMORA_BINDABLE(BattleViewItem)
  VELMORA_BIND(CountDownComponent*, cdComponent);
  VELMORA_BIND(engine::Image*, imgProgress);
  engine::RectTransform* tran = nullptr;

  void Awake() override;
  // The fill is the time left over the time the badge was started with.
  void SetProgress(double time);
  // The badge's move to its place in the column.
  engine::Tween move;
};

class BattleViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "BattleViewComponent"; }
  VELMORA_BINDABLE(BattleViewComponent)
  VELMORA_BIND(engine::Label*, txtGold);
  VELMORA_BIND(engine::Label*, txtDiamond);
  VELMORA_BIND(engine::Label*, txtGift);
  VELMORA_BIND(engine::Label*, txtPreLevel);
  VELMORA_BIND(engine::Label*, txtCurLevel);
  VELMORA_BIND(engine::Label*, txtNextLevel);
  VELMORA_BIND(engine::Label*, txtProgress);
  VELMORA_BIND(engine::RectTransform*, tranProgress);
  VELMORA_BIND(BattleViewItem*, itemDoubleAtk);
  VELMORA_BIND(BattleViewItem*, itemDoubleGold);
  VELMORA_BIND(BattleViewItem*, itemMagnet);
  VELMORA_BIND(BattleViewItem*, itemRush);
  VELMORA_BIND(BattleViewItem*, itemShield);
  VELMORA_BIND(engine::Object*, BossTipsGameObject);
  VELMORA_BIND(engine::Object*, BossProessIcon);
  VELMORA_BIND(engine::Button*, btnPause);
  VELMORA_BIND(engine::CanvasGroup*, BossIconCanvasGroup);
  VELMORA_BIND(engine::Image*, BossWarningImage);
  VELMORA_BIND(engine::Label*, txtdoubleatk);
  VELMORA_BIND(engine::Label*, txtdoublegold);
  VELMORA_BIND(engine::Label*, txtmagnet);
  VELMORA_BIND(engine::Label*, txtrush);
  VELMORA_BIND(engine::Label*, txtshield);
};

namespace battleview {

// The bar's full width and its height, in UI units.
inline constexpr float kBarWidth = 709, kBarHeight = 25;
// The newest badge's height in the column, and the step down to each older one.
inline constexpr float kBadgeTop = 640, kBadgeStep = 200;
inline constexpr float kBadgeMoveSeconds = 0.5f;

// The percentage shown for a progress fraction: rounded up, so any progress shows at least 1.
int ProgressPercent(float fraction);
// The fraction of the level done; none done while the level has no progress rows yet.
float ProgressFraction(float made, int total);
// The height of the badge at `index` among `count` visible ones, the oldest first, `step` apart.
float BadgeY(int index, int count, float step = kBadgeStep);

}  // namespace battleview

// The power-up badges of a battle display: the badge of each listed item id, and the visible ones in
// the order they were first shown, in a column `step` apart with the newest at the top.
class BadgeColumn {
 public:
  explicit BadgeColumn(float step) : _step(step) {}
  void Add(int id, BattleViewItem* item) { _itemDic[id] = item; }
  // Starts (or restarts) the badge of `id` for its item's time; an id not listed shows nothing.
  void Show(int id);
  // The badge's count-down: its fill, and at 0 it leaves the column.
  void Tick(int id, double time);
  void Clear();
  // Every listed badge's count-down, visible or not ("SET_ITEM_PAUSE", "SET_ITEM_RESUME").
  void PauseAll();
  void ResumeAll();
  const std::vector<int>& visible() const { return _itemIDlist; }

 private:
  void Sort();
  float _step;
  std::map<int, BattleViewItem*> _itemDic;
  std::vector<int> _itemIDlist;
};

// Lists the badges of a display's widget holder in `column` (the shield only with `withShield`; its
// badge still gets its count-down listener and caption), each with its caption.
template <class Holder>
void WireBadges(Holder& w, BadgeColumn& column, bool withShield) {
  struct Badge {
    int id;
    BattleViewItem* item;
    engine::Label* caption;
    const std::string& text;
  };
  for (const Badge& b : {Badge{5, w.itemDoubleAtk, w.txtdoubleatk, LanguageConfig::item_doubleatk},
                         Badge{6, w.itemMagnet, w.txtmagnet, LanguageConfig::item_magnet},
                         Badge{7, w.itemShield, w.txtshield, LanguageConfig::item_shield},
                         Badge{8, w.itemRush, w.txtrush, LanguageConfig::item_rush},
                         Badge{9, w.itemDoubleGold, w.txtdoublegold, LanguageConfig::item_doublegold}}) {
    if (b.id != 7 || withShield) column.Add(b.id, b.item);
    if (b.item && b.item->cdComponent) {
      int id = b.id;
      b.item->cdComponent->AddListener([&column, id](double t) { column.Tick(id, t); });
    }
    if (b.caption) b.caption->SetText(b.text);
  }
}

class BattleView;

class BattleViewMediator : public ScreenMediator<BattleView> {
 public:
  static constexpr const char* NAME = "BattleViewMediator";

  explicit BattleViewMediator(BattleView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  // The visible badges' item ids, in the order they were first shown.
  const std::vector<int>& visibleItems() const { return _badges.visible(); }

 protected:
  void AddCases(NameDispatch<>::Table& cases) override;

 private:
  BattleViewComponent& c();
  void Init();
  void SetGold(double gold);
  void SetDiamond(float diamond);
  void SetPlaneGift(int count);
  // The strip for shown level `n` and the level row that tells whether it is a boss level.
  void SetLevel(int n, int bossId);
  void SetBossTipsOpen(bool open);
  void SetProgress(float fraction);

  BadgeColumn _badges{battleview::kBadgeStep};
  engine::Tween _bossFlash;
};

class BattleView : public ScreenView<BattleViewComponent> {
 public:
  BattleView() : ScreenView({"UI/BattleView/ui_battleview", 100, false, screen::DepthMove::None}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
  void BeforeMediator() override;
};
