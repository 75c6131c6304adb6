/*
 * Runs the gift boxes from their fall to their end. Both kinds share Drop; a common box then
 * starts its wait and opens into a plane, while the supply crate waits for a tap and leaves the
 * outcome to its popup. Taps, animation events and popup answers can arrive late or twice, so
 * flags let each step run once and handles are checked before a box is touched.
 */
#include "economy/merge/PlaneCommonMGift.h"

#include <functional>

#include "core/audio/AudioManager.h"
#include "core/base/Notify.h"
#include "core/ui/UIViewManager.h"
#include "data/GameGlobalData.h"
#include "economy/EconomyScreens.h"
#include "economy/merge/GameMergeRule.h"
#include "economy/merge/MergeGiftMgr.h"
#include "economy/merge/MergePlace.h"
#include "economy/merge/MergePlaceMgr.h"
#include "economy/merge/MergeSystem.h"
#include "economy/merge/MergeTarget.h"
#include "economy/merge/PlaneMGiftHelper.h"
#include "economy/merge/PluginExtensions.h"
#include "engine/Runtime.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/JsonProps.h"
#include "engine/ui/Screen.h"

engine::SkeletonAnimation* PlaneCommonMGift::armature() {
  return object().GetComponent<engine::SkeletonAnimation>();
}

void PlaneCommonMGift::Drop(std::function<void()> then) {
  MergeGift::PlaceOnSlot();
  // The landing height is read after the box is put on its slot and before it is lifted; it is a
  // local height, as MoveLocalY needs, while the lift uses world coordinates.
  glm::vec3 at = tran->position();
  float landY = tran->localPosition.y;
  // Half the screen height at 100 pixels to a unit, plus 1.6: a height of 1920 gives 9.6 + 1.6 =
  // 11.2.
  float top =
      static_cast<float>(engine::Runtime::Current().Get<engine::Screen>().height()) / 100.0f * 0.5f + 1.6f;
  tran->SetPosition({at.x, top, at.z});
  AudioManager::Instance().PlaySound("Sound/fallbox");
  auto self = handle<PlaneCommonMGift>();
  _drop = engine::Sequence::Create()
              .Append(engine::Tween::MoveLocalY(object(), landY, kFallSeconds).SetEase(engine::Ease::InQuint))
              .Append(engine::Tween::ScaleY(object(), 0.8f, kSquashSeconds))
              .Append(engine::Tween::ScaleY(object(), 1.0f, kSquashSeconds))
              .SetEase(engine::Ease::OutBack)
              .SetTarget(object())
              .OnComplete([self, then = std::move(then)] {
                if (self.get() && then) then();
              });
}

void PlaneCommonMGift::OnShow() {
  // Capturing this is enough here, because Drop checks the box's handle before it runs the
  // function.
  Drop([this] { StartWaiting(); });
}

void PlaneCommonMGift::OnMouseDownEvent() {
  if (_isClick) return;
  _isClick = true;
  // The wait ends with the tap, so that it cannot open the box again while the animation plays.
  PluginExtensions::CancelGracefully(timer());
  AudioManager::Instance().PlaySound("Sound/openbox");
  engine::SkeletonAnimation* anim = armature();
  // Without a skeleton or the named animation no completion event would come, so the box opens at
  // once.
  if (!anim || !anim->HasAnimation(animName)) {
    Open();
    return;
  }
  auto self = handle<PlaneCommonMGift>();
  anim->onComplete.AddListener([self](const std::string&) {
    if (PlaneCommonMGift* g = self.get()) g->Open();
  });
  anim->Play(animName, 1);
}

void PlaneCommonMGift::Open() {
  MergeGift::OpenIntoPlane();
}

void PlaneCommonMGift::OnClear() {
  // Stopped before the base cleanup, so the fall does not go on moving a box that is being
  // cleared.
  _drop.Kill();
  MergeGift::OnClear();
}

void PlaneAdsMGift::OnShow() {
  GameGlobalData::isAdsGift = true;
  // No follow-up is passed, so landing starts no wait and the crate stays until it is tapped or
  // cleared.
  Drop({});
}

void PlaneAdsMGift::OnMouseDownEvent() {
  if (_isClick || _gone) return;
  _isClick = true;
  auto self = handle<PlaneAdsMGift>();
  // The popup may answer after the crate is gone; the handle then resolves to null and the answer
  // is ignored.
  std::function<void(bool)> callback = [self](bool opened) {
    PlaneAdsMGift* g = self.get();
    if (!g) return;
    if (opened)
      g->onOpenComplete();
    else
      g->TimeOut();
  };
  // The crate dims the board behind its popup; the popup turns the dimmer off on every way out.
  UIViewManager::Instance().SetSpriteMarkActive(true);
  UIViewManager::Instance().ShowViewByName(economy_screens::kSupplyCrate, "SUPPLYCRATE_VIEW_CALLBACK",
                                           callback);
}

void PlaneAdsMGift::TimeOut() {
  if (_gone) return;
  // Set before the notification and the removal, so a call that leads back here returns at once.
  _gone = true;
  notify::Send("SUPPLYCRATE_VIEW_CALLBACK");
  PluginExtensions::CancelGracefully(timer());
  if (_board && _board->giftMgr()) _board->giftMgr()->OnDestroy(*this);
  GameGlobalData::isAdsGift = false;
}

void PlaneAdsMGift::onOpenComplete() {
  if (_gone) return;
  // The board pointer is copied because TimeOut gives this crate up for destruction. TimeOut runs
  // before the empty slots are looked up, so that the crate's own slot can be among them.
  MergeSystem* board = _board;
  TimeOut();
  if (!board || !board->placeMgr()) return;
  auto places = board->placeMgr()->GetEmptyPlaces(kSupplyBoxes);
  PlaneMGiftHelper* helper = board->giftMgr() ? board->giftMgr()->giftHelper() : nullptr;
  // With one free slot, three boxes go to the queue and one is placed below. GetID4Gift is called
  // for each placed box, so their planes may differ.
  for (int i = static_cast<int>(places.size()); i < kSupplyBoxes; ++i)
    if (helper) helper->AddCache(PlaneMGiftHelper::Supply);
  for (MergePlace* p : places)
    board->SpawnNewGift(*p, PlaneMGiftHelper::kSpecialGift,
                        board->mergeRule()->GetID4Gift(static_cast<int>(GameMergeRule::GiftType::Supply)));
}

void PlaneAdsMGift::OnClear() {
  // Covers a crate cleared without TimeOut, which would otherwise leave the global flag set. After
  // TimeOut the flag is left alone here.
  if (!_gone && GameGlobalData::isAdsGift) GameGlobalData::isAdsGift = false;
  PlaneCommonMGift::OnClear();
}

void RegisterGiftBoxTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  // Both box types read the same properties; animName is optional and keeps its default "open"
  // when absent.
  auto props = [](PlaneCommonMGift& g, const nlohmann::json& j) {
    engine::props::CheckKeys(j, {"animName"});
    engine::props::If(j, "animName", [&](const nlohmann::json& v) { g.animName = v.get<std::string>(); });
  };
  reg.Register<PlaneCommonMGift>(PlaneCommonMGift::kTypeName).Props(props);
  reg.Register<PlaneAdsMGift>(PlaneAdsMGift::kTypeName)
      .Props([props](PlaneAdsMGift& g, const nlohmann::json& j) { props(g, j); });
}
