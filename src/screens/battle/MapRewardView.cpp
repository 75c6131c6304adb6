/*
 * Shows one virus kind's reward step and pays it out, free or after a video. MAPREWARD_VIEW_INIT
 * sets curId, and Refresh redraws the popup from the virusmap rules, which supply the kills, steps
 * and claims. Both claim buttons go through Payout, which claims, starts the diamond animation,
 * redraws the popup if it still shows that kind, and notifies the map. The order inside Refresh
 * matters, since later steps override what earlier ones set.
 */
#include "screens/battle/MapRewardView.h"

#include "core/LanguageConfig.h"
#include "core/audio/AudioManager.h"
#include "data/GameGlobalData.h"
#include "economy/CoinAnimArg.h"
#include "engine/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/battle/VirusMapRules.h"
#include "services/analytics/AnalyzeManager.h"

using G = GameGlobalData;

namespace {

glm::vec4 Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}

void SetActive(engine::Button* b, bool on) {
  if (b) b->object().SetActive(on);
}

}  // namespace

// In both arrays index 0 is the colour for a step not yet reached and index 1 for a reached one,
// as SetBar picks them.
MapRewardViewMediator::MapRewardViewMediator(MapRewardView* view)
    : ScreenMediator(NAME, view),
      _bgColor{Rgb(227, 238, 254), Rgb(254, 227, 249)},
      _TxtColor{Rgb(64, 120, 207), Rgb(207, 64, 182)} {}

MapRewardViewComponent& MapRewardViewMediator::c() {
  return *view()->component;
}

void MapRewardViewMediator::OnRegister() {
  MapRewardViewComponent& w = c();
  _video = idle::VideoButton({idle::Placement::Common, kTag, &LanguageConfig::common_getReward}, w.btnGetAds,
                             w.txtAds, w.txtAdsAni);
  if (w.txtGet) w.txtGet->SetText(LanguageConfig::common_getReward);
  if (w.txtFeatures) w.txtFeatures->SetText(LanguageConfig::MapFeatures);
  if (w.txtLittleTips) w.txtLittleTips->SetText(LanguageConfig::MapLittleTips);
  if (w.btnClose) w.btnClose->onClick.AddListener([this] { Close(); });
  if (w.btnGet) w.btnGet->onClick.AddListener([this] { ClickGet(); });
  if (w.btnGetAds) w.btnGetAds->onClick.AddListener([this] { ClickGetAds(); });
  // Taken before Burst can shrink a portrait to zero; read later, the scale could be 0 and the
  // portrait would not grow back. The list must hold no null entries.
  for (engine::Object* o : w.objVirusList) _portraitScale[o] = o->transform().localScale;
}

void MapRewardViewMediator::AddCases(std::map<std::string, Handler>& cases) {
  using N = engine::mvc::Notification;
  cases["MAPREWARD_VIEW_INIT"] = [this](const N& n) {
    const int* kind = n.As<int>();
    if (!kind) return;
    // The kind later indexes the name and tip texts, so one out of range closes the popup instead
    // of reaching Refresh.
    if (*kind < 0 || *kind >= virusmap::kKinds || *kind >= static_cast<int>(G::MapConfig().size())) {
      engine::log::Error("MAPREWARD_VIEW_INIT for kind {}, which the map does not have", *kind);
      view()->OnHide(nullptr);
      return;
    }
    _isInit = true;
    curId = *kind;
    Refresh();
  };
  cases["AD_VIDEO_ONLOAD_NOTICE"] = [this](const N&) { VideoState(); };
}

// SetButtons comes before SetBar, which replaces its choice for an unreached step, and SetBar
// before VideoState, which reads the _claimable value set there.
void MapRewardViewMediator::Refresh() {
  SetPortrait();
  SetTexts();
  SetButtons();
  SetBar();
  VideoState();
}

void MapRewardViewMediator::SetPortrait() {
  MapRewardViewComponent& w = c();
  const std::string name = virusmap::PortraitName(curId);
  // Stays null when no portrait has the name; colouring and the portrait's part of the burst are
  // then skipped.
  CurObj = nullptr;
  for (engine::Object* o : w.objVirusList) {
    bool shown = o->name() == name;
    o->SetActive(shown);
    if (shown) CurObj = o;
  }
  if (!CurObj) return;
  // The images are collected once per kind and reused, so they must live as long as this mediator
  // keeps the cache.
  auto found = _imgColors.find(curId);
  if (found == _imgColors.end())
    found = _imgColors.emplace(curId, CurObj->GetComponentsInChildren<engine::Image>(true)).first;
  glm::vec4 colour = virusmap::KindColour(curId);
  for (engine::Image* image : found->second) image->SetColor(colour);
}

void MapRewardViewMediator::SetTexts() {
  MapRewardViewComponent& w = c();
  virusmap::Step s = virusmap::CurrentStep(curId);
  auto k = static_cast<std::size_t>(curId);
  if (w.txtKillCount)
    w.txtKillCount->SetText(engine::Format(LanguageConfig::MapKillCount, virusmap::Kills(curId), s.need));
  if (w.txtDiamondCount) w.txtDiamondCount->SetText(std::to_string(s.diamonds));
  if (w.txtTitle) w.txtTitle->SetText(LanguageConfig::MapNams[k]);
  if (w.txtTips1) w.txtTips1->SetText(LanguageConfig::MapVirusTip1[k]);
  if (w.txtTips2) {
    const auto& tips = LanguageConfig::system_tips;
    int i = engine::Runtime::Current().random().Range(0, static_cast<int>(tips.size()));
    w.txtTips2->SetText(tips[static_cast<std::size_t>(i)]);
  }
}

