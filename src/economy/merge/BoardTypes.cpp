/*
 * Enters each board behaviour in the component registry under its type name and ties field names
 * to member pointers. A renamed or added template field needs its Bind here as well.
 */
#include "economy/merge/BoardTypes.h"

#include "economy/float/FloatDiamond.h"
#include "economy/float/FloatGold.h"
#include "economy/merge/MergeGift.h"
#include "economy/merge/PlaneCommonMGift.h"
#include "economy/merge/PlaneEarningTip.h"
#include "economy/merge/PlaneMPlace.h"
#include "economy/merge/PlaneMTarget.h"
#include "engine/res/ComponentRegistry.h"

void RegisterBoardTypes() {
  auto& reg = engine::res::ComponentRegistry::Instance();
  reg.Register<PlaneMPlace>(PlaneMPlace::kTypeName)
      .Bind("tranLine", &PlaneMPlace::tranLine)
      .Bind("txtLevel", &PlaneMPlace::txtLevel)
      .Bind("txtFreeOpen", &PlaneMPlace::txtFreeOpen)
      .Bind("placeLockIcon", &PlaneMPlace::placeLockIcon);
  // dragSprite is bound through the base class MergeTarget, the other field through PlaneMTarget
  // itself.
  reg.Register<PlaneMTarget>(PlaneMTarget::kTypeName)
      .Bind("sprPlane", &PlaneMTarget::sprPlane)
      .Bind("dragSprite", &MergeTarget::dragSprite);
  reg.Register<MergeGift>(MergeGift::kTypeName);
  RegisterGiftBoxTypes();
  reg.Register<PlaneEarningTip>(PlaneEarningTip::kTypeName)
      .Bind("txtContent", &PlaneEarningTip::txtContent)
      .Bind("canvasGroup", &PlaneEarningTip::canvasGroup);
  // The coin is registered without bindings, so its sprAnim is not filled by this registration.
  reg.Register<FloatGold>(FloatGold::kTypeName);
  reg.Register<FloatDiamond>(FloatDiamond::kTypeName);
}
