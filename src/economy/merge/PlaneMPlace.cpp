/*
 * Shows a slot's lock, level and highlight, and opens a locked slot through a rewarded video.
 * SetPlaceEnableClick keeps the lock flag, the touch target and the icon in step, and a press on a
 * locked slot goes from OnPointerDown to OnMouseDownEvent. The unlocking itself is the callback
 * from SetVideoUnlock, run only after a reward.
 */
#include "economy/merge/PlaneMPlace.h"

#include <string>

#include "core/LanguageConfig.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"

namespace {
constexpr const char* kScene = "unlockPlace";
}

void PlaneMPlace::OnAwake() {
  MergePlace::OnAwake();
  placeBoxCollider2D = object().GetComponent<engine::PointerTarget2D>();
}

void PlaneMPlace::SetPlaceEnableClick(bool locked) {
  IsLock = locked;
  if (placeBoxCollider2D) placeBoxCollider2D->SetEnabled(locked);
  if (placeLockIcon) placeLockIcon->SetActive(locked);
  if (txtFreeOpen) txtFreeOpen->SetText(LanguageConfig::main_freeopen);
}

void PlaneMPlace::SetLevel(int level) {
  if (!txtLevel) return;
  // The label's parent is switched, not the label alone. Level 0 is still shown.
  engine::Object* holder = txtLevel->object().parent();
  if (level < 0) {
    if (holder) holder->SetActive(false);
    return;
  }
  if (holder) holder->SetActive(true);
  txtLevel->SetText(std::to_string(level));
}

void PlaneMPlace::OnSelected(bool on) {
  if (!tranLine) return;
  engine::TweenManager::Current().Kill(*tranLine);
  if (!on) {
    tranLine->SetActive(false);
    return;
  }
  tranLine->SetActive(true);
  // The pulse may have been stopped between 1 and 1.3, so the scale starts afresh.
  tranLine->transform().localScale = glm::vec3(1.0f);
  engine::Tween::Scale(*tranLine, 1.3f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void PlaneMPlace::OnMouseDownEvent() {
  if (GameGlobalData::NewPlayerGuideIndex != -1) return;
  auto& ads = AdManager::Instance();
  if (!ads.IsLoad(GameGlobalData::AD_VEDIO, kScene)) {
    ApplicationFacade::Instance().SendNotification("TIP_VIEW_SHOW", LanguageConfig::common_noVedio);
    return;
  }
  // Captures a copy of the callback and not the slot, so the reward does not depend on the slot
  // outliving the video.
  ads.ShowVideo(GameGlobalData::AD_VEDIO, kScene, [unlock = _videoUnlock](bool rewarded) {
    if (!rewarded) return;
    AnalyzeManager::Instance().UnlockPlaceVedio();
    AnalyzeManager::Instance().ShowVedio(kScene);
    if (unlock) unlock();
  });
}

void PlaneMPlace::OnPointerDown(engine::PointerEventData& e) {
  if (!IsLock || IsPointerOverUI(e.position)) return;
  OnMouseDownEvent();
}
