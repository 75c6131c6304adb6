/*
 * Runs the diamond shop: the init notification opens the popup and fills in balances and counters,
 * and a pack button leads through a readiness check to a video and then to AdCallback. The pressed
 * pack is remembered in clickAdsItem between the click and the callback. The reward itself goes
 * through VideoPackCounter, whose counts are then read back for the reports and labels.
 */
#include "screens/idle/PurchaseView.h"

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "core/base/GameUtils.h"
#include "core/ext/GameExtensions.h"
#include "data/GameGlobalData.h"
#include "economy/VideoPackCounter.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/idle/Sounds.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

PurchaseComponent& PurchaseViewMediator::c() {
  return *view()->component;
}

void PurchaseViewMediator::OnRegister() {
  PurchaseComponent& w = c();
  // A plain listener, because ClickClose plays the button sound itself; the pack buttons get
  // theirs from AddListenerWithSound.
  w.btnClose->onClick.AddListener([this] { ClickClose(); });
  GameExtensions::AddListenerWithSound(
      w.btnDiamond4Pay, [this] { ClickPack(1); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnDiamond5Pay, [this] { ClickPack(2); }, idle::kSoundButton);
  GameExtensions::AddListenerWithSound(
      w.btnDiamond6Pay, [this] { ClickPack(3); }, idle::kSoundButton);
  w.txtTitleShop->SetText(LanguageConfig::purchase_TitleShop);
  w.txtTitleDiamond->SetText(">>>          " + LanguageConfig::purchase_TitleDiamond + "          <<<");
}

void PurchaseViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["PURCHASE_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    _popup.Open();
    ShowBalances();
    InitVideoTimes();
  };
  cases["SET_GOLD"] = [this](const engine::mvc::Notification&) {
    if (isInit()) c().txtGold->SetText(GameUtils::DoubleToUnit3(G::gold));
  };
  cases["SET_DIAMOND"] = [this](const engine::mvc::Notification&) {
    // The cast drops any fraction and keeps decimals out of the text: 12.9 reads 12.
    if (isInit()) c().txtDiamond->SetText(std::to_string(static_cast<long long>(G::diamond)));
  };
}

void PurchaseViewMediator::ShowBalances() {
  c().txtGold->SetText(GameUtils::DoubleToUnit3(G::gold));
  c().txtDiamond->SetText(std::to_string(static_cast<long long>(G::diamond)));
}

void PurchaseViewMediator::InitVideoTimes() {
  auto& packs = VideoPackCounter::Instance();
  engine::Label* labels[] = {c().txtAdsTimes1, c().txtAdsTimes2, c().txtAdsTimes3};
  // Packs are numbered from 1 but the arrays start at 0, so pack 2 uses labels[1] and kMax[1].
  for (int k = 1; k <= 3; ++k)
    labels[k - 1]->SetText(engine::Format("{0}/{1}", packs.Times(k), VideoPackCounter::kMax[k - 1]));
}

void PurchaseViewMediator::ClickPack(int k) {
  clickAdsItem = k;
  const std::string& placement = idle::PlacementId(idle::Placement::Common);
  if (!AdManager::Instance().IsLoad(placement, kTag)) {
    idle::Toast(LanguageConfig::common_noVedio);
    // No video will run, so no callback would clear the remembered pack.
    clickAdsItem = 0;
    return;
  }
  AdManager::Instance().ShowVideo(placement, kTag, [this](bool isReward) { AdCallback(isReward); });
}

void PurchaseViewMediator::AdCallback(bool isReward) {
  // An unrewarded video leaves clickAdsItem set; the next ClickPack overwrites it before it is
  // read again.
  if (!isReward) return;
  auto& analytics = AnalyzeManager::Instance();
  analytics.ShowVedio(kTag);
  auto& packs = VideoPackCounter::Instance();
  // Counting comes before the reports and labels, so the Times values they read already include
  // this video.
  packs.CountVideo();
  analytics.PurchaseDiamondVideo(packs.Times(1), packs.Times(2), packs.Times(3));
  // The popup may have been closed by the time the callback arrives; the reward still counts, only
  // the labels are left alone.
  if (isInit()) InitVideoTimes();
  idle::Toast(engine::Format(LanguageConfig::purchase_allDiamondCountAdd, 1));
  // The pressed pack decides only which extra report is sent; the counting above does not depend
  // on it.
  switch (clickAdsItem) {
    case 1:
      analytics.PurchaseDiamondVideo1(packs.Times(1));
      break;
    case 2:
      analytics.PurchaseDiamondVideo2(packs.Times(2));
      break;
    case 3:
      analytics.PurchaseDiamondVideo3(packs.Times(3));
      break;
    default:
      break;
  }
  clickAdsItem = 0;
}

void PurchaseViewMediator::ClickClose() {
  AudioManager::Instance().PlaySound(idle::kSoundButton);
  _popup.Close(*view());
}

std::unique_ptr<engine::mvc::Mediator> PurchaseView::CreateMediator() {
  return std::make_unique<PurchaseViewMediator>(this);
}
