/*
 * Lists the planes of the merge table as rows and sells them for gold, diamonds or a watched
 * video. Each refresh asks the merge rule for a row's state and shows the matching button; the
 * clicks check the board and the price again themselves, since a row may be out of date. The rows
 * in `_planeList` stand in table order, so row i belongs to record i and its clicks carry id i +
 * 1. Closing clears `_isInit` and `_times` but keeps the rows, so they are not built twice.
 */
#include "screens/idle/ShopView.h"

#include <algorithm>
#include <cmath>

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/base/GameUtils.h"
#include "core/ext/GameExtensions.h"
#include "core/res/SpriteResHelper.h"
#include "core/widgets/UIScrollViewNevigation.h"
#include "data/GameDataHelper.h"
#include "data/GameGlobalData.h"
#include "data/PlaneConfig.h"
#include "economy/GoldExchangeManager.h"
#include "economy/PlaneUpManager.h"
#include "economy/merge/IMergeRule.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "engine/log/Log.h"
#include "engine/res/Templates.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/idle/IdleViews.h"
#include "screens/idle/Payment.h"
#include "screens/idle/PlaneBars.h"
#include "screens/idle/Popup.h"
#include "screens/idle/Sounds.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterstitialAdSManager.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

// The dark tint for a plane still hidden; `plain` in RefreshPlaneItem sets the icon back to white
// once the row leaves that state.
constexpr glm::vec4 kLockColor{0.24705882f, 0.25490198f, 0.27450982f, 1.0f};
constexpr int kGiftKind = 1;

void SetActive(engine::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}

bool VideoLoaded() {
  return AdManager::Instance().IsLoad(idle::PlacementId(idle::Placement::Common), ShopViewMediator::kTag);
}

// Null when the board has no gift manager, so callers must test the result.
PlaneMGiftHelper* GiftHelper() {
  auto* gifts = MergeSystem::Instance().giftMgr();
  return gifts ? gifts->giftHelper() : nullptr;
}

// The last record of the table is the yardstick for the bars. With an empty table the fallback
// itself comes back by reference, so it must outlive the use of the result.
const MergeTargetStruct& TopPlane(const MergeTargetStruct& fallback) {
  const auto& table = G::mergeTargetJson();
  return table.empty() ? fallback : table.back();
}

}  // namespace

ShopViewComponent& ShopViewMediator::c() {
  return *view()->component;
}

float ShopViewMediator::GetFireValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& top,
                                          float width) {
  return idle::FireBarWidth(plane, top, width);
}

float ShopViewMediator::GetSpeedValueRatio(const MergeTargetStruct& plane, const MergeTargetStruct& top,
                                           float width) {
  return idle::SpeedBarWidth(plane, top, width);
}

float ShopViewMediator::GetGoldValueRatio(const MergeTargetStruct& plane, float width) {
  return idle::GoldBarWidth(plane, width);
}

void ShopViewMediator::OnRegister() {
  GameExtensions::AddListenerWithSound(
      c().btnClose, [this] { ClickClose(); }, idle::kSoundButton);
  SetTabState(0);
  c().txtTitle->SetText(LanguageConfig::main_shop);
  c().txtIntroduce->SetText(LanguageConfig::shop_introduce);
}

// The opening notification builds the list and scrolls to the best unlocked plane only while
// `_isInit` is false; when it is already set, it just refreshes the rows and leaves the scroll
// position alone.
void ShopViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["SHOP_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    UIViewManager::Instance().SetSpriteMarkActive(true);
    if (_isInit) {
      RefreshPlaneItems();
      return;
    }
    _isInit = true;
    _times = 0;
    InitPlaneList();
    ScrollTargetItem(G::unlockID);
  };
  cases["SHOP_VIEW_BUY_PLANE_STATUS"] = [this](const engine::mvc::Notification&) {
    if (!_isInit) return;
    if (_times == 0) RefreshPlaneItems();
    // The counter runs 0 to 5 and wraps, and a refresh happens only at 0: notifications 1, 7 and
    // 13 after opening redraw the rows, while those between only count. This spares a full redraw
    // on each change of gold.
    _times = _times + 1 > 5 ? 0 : _times + 1;
  };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const engine::mvc::Notification&) {
    if (!_isInit) {
      _isInit = true;
      InitPlaneList();
    } else {
      RefreshPlaneItems();
    }
  };
}

// An index other than 0 or 1 is remembered but leaves both panels as they were. ScrollTargetItem
// reads the stored index and does nothing off tab 0.
void ShopViewMediator::SetTabState(int index) {
  _tabIndex = index;
  if (index != 0 && index != 1) return;
  c().objPlane->SetActive(index == 0);
  c().objOther->SetActive(index == 1);
}

