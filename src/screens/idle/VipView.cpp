/*
 * Fills the VIP popup from VipManager and the language texts. OnRegister wires the close button
 * and sets the texts that do not depend on the level; VIP_VIEW_INIT then opens the popup and runs
 * Init for those that do. At the top level Init stops before it asks for the row of a next level.
 */
#include "screens/idle/VipView.h"

#include "core/LanguageConfig.h"
#include "economy/VipManager.h"
#include "engine/scene/Object.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/InterstitialAdSManager.h"

namespace {
// A null object is skipped, so root1 and rootMax may be left unbound.
void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

VipComponent& VipViewMediator::c() {
  return *view()->component;
}

void VipViewMediator::OnRegister() {
  VipComponent& w = c();
  w.close->onClick.AddListener([this] { OnClose(); });
  w.txtVipEarning->SetText(LanguageConfig::vip_VipEarning);
  w.txtBottom->SetText(LanguageConfig::vip_Bottom);
  w.txtTitleTips->SetText(LanguageConfig::vip_Titletips);
}

void VipViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  cases["VIP_VIEW_INIT"] = [this](const engine::mvc::Notification&) {
    // While isInit() holds, a repeated request only switches the sprite mark on; Init() is not run
    // again, so the figures shown stay as they are.
    if (isInit()) {
      UIViewManager::Instance().SetSpriteMarkActive(true);
      return;
    }
    _popup.Open();
    Init();
  };
}

void VipViewMediator::Init() {
  VipComponent& w = c();
  auto& vip = VipManager::Instance();
  int lv = vip.GetLv();
  bool max = vip.IsMaxLv();
  const VipStruct& cur = VipManager::GetJsonByLv(lv);
  SetActive(w.root1, !max);
  SetActive(w.rootMax, max);
  w.txtEarningGold->SetText(LanguageConfig::vip_EarningGold + "<color=#e39b00>+" +
                            std::to_string(cur.earing) + "%</color>");
  w.txtEarningOffline->SetText(LanguageConfig::vip_EarningOffline + "<color=#e39b00>" +
                               engine::Format(LanguageConfig::offline_mid, cur.offline) + "</color>");
  SetActive(&w.imgNext1->object(), !max);
  SetActive(&w.imgNext2->object(), !max);
  // Everything below needs the row lv + 1, so the top level has to leave here, with vip_Max in
  // place of the next bonuses.
  if (max) {
    w.txtEarningGoldNext->SetText(LanguageConfig::vip_Max);
    w.txtEarningOfflineNext->SetText(LanguageConfig::vip_Max);
    return;
  }
  const VipStruct& next = VipManager::GetJsonByLv(lv + 1);
  int progress = vip.GetProgress();
  w.txtVip1->SetText("VIP" + std::to_string(lv));
  w.txtVip2->SetText("VIP" + std::to_string(lv + 1));
  w.txtProgress->SetText(engine::Format("{0}/{1}", progress, next.video));
  w.txtDiamond->SetText(std::to_string(next.diamond));
  // Clamped at 0: with 10 videos needed and a progress of 12 the text gets 0 instead of -2, while
  // txtProgress shows 12/10.
  w.txtVedioDetail->SetText(
      engine::Format(LanguageConfig::vip_VedioDetail, std::max(0, next.video - progress)));
  if (auto* rect = w.imgProgress->object().GetComponent<engine::RectTransform>())
    rect->SetSizeDelta({vip.BarWidth(), 50});
  w.txtEarningGoldNext->SetText("+" + std::to_string(next.earing) + "%");
  w.txtEarningOfflineNext->SetText(engine::Format(LanguageConfig::offline_mid, next.offline));
}

void VipViewMediator::OnClose() {
  _popup.Close(*view());
  InterstitialAdSManager::Instance().CanShowClickView();
}

std::unique_ptr<engine::mvc::Mediator> VipView::CreateMediator() {
  return std::make_unique<VipViewMediator>(this);
}
