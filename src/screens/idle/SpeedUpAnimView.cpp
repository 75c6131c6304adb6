/*
 * Each play notification switches the skeleton object on and starts its clip; the listener wired
 * at registration switches it off and hides the view once the clip completes.
 */
#include "screens/idle/SpeedUpAnimView.h"

#include "core/LanguageManager.h"
#include "engine/anim/SkeletonAnimation.h"

void SpeedUpAnimViewMediator::OnRegister() {
  view()->component->dgSpeedUp->onComplete.AddListener([this](const std::string&) {
    view()->component->dgSpeedUp->object().SetActive(false);
    view()->OnHide(nullptr);
  });
}

void SpeedUpAnimViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["DG_VIEW_SPEED_UP"] = [this](const engine::mvc::Notification&) { Play(); };
}

void SpeedUpAnimViewMediator::Play() {
  engine::SkeletonAnimation* anim = view()->component->dgSpeedUp;
  // The completion listener leaves this object inactive, so each play has to switch it on first.
  anim->object().SetActive(true);
  anim->Play("speedup_" + Tindrel::LanguageManager::Instance().language, 1);
}

std::unique_ptr<engine::mvc::Mediator> SpeedUpAnimView::CreateMediator() {
  return std::make_unique<SpeedUpAnimViewMediator>(this);
}