void ShopViewMediator::InitPlaneList() {
  // Rows from an earlier opening are reused. Building again would add a second set under the same
  // parent and break the match between row and table positions.
  if (!_planeList.empty()) return;
  bool loaded = VideoLoaded();
  auto& atlas = SpriteResHelper::Instance().GetSpriteRes(kPlaneAtlas);
  const auto& table = G::mergeTargetJson();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MergeTargetStruct& r = table[i];
    auto built =
        engine::res::CurrentTemplates().TryInstantiate(kItemTemplate, &c().tranPlaneParent->object());
    ShopPlaneItem* item = built.object ? built.object->GetComponent<ShopPlaneItem>() : nullptr;
    if (!item) {
      // Without its row template the shop has nothing to list; each row would fail the same way.
      engine::log::Error("the shop's row {} cannot be built: {}", kItemTemplate,
                         built.error.empty() ? "no ShopPlaneItem on it" : built.error);
      return;
    }
    // Ids count from 1, so row 0 answers to id 1. The listeners capture this number by value, and
    // each click looks its record up afresh.
    int id = static_cast<int>(i) + 1;
    // Each row by its plane, so that a path names one row.
    built.object->SetName(std::string("ui_shopview_item_") + std::to_string(id));
    item->btnBuyGold->btnClick->onClick.AddListener([this, id] { ClickItemBuyGold(id); });
    item->btnBuyDiamond->btnClick->onClick.AddListener([this, id] { ClickItemBuyDiamond(id); });
    item->btnBuyAds->btnClick->onClick.AddListener([this, id] { ClickItemFree(id); });
    RefreshVideoButton(*item, loaded);
    item->imgIcon->SetSprite(atlas.GetSprite("plane_" + GameDataHelper::Instance().GetPlaneResID(r.ID)));
    item->txtLevel->SetText(engine::Format("{0}", r.Level));
    item->txtEarning->SetText(engine::Format(LanguageConfig::shop_earning, r.Earning));
    item->txtPropertyFire->SetText(LanguageConfig::select_PropertyFire);
    item->txtPropertySpeed->SetText(LanguageConfig::select_PropertySpeed);
    item->txtPropertyGold->SetText(LanguageConfig::select_PropertyGold);
    // The fixed texts above are set once here; whatever depends on state, price or unlock progress
    // goes through this call, which later refreshes repeat.
    RefreshPlaneItem(*item, r, loaded);
    _planeList.push_back(item);
  }
}

// Aims three rows above the unlocked plane, so that it appears with some easier ones before it:
// unlockID 7 gives index 3, the row of id 4. Below 4 the list stays at its start, and an index
// past the built rows is ignored.
void ShopViewMediator::ScrollTargetItem(int unlockID) {
  if (_tabIndex != 0 || unlockID - 4 < 0) return;
  std::size_t index = static_cast<std::size_t>(unlockID - 4);
  auto* scroller = c().objPlane->GetComponent<UIScrollViewNevigation>();
  if (scroller && index < _planeList.size())
    scroller->NevigateVertical(&engine::RectTransform::Of(_planeList[index]->object()));
}

void ShopViewMediator::RefreshPlaneItems() {
  bool loaded = VideoLoaded();
  const auto& table = G::mergeTargetJson();
  // Both sizes bound the loop because a failed row template can leave fewer rows than records.
  for (std::size_t i = 0; i < table.size() && i < _planeList.size(); ++i)
    RefreshPlaneItem(*_planeList[i], table[i], loaded);
}

// Without a loaded video the button is disabled and shows the loading text with running dots. The
// old dots are killed first on each call, so repeated refreshes never leave two animations writing
// to the same label.
void ShopViewMediator::RefreshVideoButton(ShopPlaneItem& item, bool loaded) {
  item.btnBuyAds->btnClick->SetInteractable(loaded);
  item.txtAds->SetText(loaded ? LanguageConfig::common_vedioFree : LanguageConfig::common_loading);
  item.txtAdsAni->SetText("");
  item.dots.Kill();
  if (!loaded) item.dots = idle::LoadingDots(*item.txtAdsAni);
}

void ShopViewMediator::SetBars(ShopPlaneItem& item, const MergeTargetStruct& r) {
  // The full width is read from the row's own background bar, so the three bars scale with the
  // layout of the template and not with a constant.
  float w = item.imgPropertyMax->rectTransform().sizeDelta().x;
  const MergeTargetStruct& top = TopPlane(r);
  item.imgPropertyFire->rectTransform().SetSizeDelta({GetFireValueRatio(r, top, w), kBarHeight});
  item.imgPropertySpeed->rectTransform().SetSizeDelta({GetSpeedValueRatio(r, top, w), kBarHeight});
  item.imgPropertyGold->rectTransform().SetSizeDelta({GetGoldValueRatio(r, w), kBarHeight});
}