void MapRewardViewMediator::SetButtons() {
  MapRewardViewComponent& w = c();
  // With every step taken there is nothing left to claim, and SetBar leaves both buttons hidden
  // too.
  if (virusmap::Done(curId)) {
    SetActive(w.btnGet, false);
    SetActive(w.btnGetAds, false);
    return;
  }
  SetActive(w.btnGet, G::CurMapRewardType == 0);
  SetActive(w.btnGetAds, G::CurMapRewardType != 0);
}

void MapRewardViewMediator::SetBar() {
  MapRewardViewComponent& w = c();
  virusmap::Step s = virusmap::CurrentStep(curId);
  _claimable = s.claimable();
  int k = s.reached ? 1 : 0;
  if (w.imgBg3) w.imgBg3->SetColor(_bgColor[k]);
  if (w.txtDiamondCount) w.txtDiamondCount->SetColor(_TxtColor[k]);
  if (w.txtKillCount) w.txtKillCount->SetColor(_TxtColor[k]);
  if (w.imgProgressBar) w.imgProgressBar->SetColor(_TxtColor[k]);
  if (w.btnGet) w.btnGet->SetInteractable(_claimable);
  if (w.btnGetAds) w.btnGetAds->SetInteractable(_claimable);
  // A step not reached offers the (disabled) free claim, whatever the alternation says.
  if (!s.reached && !virusmap::Done(curId)) {
    SetActive(w.btnGet, true);
    SetActive(w.btnGetAds, false);
  }
  if (w.imgProgressBar) {
    // Only the width follows progress: a bar() of 0.5 gives 162 of 324, and the height is kept.
    auto& bar = engine::RectTransform::Of(w.imgProgressBar->object());
    bar.SetSizeDelta({s.bar() * kWeight, bar.sizeDelta().y});
  }
}

// The video button is interactable only while its video is ready and there is a step to claim.
void MapRewardViewMediator::VideoState() {
  _video.Refresh(_isInit);
  // Must come after Refresh, so that this false is final even when a video has just loaded.
  if (_isInit && !_claimable && c().btnGetAds) c().btnGetAds->SetInteractable(false);
}

bool MapRewardViewMediator::Payout(int kind, int& diamonds) {
  diamonds = virusmap::Claim(kind);
  if (diamonds <= 0) return false;
  glm::vec3 from = c().btnGet ? c().btnGet->object().transform().position() : glm::vec3(0);
  idle::Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{static_cast<double>(diamonds), {from.x, from.y}});
  // A video's reward can arrive after the popup closed or moved to another kind; the diamonds are
  // still paid and the map notified, but this display is left alone.
  if (_isInit && kind == curId) {
    Refresh();
    Burst();
  }
  idle::Send("MAP_VIEW_REFRESH", kind);
  return true;
}

void MapRewardViewMediator::ClickGet() {
  if (G::CurMapRewardType != 0) return;
  int d = 0;
  if (Payout(curId, d)) AnalyzeManager::Instance().MapVenomReward(curId, static_cast<float>(d));
}

void MapRewardViewMediator::ClickGetAds() {
  // Checked before the video starts, so nobody watches one for a step that cannot be claimed.
  if (G::CurMapRewardType == 0 || !virusmap::CurrentStep(curId).claimable()) return;
  // Copied because curId may change before the video ends.
  int kind = curId;
  _video.Click(false, [this, kind](bool rewarded) {
    if (!rewarded) return;
    int d = 0;
    if (Payout(kind, d)) AnalyzeManager::Instance().MapVenomRewardVideo(kind, static_cast<float>(d));
    // A rewarded video is reported even when Payout claims nothing.
    AnalyzeManager::Instance().ShowVedio(kTag);
  });
}

void MapRewardViewMediator::Burst() {
  MapRewardViewComponent& w = c();
  AudioManager::Instance().PlaySound(kSoundClaim);
  if (w.obj_bombPar) w.obj_bombPar->SetActive(true);
  if (!CurObj) return;
  engine::Object* portrait = CurObj;
  // The scale saved at registration is used, because the current one may still be 0 from a burst
  // in progress.
  glm::vec3 own = _portraitScale.count(portrait) ? _portraitScale[portrait] : glm::vec3(1);
  portrait->transform().localScale = glm::vec3(0);
  engine::Handle<engine::Object> burst =
      w.obj_bombPar ? w.obj_bombPar->handle() : engine::Handle<engine::Object>{};
  engine::Handle<engine::Object> grow = portrait->handle();
  // The portrait stays at zero for 0.5 s and then grows for 0.5 s, so it is back about 1 s after
  // the claim. Handles are captured because the objects may be gone by then.
  engine::Runtime::Current().timers().Register(kBurstSeconds, [burst, grow, own] {
    if (engine::Object* b = burst.get()) b->SetActive(false);
    if (engine::Object* p = grow.get()) engine::Tween::Scale(*p, own, kBurstSeconds);
  });
}

void MapRewardViewMediator::Close() {
  view()->OnHide(nullptr);
  _video.StopDots();
  _isInit = false;
}

MapRewardViewMediator* MapRewardView::mediator() const {
  return ApplicationFacade::Instance().RetrieveMediator<MapRewardViewMediator>(MapRewardViewMediator::NAME);
}

std::unique_ptr<engine::mvc::Mediator> MapRewardView::CreateMediator() {
  return std::make_unique<MapRewardViewMediator>(this);
}
