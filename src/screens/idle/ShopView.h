#pragma once
// The plane shop: one row per plane of the table, each in one of five states the board's rule gives
// from the best unlocked plane (hidden behind a lock, locked with the plane that unlocks it, for gold,
// for diamonds, free after a video). A plane bought here arrives as a gift box holding it; a gold
// purchase may open the plane-up offer instead. Rows are built on the first opening and refreshed
// afterwards; gold changes refresh them on the first change and then on every sixth.
#include <vector>

#include "core/widgets/ButtonWarp.h"
#include "engine/res/Bindable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/idle/IdleScreen.h"

struct MergeTargetStruct;
namespace engine {
class Button;
class Image;
class Label;
class Object;
class RectTransform;
}  // namespace engine

class ShopViewComponent : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ShopViewComponent"; }
  VELMORA_BINDABLE(ShopViewComponent)
  VELMORA_BIND(engine::Button*, btnClose);
  VELMORA_BIND(engine::Object*, objPlane);
  VELMORA_BIND(engine::Object*, objOther);
  VELMORA_BIND(engine::RectTransform*, tranPlaneParent);
  VELMORA_BIND(engine::RectTransform*, tranOtherParent);
  VELMORA_BIND(engine::Label*, txtTitle);
  VELMORA_BIND(engine::Label*, txtIntroduce);
};

class ShopPlaneItem : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ShopPlaneItem"; }
  VELMORA_BINDABLE(ShopPlaneItem)
  VELMORA_BIND(engine::Image*, imgIcon);
  VELMORA_BIND(engine::Label*, txtName);
  VELMORA_BIND(engine::Label*, txtLevel);
  VELMORA_BIND(engine::Label*, txtEarning);
  VELMORA_BIND(ButtonWarp*, btnBuyGold);
  VELMORA_BIND(ButtonWarp*, btnBuyDiamond);
  VELMORA_BIND(ButtonWarp*, btnBuyAds);
  VELMORA_BIND(engine::Button*, btnLock);
  VELMORA_BIND(engine::Button*, btnLock2);
  VELMORA_BIND(engine::Image*, imgLockPlane);
  VELMORA_BIND(engine::Label*, txtLockPlane);
  VELMORA_BIND(engine::Image*, imgPropertyFire);
  VELMORA_BIND(engine::Image*, imgPropertySpeed);
  VELMORA_BIND(engine::Image*, imgPropertyGold);
  VELMORA_BIND(engine::Image*, imgPropertyMax);
  VELMORA_BIND(engine::Label*, txtAds);
  VELMORA_BIND(engine::Label*, txtAdsAni);
  VELMORA_BIND(engine::Label*, txtPropertyFire);
  VELMORA_BIND(engine::Label*, txtPropertySpeed);
  VELMORA_BIND(engine::Label*, txtPropertyGold);
  VELMORA_BIND(engine::Image*, imgDiscountIcon);

  engine::Tween dots;  // the video button's loading dots
};

class ShopView;

class ShopViewMediator : public ScreenMediator<ShopView> {
 public:
  static constexpr const char* NAME = "ShopViewMediator";
  static constexpr const char* kTag = "shopbuy";
  static constexpr const char* kItemTemplate = "UI/ShopView/ui_shopview_item";
  static constexpr const char* kPlaneAtlas = "Sprite/sprites_plane";
  static constexpr float kBarHeight = 10;
  enum BuyState { Lock = 0, BuyGold = 1, BuyAds = 2, BuyDiamond = 3, Lock2 = 4 };

  explicit ShopViewMediator(ShopView* view) : ScreenMediator(NAME, view) {}
  void OnRegister() override;

  bool isInit() const { return _isInit; }
  int times() const { return _times; }
  const std::vector<ShopPlaneItem*>& planeList() const { return _planeList; }

  static float GetFireValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& top, float width);
  static float GetSpeedValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& top, float width);
  static float GetGoldValueRatio(const MergeTargetStruct& plane, float width);

  void ClickClose();
  void ClickItemBuyGold(int id);
  void ClickItemBuyDiamond(int id);
  void ClickItemFree(int id);
  // The video's answer for plane `id`.
  void AdCallback(int id, bool isReward);

 protected:
  void AddCases(std::map<std::string, Handler>& cases) override;

 private:
  ShopViewComponent& c();
  void InitPlaneList();
  void RefreshPlaneItems();
  void RefreshPlaneItem(ShopPlaneItem& item, const MergeTargetStruct& r, bool loaded);
  void RefreshVideoButton(ShopPlaneItem& item, bool loaded);
  void SetBars(ShopPlaneItem& item, const MergeTargetStruct& r);
  void ScrollTargetItem(int unlockID);
  void SetTabState(int index);
  void KillItmesLoadingAni();
  bool RefusedForFullBoard();

  int _tabIndex = 0;
  bool _isInit = false;
  int _times = 0;
  std::vector<ShopPlaneItem*> _planeList;
};

class ShopView : public ScreenView<ShopViewComponent> {
 public:
  ShopView() : ScreenView({"UI/ShopView/ui_shopview", 100, true, screen::DepthMove::World15}) {}

 protected:
  std::unique_ptr<engine::mvc::Mediator> CreateMediator() override;
};