// Starts from a blank row, with bars at zero width and the five buttons hidden, and then lets the
// state switch on what it needs. That way nothing of the previous state survives when a plane
// moves, say, from locked to purchasable.
void ShopViewMediator::RefreshPlaneItem(ShopPlaneItem& item, const MergeTargetStruct& r, bool loaded) {
  for (engine::Image* bar : {item.imgPropertyFire, item.imgPropertySpeed, item.imgPropertyGold})
    bar->rectTransform().SetSizeDelta({0, kBarHeight});
  SetActive(item.btnBuyGold, false);
  SetActive(item.btnBuyDiamond, false);
  SetActive(item.btnBuyAds, false);
  SetActive(item.btnLock, false);
  SetActive(item.btnLock2, false);
  auto& board = MergeSystem::Instance();
  // Without a merge rule the state is -1, which matches no case: the row keeps its name and icon
  // but offers no button.
  int state = board.mergeRule() ? board.mergeRule()->GetBuyState(r.ID, G::unlockID) : -1;
  // Shared by the states in which the plane is known. It undoes the tint and the question marks of
  // the Lock state, which does not call it and so also keeps its bars empty.
  auto plain = [&] {
    item.imgIcon->SetColor({1, 1, 1, 1});
    item.imgIcon->SetMaterial("");
    item.txtName->SetText(Tindrel::PlaneConfig::Instance().GetPlaneName(r.Level));
    SetBars(item, r);
  };
  switch (state) {
    case Lock:
      SetActive(item.imgDiscountIcon, false);
      SetActive(item.btnLock, true);
      item.imgIcon->SetColor(kLockColor);
      item.txtName->SetText("?????");
      break;
    case BuyGold: {
      // Gold is the one state that can show the discount icon, and only while the cost buff is not
      // zero; the other cases switch it off.
      SetActive(item.imgDiscountIcon, G::sceneBuffBuyCost != 0);
      SetActive(item.btnBuyGold, true);
      // The board's cost is the base; GetPlaneCost turns it into the price shown and compared with
      // the player's gold. ClickItemBuyGold derives its price the same way, so the two must change
      // together.
      float price = GameDataHelper::Instance().GetPlaneCost(board.GetTargetCost(r.ID));
      item.btnBuyGold->txtContent->SetText(GameUtils::FloatToUnit(price));
      item.btnBuyGold->txtContent->SetColor(idle::CanPayGold(price) ? idle::kPriceWhite : idle::kPriceShort);
      plain();
      break;
    }
    case BuyDiamond: {
      SetActive(item.imgDiscountIcon, false);
      SetActive(item.btnBuyDiamond, true);
      float cost = board.GetTargetDiamondCost(r.ID);
      // Rounding down is for the label only, so 12.7 reads 12; the tint below and the purchase use
      // the unrounded cost.
      item.btnBuyDiamond->txtContent->SetText(std::to_string(static_cast<long long>(std::floor(cost))));
      idle::TintDiamondPrice(item.btnBuyDiamond->txtContent, cost);
      plain();
      break;
    }
    case BuyAds:
      SetActive(item.imgDiscountIcon, false);
      SetActive(item.btnBuyAds, true);
      plain();
      RefreshVideoButton(item, loaded);
      break;
    case Lock2: {
      SetActive(item.imgDiscountIcon, false);
      // UnLockBuyLevel picks both the small plane picture and the number beside it, telling the
      // player which plane opens this row.
      int n = r.UnLockBuyLevel;
      SetActive(item.btnLock2, true);
      item.imgLockPlane->SetSprite(SpriteResHelper::Instance()
                                       .GetSpriteRes(kPlaneAtlas)
                                       .GetSprite("plane_" + GameDataHelper::Instance().GetPlaneResID(n)));
      item.txtLockPlane->SetText(std::to_string(n));
      plain();
      break;
    }
    default:
      break;
  }
}

// Besides answering, it plays the refusal sound and shows the message, so a caller that gets true
// should just return. The purchase handlers call it before anything is paid or a video starts.
bool ShopViewMediator::RefusedForFullBoard() {
  if (!MergeSystem::Instance().IsFull()) return false;
  AudioManager::Instance().PlaySound(idle::kSoundNotEnough);
  idle::Toast(LanguageConfig::shop_placeFull);
  return true;
}

// The cost is read once, before SetTargetCost, so the price checked is also the price charged.
// SetTargetCost gets the board's base cost, while ChargeGold gets the derived price.
void ShopViewMediator::ClickItemBuyGold(int id) {
  if (RefusedForFullBoard()) return;
  const MergeTargetStruct& r = GameDataHelper::Instance().GetPlaneStruct(id);
  auto& board = MergeSystem::Instance();
  float cost = board.GetTargetCost(r.ID);
  float price = GameDataHelper::Instance().GetPlaneCost(cost);
  if (!idle::CanPayGold(price)) {
    GoldExchangeManager::Instance().CheckAndShow();
    return;
  }
  AnalyzeManager::Instance().ShopBuyByGold(r.ID);
  // This answer decides how the plane is delivered. If true, no gift box is spawned and the
  // plane-up view opens at the end, after the charge and the refresh; the gold is charged either
  // way.
  bool planeUp = PlaneUpManager::Instance().CheckShowPlaneUp();
  board.SetTargetCost(r.ID, cost);
  if (!planeUp) board.SpawnNewGift(kGiftKind, r.ID);
  idle::ChargeGold(price);
  idle::Send("MAIN_VIEW_SET_COST");
  RefreshPlaneItems();
  AudioManager::Instance().PlaySound(idle::kSoundPayment);
  if (planeUp) UIViewManager::Instance().ShowView<PlaneUpView>("PLANE_UP_VIEW_INIT", r.ID);
}

// Cost and funds are settled before the board is touched. The refresh comes after
// SetTargetDiamondCost and PayDiamond, so the rows are redrawn with the new cost and balance.
void ShopViewMediator::ClickItemBuyDiamond(int id) {
  const MergeTargetStruct& r = GameDataHelper::Instance().GetPlaneStruct(id);
  if (RefusedForFullBoard()) return;
  auto& board = MergeSystem::Instance();
  float cost = board.GetTargetDiamondCost(r.ID);
  if (!idle::CanPayDiamond(cost)) {
    AudioManager::Instance().PlaySound(idle::kSoundNotEnough);
    idle::Toast(LanguageConfig::common_notEnoughDiamond);
    return;
  }
  AnalyzeManager::Instance().ShopBuyByDiamond(r.ID);
  board.SetTargetDiamondCost(r.ID, cost);
  board.SpawnNewGift(kGiftKind, r.ID);
  idle::PayDiamond(cost);
  RefreshPlaneItems();
  AudioManager::Instance().PlaySound(idle::kSoundPayment);
}

void ShopViewMediator::ClickItemFree(int id) {
  if (RefusedForFullBoard()) return;
  // Asked again at the click, since the button shows what was known at the last refresh and the
  // video may have gone since.
  if (!VideoLoaded()) {
    idle::Toast(LanguageConfig::common_noVedio);
    return;
  }
  AdManager::Instance().ShowVideo(idle::PlacementId(idle::Placement::Common), kTag,
                                  [this, id](bool isReward) { AdCallback(id, isReward); });
}

void ShopViewMediator::AdCallback(int id, bool isReward) {
  // The row id is turned into the record's ID here and copied into both handlers, so neither holds
  // a reference into the table.
  int planeId = GameDataHelper::Instance().GetPlaneStruct(id).ID;
  idle::OnVideoReward(isReward, kTag,
                      {.report = [planeId] { AnalyzeManager::Instance().ShopBuyByADS(planeId); },
                       .grant =
                           [this, planeId] {
                             // The board may have filled while the video played: then the plane
                             // waits in the gift queue as a pending box holding it.
                             if (auto* helper = GiftHelper())
                               helper->PlaceOrQueue(PlaneMGiftHelper::Supply, planeId, kGiftKind);
                             else
                               engine::log::Error("no gift queue for the shop's plane {}", planeId);
                             RefreshPlaneItems();
                             AudioManager::Instance().PlaySound(idle::kSoundPayment);
                           },
                       .close = nullptr});
}

void ShopViewMediator::KillItmesLoadingAni() {
  for (ShopPlaneItem* item : _planeList) item->dots.Kill();
}

void ShopViewMediator::ClickClose() {
  view()->OnHide(nullptr);
  UIViewManager::Instance().SetSpriteMarkActive(false);
  // The rows outlive the close, so their running dots have to be stopped by hand.
  KillItmesLoadingAni();
  _isInit = false;
  _times = 0;
  InterstitialAdSManager::Instance().CanShowClickView();
}

std::unique_ptr<engine::mvc::Mediator> ShopView::CreateMediator() {
  return std::make_unique<ShopViewMediator>(this);
}
